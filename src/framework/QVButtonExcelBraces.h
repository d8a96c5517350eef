#pragma once
#include "QVButton.h"

// The standard button "{}Excel" (command 20093).
class QVButtonExcelBraces : public QVButton {
public:
    static constexpr int Command = 20093;
    QVButtonExcelBraces(CView* parent, const CRect& rect);
};
