#pragma once
#include "CView.h"

// A push button that draws itself (Draw of the derived class) and sends its command to its window
// when the left button is released over it after a press on it.
class CButtonIcon : public CView {
public:
    CButtonIcon(CView* parent, const CRect& frame);
    int GetCommand() const { return command_; }
    void SetCommand(int command) { command_ = command; }
    // A press began on the button and the release has not come yet.
    bool IsTracking() const { return tracking_; }

    bool IsFocusable() const override { return true; }
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;

private:
    int command_ = 0;
    bool tracking_ = false;
};
