#pragma once
#include "CView.h"

class CLine;

// An etched separator line: a grey line along its rectangle, with a white companion one pixel beside
// it outside the flat look. It takes no mouse or keyboard input.
class QVSeparatorLine : public CView {
public:
    QVSeparatorLine(CView* parent, const CRect& rect, bool vertical);
    bool IsVertical() const { return vertical_; }
    bool HasCompanion() const { return companion_ != nullptr; }
    void Show() override;
    void Hide() override;

private:
    bool vertical_;
    CLine* line_;
    CLine* companion_ = nullptr;
};
