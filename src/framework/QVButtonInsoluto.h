#pragma once
#include "QVButton.h"

// The standard button "Insoluto" (command 20074).
class QVButtonInsoluto : public QVButton {
public:
    static constexpr int Command = 20074;
    QVButtonInsoluto(CView* parent, const CRect& rect);
};
