#include "QVWAbout.h"

#include "CPainter.h"
#include "MessageCatalogue.h"
#include "QVAppearance.h"
#include "QVButtonOk.h"
#include "QVCharRect.h"
#include "QVImage.h"
#include "QVListBox.h"

std::vector<std::string> QVWAbout::Terms() {
    std::vector<std::string> lines;
    for (int k = 0; k < TermsLines; ++k) {
        const char* text = GetMessageText(static_cast<unsigned short>(TermsFirstMessage + k));
        lines.emplace_back(text ? text : "");
    }
    return lines;
}

QVWAbout::QVWAbout(CWindow* parent, const char* line1, const char* line2, const char* line3, const char* title)
    : QVWLinesBox(parent, QVCharRect(20, 3, 60, 24), line1, line2, line3, title) {
    SetLayoutInProgress(true);
    new QVListBox(this, QVCharRect(2, 9, 37, 17), Terms(), false);
    auto* ok = new QVButtonOk(this, QVCharRect(15, 18, 25, 20));
    int schema = Appearance.GetColorSchema();
    image_ = FirstImage + (schema >= 0 && schema <= 5 ? schema : 0);
    new QVImage(this, QVCharRect(7, 1, 15, 4), image_);
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWAbout::Draw(CPainter& painter) {
    painter.SetTextColor(CPainter::Black);
    DrawLines(painter, 30, 85);
}
