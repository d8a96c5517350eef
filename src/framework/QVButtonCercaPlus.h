#pragma once
#include "QVSearchButton.h"

// The standard button "Cerca+" (command 20012).
class QVButtonCercaPlus : public QVSearchButton {
public:
    static constexpr int Command = 20012;
    QVButtonCercaPlus(CView* parent, const CRect& rect);
};
