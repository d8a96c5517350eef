#pragma once
#include "QVButton.h"

// The standard button "Excel" (command 20014).
class QVButtonExcel : public QVButton {
public:
    static constexpr int Command = 20014;
    QVButtonExcel(CView* parent, const CRect& rect);
};
