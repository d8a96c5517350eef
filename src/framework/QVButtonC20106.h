#pragma once
#include "QVButton.h"

// The small button with image 7250 (command 20106): it shows only its image, never its one-letter caption.
class QVButtonC20106 : public QVButton {
public:
    static constexpr int Command = 20106;
    QVButtonC20106(CView* parent, const CRect& rect);
};
