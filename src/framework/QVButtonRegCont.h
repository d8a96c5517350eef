#pragma once
#include "QVButton.h"

// The standard button "Reg.&Cont." (command 20066).
class QVButtonRegCont : public QVButton {
public:
    static constexpr int Command = 20066;
    QVButtonRegCont(CView* parent, const CRect& rect);
};
