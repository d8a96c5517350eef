#pragma once
#include "QVButton.h"

// The standard button "No" (command 20004).
class QVButtonNo : public QVButton {
public:
    static constexpr int Command = 20004;
    QVButtonNo(CView* parent, const CRect& rect);
};
