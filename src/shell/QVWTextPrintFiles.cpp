#include "QVWTextPrintFiles.h"

#include "admin/WidenPrintFile.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/CustomisationHooks.h"
#include "framework/FolderServices.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListBox.h"
#include "framework/UserSettings.h"
#include "platform/FileLookup.h"
#include "platform/Folders.h"
#include "print/PrintOutputs.h"
#include "print/QVPrintJob.h"
#include "Bell.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long WindowAttributes = 144;
constexpr int OkId = 20001, CancellaId = 20008, FineId = 20006;
enum Base { DateBase = 10, CompanyBase = 30, PathBase = 50, RecordsBase = 70, TitleBase = 90, Heading1Base = 110,
            Heading2Base = 130, Heading3Base = 150, SwitchABase = 170, SwitchBBase = 190, KindBase = 210,
            FormBase = 230, FontBase = 250, CopiesBase = 270 };
constexpr int CopyHookCode = 334;
constexpr int TitleHookCode = 335;

std::string Setting(int base, int entry)
{
    char text[UserSettingSize] = "";
    ReadUserSetting(base + entry, text);
    return text;
}

std::string SortKey(const std::string& date)
{
    std::string padded = date;
    padded.resize(16, ' ');
    // dd/mm/yyyy hh:mm
    return padded.substr(6, 4) + padded.substr(3, 2) + padded.substr(0, 2) + padded.substr(11, 2) + padded.substr(14, 2);
}

void ShowWidenFailure(CView* view, int result, const std::string& source, const std::string& target)
{
    char text[1024];
    switch (result) {
    case 0: return;
    case 1: std::snprintf(text, sizeof text, GetMessageText(19355), source.c_str()); break;
    case 2: std::snprintf(text, sizeof text, GetMessageText(19360), target.c_str()); break;
    case 3: std::snprintf(text, sizeof text, GetMessageText(19357), target.c_str()); break;
    default: ShowMessage(view, GetMessageText(19358), GetMessageText(19359)); return;
    }
    ShowMessage(view, text);
}

} // namespace

