#pragma once
#include "QVButton.h"

// The standard button "Outlook" (command 20092).
class QVButtonOutlook : public QVButton {
public:
    static constexpr int Command = 20092;
    QVButtonOutlook(CView* parent, const CRect& rect);
};
