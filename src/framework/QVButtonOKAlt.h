#pragma once
#include "QVButton.h"

// The standard button "OK" (command 20001).
class QVButtonOKAlt : public QVButton {
public:
    static constexpr int Command = 20001;
    QVButtonOKAlt(CView* parent, const CRect& rect);
};
