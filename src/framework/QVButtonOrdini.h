#pragma once
#include "QVButton.h"

// The standard button "Ordini" (command 20026).
class QVButtonOrdini : public QVButton {
public:
    static constexpr int Command = 20026;
    QVButtonOrdini(CView* parent, const CRect& rect);
};
