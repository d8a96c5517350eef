#pragma once
#include "QVButton.h"

// The standard button "Mappa" (command 20081).
class QVButtonMappa : public QVButton {
public:
    static constexpr int Command = 20081;
    QVButtonMappa(CView* parent, const CRect& rect);
};
