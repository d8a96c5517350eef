#pragma once
#include "QVButton.h"

// The standard button "Mail" (command 20075).
class QVButtonMail : public QVButton {
public:
    static constexpr int Command = 20075;
    QVButtonMail(CView* parent, const CRect& rect);
};
