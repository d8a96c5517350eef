#pragma once
#include "QVButton.h"

// The standard button "EcoCalc" (command 20105).
class QVButtonEcoCalc : public QVButton {
public:
    static constexpr int Command = 20105;
    QVButtonEcoCalc(CView* parent, const CRect& rect);
};
