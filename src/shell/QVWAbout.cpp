#include "QVWAbout.h"

#include "CPainter.h"
#include "MessageCatalogue.h"
#include "QVAppearance.h"
#include "QVButtonOk.h"
#include "QVCharRect.h"
#include "QVImage.h"
#include "QVListBox.h"

namespace {
constexpr long BoxAttributes = 2050;
}  // namespace

std::vector<std::string> QVWAbout::Terms() {
    std::vector<std::string> lines;
    for (int k = 0; k < TermsLines; ++k) {
        const char* text = GetMessageText(static_cast<unsigned short>(TermsFirstMessage + k));
        lines.emplace_back(text ? text : "");
    }
    return lines;
}

QVWAbout::QVWAbout(CWindow* parent, const char* line1, const char* line2, const char* line3, const char* title)
    : QVModalWindow(parent, QVCharRect(20, 3, 60, 24), title ? title : "", BoxAttributes) {
    SetLayoutInProgress(true);
    const char* lines[] = {line1, line2, line3};
    for (int k = 0; k < 3; ++k)
        if (lines[k] != nullptr) lines_[k] = lines[k];
    new QVListBox(this, QVCharRect(2, 9, 37, 17), Terms(), false);
    auto* ok = new QVButtonOk(this, QVCharRect(15, 18, 25, 20));
    int schema = Appearance.GetColorSchema();
    image_ = FirstImage + (schema >= 0 && schema <= 5 ? schema : 0);
    new QVImage(this, QVCharRect(7, 1, 15, 4), image_);
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWAbout::DoCommand(int id, long argument) {
    if (id == 20001) {
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
}

void QVWAbout::Draw(CPainter& painter) {
    painter.SetTextColor(CPainter::Black);
    for (int k = 0; k < 3; ++k)
        if (lines_[k]) painter.DrawText(30, 85 + 20 * k, *lines_[k]);
}
