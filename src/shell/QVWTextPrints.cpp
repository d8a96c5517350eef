#include "QVWTextPrints.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "print/QVPrintJob.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr long WindowAttributes = 146;
const long Sizes[] = {6, 8, 10, 12, 14};
constexpr size_t MarkLength = 12;

} // namespace

QVWTextPrints::Switches& QVWTextPrints::ProgramSwitches()
{
    static Switches switches;
    return switches;
}

int QVWTextPrints::SizeItem(long size)
{
    for (int i = 0; i < 5; ++i)
        if (Sizes[i] == size)
            return i;
    return 2;
}

long QVWTextPrints::SizeOfItem(int item)
{
    return item >= 0 && item < 5 ? Sizes[item] : 10;
}

std::string QVWTextPrints::MarkedTitle(const std::string& title)
{
    size_t bracket = title.find(']');
    size_t i = bracket == std::string::npos ? title.size() : bracket;
    if (i >= MarkLength && title.compare(i - MarkLength, MarkLength, TextMark) == 0)
        return title;
    if (i == 0 || bracket == std::string::npos)
        return title;
    return title.substr(0, i - 1) + " " + TextMark + title.substr(i);
}

std::string QVWTextPrints::UnmarkedTitle(const std::string& title)
{
    size_t bracket = title.find(']');
    size_t i = bracket == std::string::npos ? title.size() : bracket;
    if (i < MarkLength || title.compare(i - MarkLength, MarkLength, TextMark) != 0)
        return title;
    return title.substr(0, i - MarkLength) + title.substr(i);
}

QVWTextPrints::QVWTextPrints(QVPrintJob& job, CWindow* frame)
    : QVWindow(QVCharRect(10, 6, 60, 17), GetMessageText(1110), WindowAttributes, ProgramWindowType, ProgramMenuBar),
      job_(job), frame_(frame)
{
    SetWindowCursor(this, 4);
    const Switches& s = ProgramSwitches();
    const bool offered = s.choiceOffered;
    const float r = offered ? 1 : 2;
    const float k = offered ? 1 : 0;
    AddTab("");
    dialog_ = new QVCheckBox(this, QVCharRect(3, r, 40, r + 1), GetMessageText(1111), job.optionsDialog ? 1 : 0);
    temporary_ = new QVCheckBox(this, QVCharRect(3, r + 1, 40, r + 2), GetMessageText(1112), job.preview ? 1 : 0);
    setup_ = new QVCheckBox(this, QVCharRect(3, r + 2, 40, r + 3), GetMessageText(1117), job.printerDialog ? 1 : 0);
    for (QVCheckBox* box : {dialog_, temporary_, setup_})
        AddToPage(0, box);
    if (offered) {
        textPrints_ = new QVCheckBox(this, QVCharRect(3, r + 3, 40, r + 4), TextMark, GraphicalReports ? 0 : 1);
        textPrints_->SetId(TextPrintsId);
        if (!s.graphicalAvailable)
            textPrints_->Disable();
        AddToPage(0, textPrints_);
    }
    oneShot_ = new QVCheckBox(this, QVCharRect(3, r + 3 + k, 40, r + 4 + k), GetMessageText(1118),
                              job.oneShotReport ? 1 : 0);
    AddToPage(0, oneShot_);
    AddToPage(0, new QVGroupFrame(this, QVCharRect(25, 2, 49, 8)));
    AddToPage(0, new QVLabel(this, QVCharPoint(25, 1), GetMessageText(1113)));
    firstFont_ = new QVCheckBox(this, QVCharRect(26, 3, 51, 4), GetMessageText(1114), job.bold ? 1 : 0);
    secondFont_ = new QVCheckBox(this, QVCharRect(26, 4, 51, 5), GetMessageText(1115), job.italic ? 1 : 0);
    AddToPage(0, firstFont_);
    AddToPage(0, secondFont_);
    AddToPage(0, new QVLabel(this, QVCharPoint(26, 6), GetMessageText(1116)));
    size_ = new QVListButton(this, QVCharRect(42, 6, 48, 10), {" 6", " 8", "10", "12", "14"},
                             SizeItem(job.defaultFontSize));
    AddToPage(0, size_);
    AddToPage(0, new QVButtonOk(this, QVCharRect(3, 7, 13, 9)));
    ApplyOneShotRule();
    AttachPagePanel(0, temporary_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWTextPrints::~QVWTextPrints() = default;

void QVWTextPrints::ApplyOneShotRule()
{
    const Switches& s = ProgramSwitches();
    bool allowed = s.oneShotOffered &&
                   (!s.rightsInForce || ApplicationState::Current().HasRight(OneShotRight));
    bool textPrints = textPrints_ ? textPrints_->GetValue() != 0 : !GraphicalReports;
    if (allowed && !textPrints) {
        oneShot_->Enable();
        return;
    }
    oneShot_->SetValue(0);
    oneShot_->Disable();
    if (!allowed)
        job_.oneShotReport = 0;
}

bool QVWTextPrints::OtherWindowsOpen() const
{
    int open = 0;
    for (QVWindow* window : OpenWindowList) {
        if (window == nullptr)
            break;
        ++open;
    }
    return open > 1;
}

void QVWTextPrints::RefuseModeChange(short previous)
{
    textPrints_->SetValue(previous);
    ShowMessage(this, GetMessageText(OtherWindows1), GetMessageText(OtherWindows2));
}

// The text-or-graphical mode from the box; false when it was refused.
bool QVWTextPrints::SwitchMode()
{
    Switches& s = ProgramSwitches();
    if (!textPrints_ || !s.graphicalAvailable)
        return true;
    const bool text = textPrints_->GetValue() != 0;
    if (text == !GraphicalReports)
        return true;
    if (OtherWindowsOpen()) {
        RefuseModeChange(text ? 0 : 1);
        return false;
    }
    std::string title = frame_ ? frame_->GetTitle() : std::string();
    if (text) {
        if (frame_)
            frame_->SetTitle(MarkedTitle(title));
        oneShot_->SetValue(0);
        oneShot_->Disable();
        GraphicalReports = false;
        s.companion = 0;
    } else {
        if (frame_)
            frame_->SetTitle(UnmarkedTitle(title));
        GraphicalReports = true;
        s.companion = s.companyCompanion;
        if (!oneShot_->IsEnabled())
            ApplyOneShotRule();
    }
    return true;
}

void QVWTextPrints::DoCommand(int id, long argument)
{
    switch (id) {
    case TextPrintsId: {
        const bool text = textPrints_->GetValue() != 0;
        if (OtherWindowsOpen()) {
            RefuseModeChange(text ? 0 : 1);
            return;
        }
        if (text) {
            oneShot_->SetValue(0);
            oneShot_->Disable();
        } else if (!oneShot_->IsEnabled()) {
            ApplyOneShotRule();
        }
        return;
    }
    case OkId:
        if (!SwitchMode())
            return;
        job_.bold = firstFont_->GetValue();
        job_.italic = secondFont_->GetValue();
        job_.preview = temporary_->GetValue();
        job_.optionsDialog = dialog_->GetValue();
        job_.printerDialog = setup_->GetValue() ? 1 : 0;
        job_.oneShotReport = oneShot_->GetValue() ? 1 : 0;
        job_.defaultFontSize = SizeOfItem(size_->GetSelected());
        Close();
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}
