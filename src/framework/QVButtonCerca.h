#pragma once
#include "QVSearchButton.h"

// The standard button "Cerca" (command 20010).
class QVButtonCerca : public QVSearchButton {
public:
    static constexpr int Command = 20010;
    QVButtonCerca(CView* parent, const CRect& rect);
};
