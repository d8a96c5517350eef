#pragma once
#include "QVButton.h"

// The standard button "Salva" (command 20009).
class QVButtonSalva : public QVButton {
public:
    static constexpr int Command = 20009;
    QVButtonSalva(CView* parent, const CRect& rect);
};
