#pragma once
#include "QVButton.h"

// The small button with image 7240 (command 20108): it shows only its image, never its one-letter caption.
class QVButtonC20108 : public QVButton {
public:
    static constexpr int Command = 20108;
    QVButtonC20108(CView* parent, const CRect& rect);
};
