#pragma once
#include "QVButton.h"

// The "Cancella" button of the guarded masters (command 20008): while the record protection switch is on,
// a guarded button cannot be enabled.
class QVButtonCancellaGuarded : public QVButton {
public:
    static constexpr int Command = 20008;
    QVButtonCancellaGuarded(CView* parent, const CRect& rect, bool guarded);
    void Enable() override;

private:
    bool guarded_;
};
