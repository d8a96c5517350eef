#pragma once
#include "QVButton.h"

// The standard button "Successivi" (command 20200).
class QVButtonSuccessivi : public QVButton {
public:
    static constexpr int Command = 20200;
    QVButtonSuccessivi(CView* parent, const CRect& rect);
};
