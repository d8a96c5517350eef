#pragma once
#include "QVButton.h"

// The standard button "Lotti" (command 20079): a press records which mouse button pressed it, and
// nothing else happens on the press (no field exit).
class QVButtonLotti : public QVButton {
public:
    static constexpr int Command = 20079;
    QVButtonLotti(CView* parent, const CRect& rect);
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    short GetLeftButtonFlag() const { return left_; }
    short GetOtherButtonFlag() const { return other_; }

private:
    short left_ = 0;
    short other_ = 0;
};
