#include "QVWAcceleratorKeys.h"

#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVListBox.h"

#include <vector>

namespace {
constexpr long WindowAttributes = 0x93;
constexpr int TitleMessage = 50600;
constexpr int HeadingMessage = 50601;
constexpr int ModeMessage = 3;
constexpr int BusyCursor = 4;
constexpr int NormalCursor = 0;

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
}

const int QVWAcceleratorKeys::LineMessages[LineCount] = {
    50602, 50628, 50603, 50604, 50606, 50623, 50607, 50624, 50608, 50621, 50609, 50612, 50611, 50620, 50622,
    50605, 50626, 50625, 50615, 50627, 50616, 50617, 50614, 50613, 50618, 50610, 50619, 50629, 50630};

QVWAcceleratorKeys::QVWAcceleratorKeys(CWindow* /*parent: the main window, under which it opens*/)
    : QVWindow(QVCharRect(1, 2, 79, 23), Text(TitleMessage), WindowAttributes, ProgramWindowType, ProgramMenuBar),
      title_(Text(TitleMessage).substr(0, 63)) {
    SetWindowCursor(this, BusyCursor);
    new QVFixedLabel(this, QVCharPoint(1, 0.8f), Text(HeadingMessage));
    std::vector<std::string> lines;
    lines.reserve(LineCount);
    for (int message : LineMessages) lines.push_back(Text(message));
    lines_ = new QVListBox(this, QVCharRect(1, 2, 76, 16), lines, false);
    new QVButtonOk(this, QVCharRect(33, 17, 43, 19));
    ResetForm();
    AttachPagePanel(0, lines_);
    Show();
    SetWindowCursor(this, NormalCursor);
}

void QVWAcceleratorKeys::ResetForm() {
    QVWindow::ResetForm();
    SetModeText(Text(ModeMessage));
    SetTitle(title_);
}

void QVWAcceleratorKeys::DoCommand(int id, long argument) {
    if (id == OkCommand) {
        Close();
        return;
    }
    QVWindow::DoCommand(id, argument);
}
