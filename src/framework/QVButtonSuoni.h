#pragma once
#include "QVButton.h"

// The standard button "Suoni" (command 20020).
class QVButtonSuoni : public QVButton {
public:
    static constexpr int Command = 20020;
    QVButtonSuoni(CView* parent, const CRect& rect);
};
