#include "QVWLinesBox.h"

#include "CPainter.h"

namespace {
constexpr long BoxAttributes = 2050;
}  // namespace

QVWLinesBox::QVWLinesBox(CWindow* parent, const CRect& rect, const char* line1, const char* line2, const char* line3,
                         const char* title)
    : QVModalWindow(parent, rect, title ? title : "", BoxAttributes) {
    const char* lines[] = {line1, line2, line3};
    for (int k = 0; k < 3; ++k)
        if (lines[k] != nullptr) lines_[k] = lines[k];
}

void QVWLinesBox::DoCommand(int id, long argument) {
    if (id == 20001) {
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
}

void QVWLinesBox::DrawLines(CPainter& painter, int x, int y) const {
    for (int k = 0; k < 3; ++k)
        if (lines_[k]) painter.DrawText(x, y + 20 * k, *lines_[k]);
}
