#pragma once
#include "QVToggleButton.h"

// A radio button: a toggle with the images of the colour schema.
class QVRadioButton : public QVToggleButton {
public:
    QVRadioButton(CView* parent, const CRect& frame, const std::string& caption, short value)
        : QVToggleButton(parent, frame, caption, value, 7006, 7007) {}
};
