#pragma once
#include "QVButton.h"

// The standard button "Agg. Su" (command 20069).
class QVButtonAggSu : public QVButton {
public:
    static constexpr int Command = 20069;
    QVButtonAggSu(CView* parent, const CRect& rect);
};
