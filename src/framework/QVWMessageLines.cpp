#include "QVWMessageLines.h"
#include "Bell.h"
#include "CDesktop.h"
#include "MessageCatalogue.h"
#include "MessageFunctions.h"
#include "QVAppearance.h"
#include "QVButtonOk.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVGroupFrame.h"
#include "QVImage.h"
#include "QVLabel.h"
#include "QVWMessageBox.h"

namespace {
constexpr long LinesAttributes = 2066;
}

QVWMessageLines::QVWMessageLines(CWindow* owner, const char* const lines[10], float left, float top, float right,
                                 float bottom, const std::string& title)
    : QVModalWindow(owner, QVCharRect(left, top, right, bottom), title, LinesAttributes) {
    SetLayoutInProgress(true);
    // A line holds the box's width in cells plus nine characters; longer ones are cut.
    const size_t width = static_cast<size_t>(right - left) + 9;
    for (int i = 0; i < 10 && lines[i]; ++i) {
        lines_.push_back(std::string(lines[i]).substr(0, width));
    }
    const float n = static_cast<float>(lines_.size());
    Bell::Ring();
    auto* ok = new QVButtonOk(this, QVCharRect(right - 45, n + 6, right - 35, n + 8));
    new QVImage(this, QVCharRect(2, 1, 9, 4), QVWMessageBox::IconFor(Appearance.GetColorSchema(), false));
    new QVGroupFrame(this, QVCharRect(left - 18, 4, right - 22, n + 5));
    for (size_t i = 0; i < lines_.size(); ++i) {
        new QVLabel(this, QVCharPoint(3, static_cast<float>(i) + 5), lines_[i]);
    }
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWMessageLines::DoCommand(int id, long argument) {
    if (id == 20001) {
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
}

void ShowMessageLines(CWindow* window, const char* caption, const char* const lines[10]) {
    int count = 0;
    while (count < 10 && lines[count]) {
        ++count;
    }
    SetWindowCursor(window, 0);
    if (caption) {
        const char* six[10] = {};
        for (int i = 0; i < count && i < 6; ++i) {
            six[i] = lines[i];
        }
        const float bottom = count > 3 ? 15.0f + static_cast<float>(std::min(count, 6)) : 18.0f;
        CDesktop::RunModal(new QVWMessageLines(window, six, 20, 6, 65, bottom, caption));
        return;
    }
    const float bottom = count > 3 ? 15.0f + static_cast<float>(count) : 18.0f;
    CDesktop::RunModal(new QVWMessageLines(window, lines, 20, 6, 65, bottom, GetMessageText(8)));
}
