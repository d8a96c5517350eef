#include "QVGroupFrame.h"
#include "CLine.h"
#include "CPainter.h"
#include "CRectangle.h"
#include "Cursor.h"
#include "QVAppearance.h"
#include "QVLabel.h"

QVGroupFrame::QVGroupFrame(CView* parent, const CRect& frame) : CView(parent, frame), flat_(Appearance.IsFlat()) {
    SetId(QVLabel::LabelId);
    MakeBackdrop();
    if (flat_) {
        BuildFlat();
    } else {
        BuildClassic();
    }
}

void QVGroupFrame::BuildFlat() {
    const CRect f = GetFrame();
    auto* rectangle = new CRectangle(this, CRect(0, 0, f.Width(), f.Height()), CPainter::Grey, 1);
    rectangle->SetCorners(15, 15);
    parts_.push_back(rectangle);
}

// The lines run over the frame's outermost pixels and the ones inside them.
void QVGroupFrame::BuildClassic() {
    const PixelRect p = GetPixelFrame();
    const float r = static_cast<float>(p.Width() - 1);
    const float b = static_cast<float>(p.Height() - 1);
    struct Line {
        CPoint from;
        CPoint to;
        KColor color;
    };
    const Line lines[] = {
        {{0, 0}, {0, b}, CPainter::Grey},         {{0, 0}, {r, 0}, CPainter::Grey},
        {{r, 0}, {r, b}, CPainter::White},        {{0, b}, {r, b}, CPainter::White},
        {{1, 1}, {1, b - 1}, CPainter::White},    {{1, 1}, {r - 1, 1}, CPainter::White},
        {{r - 1, 1}, {r - 1, b - 1}, CPainter::Grey}, {{1, b - 1}, {r - 1, b - 1}, CPainter::Grey},
    };
    for (const Line& line : lines) {
        parts_.push_back(new CLine(this, line.from, line.to, line.color, 1));
    }
}

void QVGroupFrame::Show() {
    for (CView* part : parts_) {
        part->Show();
    }
    CView::Show();
}

void QVGroupFrame::Hide() {
    for (CView* part : parts_) {
        part->Hide();
    }
    CView::Hide();
}

void QVGroupFrame::OnMouseMove(const CPoint&, int, bool, bool) { Cursor::Set(this, Cursor::Arrow); }
