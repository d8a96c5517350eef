#include "QVWModuleInfo.h"

#include "Folders.h"
#include "ProcessLauncher.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonFine.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVListBox.h"

#include <cstdio>
#include <vector>

namespace {
constexpr long WindowAttributes = 147;
constexpr int BusyCursor = 4;
constexpr int NormalCursor = 0;
// The help folder beside the program that holds the module pages.
const char* const HelpFolder = "help";

// A row of the module table: its catalogue message, or a fixed text where the message is 0.
struct Module {
    int message;
    const char* text;
    const char* page;
};
const Module Modules[QVWModuleInfo::RowCount] = {
    {50655, nullptr, "funzava.html#OTTICA"},
    {50680, nullptr, "aliban.html"},
    {50656, nullptr, "base.html"},
    {50657, nullptr, "contab.html#CALCOLO"},
    {50672, nullptr, "certunica.html"},
    {50658, nullptr, "cespiti.html"},
    {50659, nullptr, "contab.html"},
    {50660, nullptr, "azcom.html"},
    {50682, nullptr, "venacq.html#FATTURAPA"},
    {0, "Modulo aggiuntivo Fattura Elettronica", "zubguide.html"},
    {50661, nullptr, "venacq.html#FATTURAZ"},
    {50662, nullptr, "report.html"},
    {50663, nullptr, "funzava.html#FAX"},
    {50664, nullptr, "immaz.html"},
    {0, "Indicatori Rischio d'Impresa", "indrisimp.html"},
    {50665, nullptr, "magaz.html"},
    {50666, nullptr, "internet.html"},
    {50667, nullptr, "produz.html"},
    {50668, nullptr, "sollec.html"},
    {50669, nullptr, "funzava.html#TELE"},
    {50670, nullptr, "venacq.html"},
};

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
}

QVWModuleInfo::QVWModuleInfo(CWindow* /*parent: the main window, under which it opens*/)
    : QVWindow(QVCharRect(1, 2, 79, 23), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      title_(Text(50675)) {
    SetWindowCursor(this, BusyCursor);
    new QVFixedLabel(this, QVCharPoint(1, 3.8f), Text(50653));
    std::vector<std::string> rows;
    for (int row = 0; row < RowCount; ++row) {
        const Module& module = Modules[row];
        rows.push_back(module.message ? Text(module.message) : module.text);
        std::snprintf(pages_[row].data(), pages_[row].size(), "%s", module.page);
    }
    list_ = new QVListBox(this, QVCharRect(1, 5, 38, 16), rows, false);
    list_->SetId(ListId);
    auto* fine = new QVButtonFine(this, QVCharRect(33, 17, 43, 19));
    ResetForm();
    AttachPagePanel(0, fine);
    ShowHelpText(Text(50671));
    Show();
    SetWindowCursor(this, NormalCursor);
}

void QVWModuleInfo::ResetForm() {
    QVWindow::ResetForm();
    SetModeText(Text(50674));
    SetTitle(title_);
}

std::string QVWModuleInfo::PageOf(int row) const {
    if (row < 0 || row >= PageSlots) return std::string();
    return pages_[row].data();
}

std::string QVWModuleInfo::HelpTarget(const std::string& page) {
    return "file://" + Folders::Program() + "/" + HelpFolder + "/" + page;
}

void QVWModuleInfo::DoCommand(int id, long argument) {
    if (id == ListId) {
        const std::string page = PageOf(list_->GetSelection());
        if (!page.empty()) ProcessLauncher::OpenWithDesktop(HelpTarget(page));
        return;
    }
    if (id == FineCommand) {
        Close();
        return;
    }
    QVWindow::DoCommand(id, argument);
}
