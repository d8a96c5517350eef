#pragma once
#include "QVButton.h"

// The standard button "Duplica" (command 20070).
class QVButtonDuplica : public QVButton {
public:
    static constexpr int Command = 20070;
    QVButtonDuplica(CView* parent, const CRect& rect);
};
