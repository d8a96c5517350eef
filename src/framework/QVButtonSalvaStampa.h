#pragma once
#include "QVButton.h"

// The standard button "Salva&Stampa" (command 20053).
class QVButtonSalvaStampa : public QVButton {
public:
    static constexpr int Command = 20053;
    QVButtonSalvaStampa(CView* parent, const CRect& rect);
};
