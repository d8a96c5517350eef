#pragma once
#include "QVButton.h"

// The "Disegna" button (command 20104): enabling it has an effect only while graphical reports are on.
class QVButtonDisegna : public QVButton {
public:
    static constexpr int Command = 20104;
    QVButtonDisegna(CView* parent, const CRect& rect);
    void Enable() override;
};
