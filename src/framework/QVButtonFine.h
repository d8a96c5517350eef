#pragma once
#include "QVButton.h"

// The standard button "Fine" (command 20006).
class QVButtonFine : public QVButton {
public:
    static constexpr int Command = 20006;
    QVButtonFine(CView* parent, const CRect& rect);
};