std::vector<int> QVWTextPrintFiles::KeptEntries()
{
    std::vector<std::pair<std::string, int>> found;
    for (int n = 0; n < Entries; ++n) {
        std::string date = Setting(DateBase, n);
        if (!date.empty())
            found.emplace_back(SortKey(date), n);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> entries;
    for (const auto& entry : found)
        entries.push_back(entry.second);
    return entries;
}

QVWTextPrintFiles::QVWTextPrintFiles(QVWindow* parent, QVPrintJob& job)
    : QVWindow(QVCharRect(0, 4, 79, 20), GetMessageText(1100), WindowAttributes, ProgramWindowType, ProgramMenuBar),
      parent_(parent), job_(job)
{
    AddTab("");
    std::vector<std::string> lines;
    for (int n : KeptEntries()) {
        char line[UserSettingSize * 3];
        std::snprintf(line, sizeof line, "%16.16s %12.12s %s", Setting(DateBase, n).c_str(),
                      Setting(CompanyBase, n).c_str(), Setting(TitleBase, n).c_str());
        lines.emplace_back(line);
        entries_.push_back(n);
    }
    list_ = new QVListBox(this, QVCharRect(2, 1, 77, 11), lines, false);
    list_->SetId(ListId);
    list_->SetDoubleClickCommand(DoubleClickId);
    AddToPage(0, list_);
    widen_ = new QVCheckBox(this, QVCharRect(46, 12, 65, 13), GetMessageText(1107), 0);
    AddToPage(0, widen_);
    AddToPage(0, new QVButtonOk(this, QVCharRect(1, 12, 11, 14)));
    AddToPage(0, new QVButtonCancella(this, QVCharRect(34, 12, 44, 14)));
    AddToPage(0, new QVButtonFine(this, QVCharRect(67, 12, 77, 14)));
    SetModeText(GetMessageText(1101));
    ResetForm();
    AttachPagePanel(0, list_);
    SetLayoutInProgress(false);
    Show();
}

QVWTextPrintFiles::~QVWTextPrintFiles() = default;

int QVWTextPrintFiles::SelectedEntry() const
{
    int line = list_->GetSelection();
    return line >= 0 && line < static_cast<int>(entries_.size()) ? entries_[static_cast<size_t>(line)] : -1;
}

void QVWTextPrintFiles::Reprint()
{
    const int n = SelectedEntry();
    if (n < 0) {
        Bell::Ring();
        return;
    }
    std::string path = Setting(PathBase, n);
    std::string tag = Setting(CompanyBase, n);
    std::string company = tag.size() > 1 ? tag.substr(1, 5) : std::string();
    std::string current = ApplicationState::Current().CompanyCode();
    current.resize(5, ' ');
    company.resize(5, ' ');
    if (company != current) {
        char text[512];
        std::snprintf(text, sizeof text, GetMessageText(1102), company.c_str());
        ShowMessage(this, text, GetMessageText(1103), GetMessageText(1104));
        return;
    }
    if (!FileLookup::IsFile(path)) {
        ShowMessage(this, GetMessageText(1105), GetMessageText(1106));
        return;
    }
    std::string title = Setting(TitleBase, n);
    bool copyAccepted = HookSaveObject(&path, CopyHookCode);
    HookSaveObject(&title, TitleHookCode);
    if (!copyAccepted) {
        Close();
        return;
    }
    if (path.size() >= 3 && (path.compare(path.size() - 3, 3, "SFT") == 0 || path.compare(path.size() - 3, 3, "SFG") == 0)) {
        // The framework library's print release is not on this machine: the entry stays.
        ShowMessage(this, GetMessageText(FrameworkPrint));
        return;
    }
    SetHelpTopic(2999);
    PreviewRequest request;
    request.parent = parent_;
    request.file = path;
    if (widen_->GetValue()) {
        char temporary[4096] = "";
        CreateTempFileNameIn(Folders::Private().c_str(), "KMX", temporary, sizeof temporary);
        ShowWidenFailure(this, WidenPrintFile(path.c_str(), temporary), path, temporary);
        request.file = temporary;
    }
    const std::string kind = Setting(KindBase, n);
    long copies = std::atol(Setting(CopiesBase, n).c_str());
    request.records = std::atol(Setting(RecordsBase, n).c_str());
    request.title = title;
    request.heading1 = Setting(Heading1Base, n);
    request.heading2 = Setting(Heading2Base, n);
    request.heading3 = Setting(Heading3Base, n);
    request.job = &job_;
    request.headingsOn = Setting(SwitchABase, n) == "1";
    request.fixedLayout = Setting(SwitchBBase, n) == "1";
    request.registerLayout = !kind.empty() && (kind[0] == '1' || kind[0] == '2');
    request.formName = Setting(FormBase, n);
    request.fontSize = std::atol(Setting(FontBase, n).c_str());
    request.copies = copies < 1 ? 1 : copies;
    request.mailAllowed = job_.mailAllowed;
    request.archiveAllowed = job_.archiveAllowed != 0;
    if (PrintOutputLinks().openPrintDialog)
        PrintOutputLinks().openPrintDialog(request);
    Close();
}

void QVWTextPrintFiles::Discard()
{
    const int n = SelectedEntry();
    if (n < 0) {
        Bell::Ring();
        return;
    }
    std::string path = Setting(PathBase, n);
    if (!path.empty())
        std::remove(path.c_str());
    for (int base = DateBase; base <= CopiesBase; base += 20) {
        char empty[UserSettingSize] = "";
        WriteUserSetting(base + n, empty);
    }
    Close();
}

void QVWTextPrintFiles::DoCommand(int id, long argument)
{
    switch (id) {
    case OkId:
    case DoubleClickId:
        Reprint();
        return;
    case CancellaId:
        Discard();
        return;
    case FineId:
        Close();
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}
