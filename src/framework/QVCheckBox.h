#pragma once
#include "QVToggleButton.h"

// A check box: a toggle with the images of the colour schema.
class QVCheckBox : public QVToggleButton {
public:
    QVCheckBox(CView* parent, const CRect& frame, const std::string& caption, short value)
        : QVToggleButton(parent, frame, caption, value, 7004, 7005) {}
};
