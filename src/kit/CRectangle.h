#pragma once
#include "CPainter.h"
#include "CView.h"

// A passive view: the outline of its frame in a pen colour and width, with rounded corners when
// their radii are set and filled when a fill colour is set. It takes no mouse or keyboard input.
class CRectangle : public CView {
public:
    CRectangle(CView* parent, const CRect& frame, KColor color = CPainter::Black, int width = 1);
    void SetPen(KColor color, int width = 1);
    void SetFill(KColor color);
    void SetNoFill();
    void SetCorners(int radiusH, int radiusV);
    KColor GetColor() const { return color_; }
    int GetRadiusH() const { return radiusH_; }
    void Draw(CPainter& painter) override;

private:
    KColor color_;
    int width_;
    bool filled_ = false;
    KColor fill_ = CPainter::White;
    int radiusH_ = 0;
    int radiusV_ = 0;
};
