#pragma once
#include "QVButton.h"

// The standard button "Aggiorna" (command 20059).
class QVButtonAggiorna : public QVButton {
public:
    static constexpr int Command = 20059;
    QVButtonAggiorna(CView* parent, const CRect& rect);
};
