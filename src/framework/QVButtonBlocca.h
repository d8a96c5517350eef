#pragma once
#include "QVButton.h"

// The standard button "Blocca" (command 20055).
class QVButtonBlocca : public QVButton {
public:
    static constexpr int Command = 20055;
    QVButtonBlocca(CView* parent, const CRect& rect);
};
