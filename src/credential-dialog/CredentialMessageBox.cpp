#include "CredentialMessageBox.h"
#include "Bell.h"
#include "CDesktop.h"
#include "CredentialTexts.h"
#include "MessageBoxLines.h"
#include "MessageCatalogue.h"
#include "QVButton.h"
#include "QVButtonOk.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVDisplayApplication.h"
#include "QVLabel.h"
#include <algorithm>

namespace {
constexpr float Left = 12;
constexpr float Top = 8;
constexpr float TextColumn = 7;
constexpr float MinimumWidth = 30;

// The window frame of a box of the given lines, in cells of the screen.
QVCharRect FrameFor(const std::vector<std::string>& lines) {
    size_t widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, line.size());
    }
    const float width = std::max(MinimumWidth, TextColumn + static_cast<float>(widest) + 2);
    const float height = std::max(3.0f, static_cast<float>(lines.size())) + 5;
    return QVCharRect(Left, Top, Left + width, Top + height);
}
}  // namespace

std::vector<std::string> CredentialMessageBox::Layout(const std::string& text) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    std::vector<const char*> texts;
    for (const std::string& part : parts) {
        texts.push_back(part.c_str());
    }
    std::vector<std::string> lines = MessageBoxLines::Fit(texts, MaxLines, LineBytes);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

CredentialMessageBox::CredentialMessageBox(CWindow* owner, Kind kind, const std::string& caption, const std::string& text)
    : QVModalWindow(owner, FrameFor(Layout(text)), caption, CWindow::CloseBox), lines_(Layout(text)) {
    SetLayoutInProgress(true);
    new CredentialIcon(this, QVCharPoint(2, 1), kind == Kind::Error ? CredentialIcon::Picture::Error
                                                                       : CredentialIcon::Picture::Information);
    for (size_t i = 0; i < lines_.size(); ++i) {
        new QVLabel(this, QVCharPoint(TextColumn, 1.2f + static_cast<float>(i)), lines_[i]);
    }
    const CRect frame = GetFrame();
    const float columns = frame.Width() / static_cast<float>(CellWidth);
    const float row = std::max(3.0f, static_cast<float>(lines_.size())) + 2;
    auto* ok = new QVButton(QVButtonDescription{this, QVCharRect(columns / 2 - 5, row, columns / 2 + 5, row + 2),
                                                GetMessageText(OkCaption), 0, 0});
    ok->SetCommand(QVButtonOk::Command);
    ok->SetId(QVButtonOk::Command);
    SetLayoutInProgress(false);
    if (kind == Kind::Error) {
        Bell::Ring();
    }
    SetFocusedView(ok);
}

void CredentialMessageBox::Show(CWindow* owner, Kind kind, const std::string& caption, const std::string& text) {
    CDesktop::RunModal(new CredentialMessageBox(owner, kind, caption, text));
}

void CredentialMessageBox::DoCommand(int id, long argument) {
    if (id == QVButtonOk::Command) {
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
}
