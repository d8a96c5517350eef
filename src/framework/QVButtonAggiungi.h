#pragma once
#include "QVButton.h"

// The standard button "Aggiungi" (command 20021).
class QVButtonAggiungi : public QVButton {
public:
    static constexpr int Command = 20021;
    QVButtonAggiungi(CView* parent, const CRect& rect);
};
