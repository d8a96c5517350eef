#pragma once
#include "QVButton.h"

// The standard button "Ricalcola" (command 20068).
class QVButtonRicalcola : public QVButton {
public:
    static constexpr int Command = 20068;
    QVButtonRicalcola(CView* parent, const CRect& rect);
};
