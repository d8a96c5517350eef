#pragma once
#include "CView.h"

// An etched separator line: grey, with a white companion one pixel beside it outside the flat look.
// It takes no mouse or keyboard input.
class QVSeparatorLine : public CView {
public:
    QVSeparatorLine(CView* parent, const CRect& rect, bool vertical);
    bool IsVertical() const { return vertical_; }
    bool HasCompanion() const { return companion_; }
    void Draw(CPainter& painter) override;

private:
    bool vertical_;
    bool companion_;
};
