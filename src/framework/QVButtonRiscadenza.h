#pragma once
#include "QVButton.h"

// The standard button "Riscadenza" (command 20064).
class QVButtonRiscadenza : public QVButton {
public:
    static constexpr int Command = 20064;
    QVButtonRiscadenza(CView* parent, const CRect& rect);
};
