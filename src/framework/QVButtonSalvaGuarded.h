#pragma once
#include "QVButton.h"

// The "Salva" button of the guarded masters (command 20009): while the record protection switch is on,
// a guarded button cannot be enabled.
class QVButtonSalvaGuarded : public QVButton {
public:
    static constexpr int Command = 20009;
    QVButtonSalvaGuarded(CView* parent, const CRect& rect, bool guarded);
    void Enable() override;

private:
    bool guarded_;
};
