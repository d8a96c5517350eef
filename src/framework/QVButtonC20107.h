#pragma once
#include "QVButton.h"

// The small button with image 7230 (command 20107): it shows only its image, never its one-letter caption.
class QVButtonC20107 : public QVButton {
public:
    static constexpr int Command = 20107;
    QVButtonC20107(CView* parent, const CRect& rect);
};
