#pragma once
#include "QVButton.h"

// The standard button "Pag.Giu" (command 20073).
class QVButtonPagGiu : public QVButton {
public:
    static constexpr int Command = 20073;
    QVButtonPagGiu(CView* parent, const CRect& rect);
};
