#pragma once
#include "QVButton.h"

// The standard button "Word" (command 20015).
class QVButtonWord : public QVButton {
public:
    static constexpr int Command = 20015;
    QVButtonWord(CView* parent, const CRect& rect);
};
