#pragma once
#include "CView.h"

// A scroll bar, horizontal or vertical. The user's actions arrive as the six scroll events with the
// position they lead to; the bar has already moved when OnScroll runs.
class NScrollBar : public CView {
public:
    enum class Scroll { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbEnd };

    NScrollBar(CView* parent, const CRect& frame, bool vertical);
    void SetRange(int minimum, int maximum);
    int GetMinimum() const;
    int GetMaximum() const;
    void SetPosition(int position);
    int GetPosition() const;
    // The size of a page: the step of PageUp and PageDown and the length of the thumb.
    void SetPageSize(int size);
    bool IsVertical() const { return vertical_; }
    bool IsFocusable() const override { return true; }

    virtual void OnScroll(Scroll kind, int position);

private:
    bool vertical_;
};
