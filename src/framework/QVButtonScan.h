#pragma once
#include "QVButton.h"

// The standard button "Scan" (command 20018).
class QVButtonScan : public QVButton {
public:
    static constexpr int Command = 20018;
    QVButtonScan(CView* parent, const CRect& rect);
};
