#pragma once
#include "QVButton.h"

// The standard button "Esegui" (command 20054).
class QVButtonEsegui : public QVButton {
public:
    static constexpr int Command = 20054;
    QVButtonEsegui(CView* parent, const CRect& rect);
};
