#pragma once
#include "CView.h"

// A frame round a group of fields: a rounded grey rectangle in the flat look, an etched frame (grey
// outside top and left, white outside bottom and right, the opposite one pixel inside) in the
// classic look. The look is fixed when the frame is built. Id 29900.
class QVGroupFrame : public CView {
public:
    QVGroupFrame(CView* parent, const CRect& frame);
    bool IsFlat() const { return flat_; }
    void Draw(CPainter& painter) override;
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;

private:
    bool flat_;
};
