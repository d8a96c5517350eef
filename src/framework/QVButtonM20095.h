#pragma once
#include "QVButton.h"

// The standard button "M" (command 20095).
class QVButtonM20095 : public QVButton {
public:
    static constexpr int Command = 20095;
    QVButtonM20095(CView* parent, const CRect& rect);
};
