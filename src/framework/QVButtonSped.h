#pragma once
#include "QVButton.h"

// The standard button "Sped." (command 20080).
class QVButtonSped : public QVButton {
public:
    static constexpr int Command = 20080;
    QVButtonSped(CView* parent, const CRect& rect);
};
