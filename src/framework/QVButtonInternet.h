#pragma once
#include "QVButton.h"

// The standard button "Internet" (command 20071).
class QVButtonInternet : public QVButton {
public:
    static constexpr int Command = 20071;
    QVButtonInternet(CView* parent, const CRect& rect);
};
