#pragma once
#include "QVButton.h"

// The standard button "Importa" (command 20083).
class QVButtonImporta : public QVButton {
public:
    static constexpr int Command = 20083;
    QVButtonImporta(CView* parent, const CRect& rect);
};
