#pragma once
#include "QVButton.h"

// The standard button "Taglie" (command 20023).
class QVButtonTaglie : public QVButton {
public:
    static constexpr int Command = 20023;
    QVButtonTaglie(CView* parent, const CRect& rect);
};
