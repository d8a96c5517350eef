#include "QVSeparatorLine.h"
#include "CLine.h"
#include "CPainter.h"
#include "QVAppearance.h"
#include "QVLabel.h"

QVSeparatorLine::QVSeparatorLine(CView* parent, const CRect& rect, bool vertical) : CView(parent, rect), vertical_(vertical) {
    SetId(QVLabel::LabelId);
    MakeBackdrop();
    const PixelRect p = GetPixelFrame();
    const CPoint end = vertical ? CPoint(0, static_cast<float>(p.Height() - 1)) : CPoint(static_cast<float>(p.Width() - 1), 0);
    line_ = new CLine(this, CPoint(0, 0), end, CPainter::Grey, 1);
    line_->Disable();
    if (!Appearance.IsFlat()) {
        const CPoint start = vertical ? CPoint(1, 0) : CPoint(0, 1);
        const CPoint finish = vertical ? CPoint(1, end.v) : CPoint(end.h, 1);
        companion_ = new CLine(this, start, finish, CPainter::White, 1);
        companion_->Disable();
    }
    Disable();
}

void QVSeparatorLine::Show() {
    line_->Show();
    if (companion_) {
        companion_->Show();
    }
    CView::Show();
}

void QVSeparatorLine::Hide() {
    line_->Hide();
    if (companion_) {
        companion_->Hide();
    }
    CView::Hide();
}
