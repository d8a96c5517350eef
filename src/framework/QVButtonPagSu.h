#pragma once
#include "QVButton.h"

// The standard button "Pag. Su" (command 20072).
class QVButtonPagSu : public QVButton {
public:
    static constexpr int Command = 20072;
    QVButtonPagSu(CView* parent, const CRect& rect);
};
