#pragma once
#include "QVButton.h"

// The standard button "Info" (command 20078).
class QVButtonInfo : public QVButton {
public:
    static constexpr int Command = 20078;
    QVButtonInfo(CView* parent, const CRect& rect);
};
