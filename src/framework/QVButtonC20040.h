#pragma once
#include "QVButton.h"

// The standard button "C" (command 20040).
class QVButtonC20040 : public QVButton {
public:
    static constexpr int Command = 20040;
    QVButtonC20040(CView* parent, const CRect& rect);
};
