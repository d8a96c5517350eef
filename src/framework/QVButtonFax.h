#pragma once
#include "QVButton.h"

// The standard button "Fax" (command 20050).
class QVButtonFax : public QVButton {
public:
    static constexpr int Command = 20050;
    QVButtonFax(CView* parent, const CRect& rect);
};
