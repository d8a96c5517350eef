#pragma once
#include "QVButton.h"

// The standard button "Dif.Cambi" (command 20062).
class QVButtonDifCambi : public QVButton {
public:
    static constexpr int Command = 20062;
    QVButtonDifCambi(CView* parent, const CRect& rect);
};
