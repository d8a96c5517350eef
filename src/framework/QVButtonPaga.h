#pragma once
#include "QVButton.h"

// The standard button "Paga" (command 20060).
class QVButtonPaga : public QVButton {
public:
    static constexpr int Command = 20060;
    QVButtonPaga(CView* parent, const CRect& rect);
};
