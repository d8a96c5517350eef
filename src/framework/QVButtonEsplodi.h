#pragma once
#include "QVButton.h"

// The standard button "Esplodi" (command 20027).
class QVButtonEsplodi : public QVButton {
public:
    static constexpr int Command = 20027;
    QVButtonEsplodi(CView* parent, const CRect& rect);
};
