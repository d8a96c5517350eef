#pragma once
#include "QVButton.h"

// The standard button "Eventi" (command 20091).
class QVButtonEventi : public QVButton {
public:
    static constexpr int Command = 20091;
    QVButtonEventi(CView* parent, const CRect& rect);
};
