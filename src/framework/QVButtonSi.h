#pragma once
#include "QVButton.h"

// The standard button "Si" (command 20003).
class QVButtonSi : public QVButton {
public:
    static constexpr int Command = 20003;
    QVButtonSi(CView* parent, const CRect& rect);
};
