#pragma once
#include "QVButton.h"

// The standard button ">Excel" (command 20052): built disabled under the Lotus and Star suites;
// under OpenOffice it shows ">Calc".
class QVButtonToExcel : public QVButton {
public:
    static constexpr int Command = 20052;
    QVButtonToExcel(CView* parent, const CRect& rect);
};
