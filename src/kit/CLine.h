#pragma once
#include "CPainter.h"
#include "CView.h"

// A passive view: a straight line between two points of its parent (pixels), in a pen colour and
// width. Its view covers the line's box; it takes no mouse or keyboard input, which goes to the views
// under it.
class CLine : public CView {
public:
    CLine(CView* parent, const CPoint& from, const CPoint& to, KColor color = CPainter::Black, int width = 1);
    void SetPen(KColor color, int width = 1);
    KColor GetColor() const { return color_; }
    int GetPenWidth() const { return width_; }
    void Draw(CPainter& painter) override;

private:
    CPoint from_;
    CPoint to_;
    KColor color_;
    int width_;
};
