#include "QVWExtraCommands.h"

#include "CDesktop.h"
#include "MenuCommandRoute.h"
#include "MessageCatalogue.h"
#include "QVButtonAnnulla.h"
#include "QVButtonOk.h"
#include "QVCharRect.h"
#include "QVListBox.h"
#include "QVWindow.h"

namespace {
constexpr unsigned short TitleMessage = 9;
constexpr long ListAttributes = 0x812;
constexpr int ListId = 14001;
constexpr int ListDoubleClick = 14000;
}  // namespace

QVWExtraCommands::QVWExtraCommands(CWindow* parent, CWindow* owner)
    : QVModalWindow(parent, QVCharRect(23, 6, 57, 20), GetMessageText(TitleMessage), ListAttributes), owner_(owner) {
    SetLayoutInProgress(true);
    list_ = new QVListBox(this, QVCharRect(2, 2, 32, 10), {}, false);
    list_->SetId(ListId);
    list_->SetDoubleClickCommand(ListDoubleClick);
    new QVButtonOk(this, QVCharRect(2, 11, 12, 13));
    new QVButtonAnnulla(this, QVCharRect(22, 11, 32, 13));
    SetLayoutInProgress(false);
}

void QVWExtraCommands::AddCommand(const std::string& text, int command) {
    if (static_cast<int>(commands_.size()) >= MaxCommands) return;
    list_->InsertItem(text, -1);
    commands_.push_back(command);
}

// The chosen command reaches the menu dispatch after the list has gone and its owner has come to
// the front, as a command of the menu would.
void QVWExtraCommands::RunSelected() {
    const int selected = list_->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(commands_.size())) return;
    const int command = commands_[static_cast<size_t>(selected)];
    CWindow* owner = owner_;
    Close();
    if (owner) CDesktop::BringToFront(owner);
    if (!RouteMenuCommand(command) && MainWindow) MainWindow->DoMenuCommand(command);
}

void QVWExtraCommands::DoCommand(int id, long argument) {
    switch (id) {
    case ListDoubleClick:
    case 20001: RunSelected(); return;
    case 20005: Close(); return;
    default: QVModalWindow::DoCommand(id, argument); return;
    }
}
