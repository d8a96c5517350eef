#pragma once
#include "CView.h"
#include <vector>

// A frame round a group of fields, made of passive parts: a rounded grey rectangle in the flat look,
// eight lines of an etched frame (grey outside top and left, white outside bottom and right, the
// opposite one pixel inside) in the classic look. The look is fixed when the frame is built. Id 29900.
class QVGroupFrame : public CView {
public:
    QVGroupFrame(CView* parent, const CRect& frame);
    bool IsFlat() const { return flat_; }
    // The parts, in the order they were built.
    const std::vector<CView*>& GetParts() const { return parts_; }
    void Show() override;
    void Hide() override;
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;

private:
    void BuildFlat();
    void BuildClassic();
    bool flat_;
    std::vector<CView*> parts_;
};
