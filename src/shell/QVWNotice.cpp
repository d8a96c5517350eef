#include "QVWNotice.h"

#include "CPainter.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVButtonOk.h"
#include "QVCharRect.h"
#include "QVGroupFrame.h"

namespace {
constexpr long BoxAttributes = 2050;
}  // namespace

QVWNotice::QVWNotice(CWindow* parent, const char* line1, const char* line2, const char* line3, const char* title)
    : QVModalWindow(parent, QVCharRect(20, 6, 60, 18), title ? title : "", BoxAttributes) {
    SetLayoutInProgress(true);
    const char* lines[] = {line1, line2, line3};
    for (int k = 0; k < 3; ++k)
        if (lines[k] != nullptr) lines_[k] = lines[k];
    auto* ok = new QVButtonOk(this, QVCharRect(15, 9, 25, 11));
    roundFrame_ = Appearance.IsFlat();
    if (!roundFrame_) new QVGroupFrame(this, QVCharRect(2, 4, 38, 8));
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWNotice::DoCommand(int id, long argument) {
    if (id == 20001) {
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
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
    for (int k = 0; k < 3; ++k)
        if (lines_[k]) painter.DrawText(30, 80 + 20 * k, *lines_[k]);
}
