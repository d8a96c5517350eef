#pragma once
#include "QVButton.h"

// The standard button "C" (command 20097).
class QVButtonC20097 : public QVButton {
public:
    static constexpr int Command = 20097;
    QVButtonC20097(CView* parent, const CRect& rect);
};
