#pragma once
#include "QVButton.h"

// The standard button "Collega" (command 20057).
class QVButtonCollega : public QVButton {
public:
    static constexpr int Command = 20057;
    QVButtonCollega(CView* parent, const CRect& rect);
};
