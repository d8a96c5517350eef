#pragma once
#include "QVButton.h"

// The standard button "C" (command 20102).
class QVButtonC20102 : public QVButton {
public:
    static constexpr int Command = 20102;
    QVButtonC20102(CView* parent, const CRect& rect);
};
