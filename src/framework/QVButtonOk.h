#pragma once
#include "QVButton.h"

// The standard button "Ok" (command 20001).
class QVButtonOk : public QVButton {
public:
    static constexpr int Command = 20001;
    QVButtonOk(CView* parent, const CRect& rect);
};
