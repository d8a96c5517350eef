#pragma once
#include "QVButton.h"

// The standard button "Calc. Costi" (command 20067).
class QVButtonCalcCosti : public QVButton {
public:
    static constexpr int Command = 20067;
    QVButtonCalcCosti(CView* parent, const CRect& rect);
};
