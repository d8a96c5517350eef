#pragma once
#include "QVButton.h"

// The standard button "Rimuovi" (command 20022).
class QVButtonRimuovi : public QVButton {
public:
    static constexpr int Command = 20022;
    QVButtonRimuovi(CView* parent, const CRect& rect);
};
