#pragma once
#include "QVButton.h"

// The standard button "Nuovo" (command 20007).
class QVButtonNuovo : public QVButton {
public:
    static constexpr int Command = 20007;
    QVButtonNuovo(CView* parent, const CRect& rect);
};
