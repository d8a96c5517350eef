#pragma once
#include "QVButton.h"

// The standard button "Stampa" (command 20013).
class QVButtonStampa : public QVButton {
public:
    static constexpr int Command = 20013;
    QVButtonStampa(CView* parent, const CRect& rect);
};
