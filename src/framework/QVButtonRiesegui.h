#pragma once
#include "QVButton.h"

// The standard button "Riesegui" (command 20077).
class QVButtonRiesegui : public QVButton {
public:
    static constexpr int Command = 20077;
    QVButtonRiesegui(CView* parent, const CRect& rect);
};
