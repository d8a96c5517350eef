#pragma once
#include "QVButton.h"

// The standard button "Nuovo Doc" (command 20094).
class QVButtonNuovoDoc : public QVButton {
public:
    static constexpr int Command = 20094;
    QVButtonNuovoDoc(CView* parent, const CRect& rect);
};
