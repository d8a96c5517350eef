#pragma once
#include "QVButton.h"

// The standard button "Annulla" (command 20005).
class QVButtonAnnulla : public QVButton {
public:
    static constexpr int Command = 20005;
    QVButtonAnnulla(CView* parent, const CRect& rect);
};
