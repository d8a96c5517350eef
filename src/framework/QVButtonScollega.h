#pragma once
#include "QVButton.h"

// The standard button "Scollega" (command 20061).
class QVButtonScollega : public QVButton {
public:
    static constexpr int Command = 20061;
    QVButtonScollega(CView* parent, const CRect& rect);
};
