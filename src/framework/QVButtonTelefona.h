#pragma once
#include "QVButton.h"

// The standard button for phone calls (command 20024): "Skype" when the company's Skype switch is
// on, else "Telefona". The choice is made when the button is built.
class QVButtonTelefona : public QVButton {
public:
    static constexpr int Command = 20024;
    QVButtonTelefona(CView* parent, const CRect& rect);
};
