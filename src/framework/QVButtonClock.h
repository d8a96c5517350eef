#pragma once
#include "QVButton.h"

// The standard button "Clock" (command 20087).
class QVButtonClock : public QVButton {
public:
    static constexpr int Command = 20087;
    QVButtonClock(CView* parent, const CRect& rect);
};
