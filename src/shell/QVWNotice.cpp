#include "QVWNotice.h"

#include "CPainter.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVButtonOk.h"
#include "QVCharRect.h"
#include "QVGroupFrame.h"

QVWNotice::QVWNotice(CWindow* parent, const char* line1, const char* line2, const char* line3, const char* title)
    : QVWLinesBox(parent, QVCharRect(20, 6, 60, 18), line1, line2, line3, title) {
    SetLayoutInProgress(true);
    auto* ok = new QVButtonOk(this, QVCharRect(15, 9, 25, 11));
    roundFrame_ = Appearance.IsFlat();
    if (!roundFrame_) new QVGroupFrame(this, QVCharRect(2, 4, 38, 8));
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWNotice::Draw(CPainter& painter) {
    painter.SetFont(CFont(Appearance.GetFontFamilyCode(), Appearance.GetFontStyleCode(),
                          FontSizeSetting - (Appearance.IsFixed() ? 0 : 1)));
    painter.SetTextColor(CPainter::Black);
    if (roundFrame_) {
        painter.SetPen(CPainter::Grey, 1);
        painter.SetNoBrush();
        painter.DrawRoundRect(PixelRect{20, 65, 380, 135}, 15, 15);
    }
    DrawLines(painter, 30, 80);
}
