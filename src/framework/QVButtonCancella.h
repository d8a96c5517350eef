#pragma once
#include "QVButton.h"

// The standard button "Cancella" (command 20008).
class QVButtonCancella : public QVButton {
public:
    static constexpr int Command = 20008;
    QVButtonCancella(CView* parent, const CRect& rect);
};
