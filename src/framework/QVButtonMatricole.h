#pragma once
#include "QVButton.h"

// The standard button "Matricole" (command 20088).
class QVButtonMatricole : public QVButton {
public:
    static constexpr int Command = 20088;
    QVButtonMatricole(CView* parent, const CRect& rect);
};
