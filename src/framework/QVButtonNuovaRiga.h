#pragma once
#include "QVButton.h"

// The standard button "Nuova Riga" (command 20090).
class QVButtonNuovaRiga : public QVButton {
public:
    static constexpr int Command = 20090;
    QVButtonNuovaRiga(CView* parent, const CRect& rect);
};
