#include "QVWMessageBox.h"
#include "Bell.h"
#include "CPainter.h"
#include "LaunchOptions.h"
#include "MessageBoxLines.h"
#include "MessageCatalogue.h"
#include "QVAppearance.h"
#include "QVButtonOk.h"
#include "QVCharRect.h"
#include "QVDisplayApplication.h"
#include "QVGroupFrame.h"
#include "QVImage.h"

namespace {
constexpr long BoxAttributes = 0x812;
constexpr int Icons[6][2] = {{7137, 7003}, {7138, 7133}, {7139, 7134}, {7140, 7135}, {7141, 7136}, {7197, 7196}};
}  // namespace

CFont QVWMessageBox::TextFont() {
    return CFont(Appearance.GetFontFamilyCode(), Appearance.GetFontStyleCode(),
                 FontSizeSetting - (Appearance.IsFixed() ? 0 : 1));
}

// The lines begin at column 3 and keep a cell clear of the frame, which ends at column 38.
std::vector<std::string> QVWMessageBox::FitLines(const std::vector<const char*>& texts) {
    const CFont font = TextFont();
    return MessageBoxLines::Fit(texts, 3, LineBytes, &font, (TextRightColumn - TextColumn) * CellWidth);
}

int QVWMessageBox::IconFor(int schema, bool question) {
    const int row = schema >= 0 && schema <= 5 ? schema : 0;
    return Icons[row][question ? 1 : 0];
}

QVWMessageBox::QVWMessageBox(QuestionTag, CWindow* parent, const char* text1, const char* text2, const char* text3)
    : QVModalWindow(parent, QVCharRect(20, 6, 60, 18), GetMessageText(8), BoxAttributes),
      lines_(FitLines({text1, text2, text3})) {
    SetLayoutInProgress(true);
    Bell::Ring();
}

QVWMessageBox::QVWMessageBox(CWindow* parent, const char* text1, const char* text2, const char* text3)
    : QVWMessageBox(QuestionTag{}, parent, text1, text2, text3) {
    auto* ok = new QVButtonOk(this, QVCharRect(15, 9, 25, 11));
    Finish(false, ok);
}

void QVWMessageBox::Finish(bool question, CView* focus) {
    new QVImage(this, QVCharRect(2, 1, 9, 4), IconFor(Appearance.GetColorSchema(), question));
    if (!Appearance.IsFlat()) {
        new QVGroupFrame(this, QVCharRect(2, 4, 38, 8));
    }
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(focus);
}

void QVWMessageBox::DoCommand(int id, long argument) {
    if (id == 20001) {
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
}

void QVWMessageBox::DrawLines(CPainter& painter, bool skipEmpty) {
    painter.SetFont(TextFont());
    painter.SetTextColor(CPainter::Black);
    if (Appearance.IsFlat()) {
        painter.SetPen(CPainter::Grey, 1);
        painter.SetNoBrush();
        painter.DrawRoundRect(PixelRect{2 * CellWidth, 4 * CellHeight, 38 * CellWidth, 8 * CellHeight}, 15, 15);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (skipEmpty && lines_[i].empty()) {
            continue;
        }
        painter.DrawText(TextColumn * CellWidth, static_cast<int>(5 + i) * CellHeight, lines_[i]);
    }
}

void QVWMessageBox::Draw(CPainter& painter) { DrawLines(painter, false); }
