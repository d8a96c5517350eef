#pragma once
#include "QVButton.h"

// The small "C" button with image 7185 (command 20100): enabled at construction only when its
// display option is on.
class QVButtonC20100 : public QVButton {
public:
    static constexpr int Command = 20100;
    QVButtonC20100(CView* parent, const CRect& rect);
};
