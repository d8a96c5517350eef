#pragma once
#include "QVButton.h"

// The standard button "Abbuono" (command 20063).
class QVButtonAbbuono : public QVButton {
public:
    static constexpr int Command = 20063;
    QVButtonAbbuono(CView* parent, const CRect& rect);
};
