#include "QVWPhoneCall.h"

#include "CDesktop.h"
#include "Folders.h"
#include "RegularFile.h"
#include "PhoneCallTarget.h"
#include "admin-apps/QVObjCFGTELEF.h"
#include "admin-apps/QVObjMOVCOCreditLimit.h"
#include "admin-apps/QVObjTELECFP.h"
#include "admin-apps/QVWCreditExposurePanel.h"
#include "admin/TextFunctions.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "appstate/PhoneCallFunctions.h"
#include "coretables/QVObjDIRITTI.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/CustomisationHooks.h"
#include "framework/FolderServices.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAppearance.h"
#include "framework/QVButtonAnnulla.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVColumnList.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVTextField.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {
constexpr long WindowAttributes = 147;
constexpr int BusyCursor = 4;
constexpr int NormalCursor = 0;
constexpr int PhoneCallSchema = 4;
constexpr int TitleMessage = 58550;
constexpr int EmptyExchangeMessage = 59303;
constexpr int TransferFailedMessage = 65250;
constexpr int IdentifiedHook = 414;
constexpr int EndedHook = 416;
constexpr int TransferredHook = 417;
constexpr long UserLoginOption = 15001;
// "Compensazione ordinato": the credit counts only the orders not yet fulfilled.
constexpr long OpenOrderSwitch = 10060;
// Codes below this one mark companion windows, which a transfer does not hand on.
constexpr int LowestHandedCode = -901;
// An entry whose window was closed by the user before the call ended.
constexpr int ClosedCode = -1000;
constexpr int MaxExchangeLines = 200;
constexpr size_t MaxLineLength = 255;
const KColor AutomaticColor = CPainter::Rgb(255, 0, 0);

// What each action code opens and where its window goes.
struct Function {
    int code;
    int command;  // 0: built directly
    float left, top, right, bottom;
    bool hidden;     // filled while hidden
    bool companion;  // its search opens a companion window
};
const Function Functions[] = {
    {174, 4501, 1, 2, 99, 32, false, false},
    {116, 5022, 1, 2, 99, 32, false, false},
    {178, 4504, 1, 2, 99, 32, true, true},
    {404, 3511, 1, 2, 99, 32, true, true},
    {191, 0, 0, 2, 79, 23, false, false},
    {252, 5111, 1, 2, 99, 32, false, false},
    {287, 5148, 0, 1, 79, 24, false, false},
    {327, 0, 0, 2, 57, 23, false, false},
    {339, 5204, 0, 3, 79, 24, false, false},
    {421, 3518, 0, 0, 0, 0, true, true},
};
constexpr int StatisticsCompanionCode = 178;
constexpr int NavigatorCode = 421;
constexpr int CreditPanelCode = 327;
constexpr int AccountCardsCode = 191;

const Function* FindFunction(int code) {
    for (const Function& function : Functions)
        if (function.code == code) return &function;
    return nullptr;
}

QVWPhoneCall::CommandOpener& CommandOpenerSlot() {
    static QVWPhoneCall::CommandOpener opener;
    return opener;
}
QVWPhoneCall::AccountCardsOpener& AccountCardsOpenerSlot() {
    static QVWPhoneCall::AccountCardsOpener opener;
    return opener;
}

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

// The lines of a text file, each without its line end and cut to a sane length; none when the file
// cannot be read.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (static_cast<int>(lines.size()) < MaxExchangeLines && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line.substr(0, MaxLineLength));
    }
    return lines;
}

bool IsOpenWindow(const QVWindow* window) {
    if (!window) return false;
    for (QVWindow* open : OpenWindowList) {
        if (!open) break;
        if (open == window) return true;
    }
    return false;
}

int CodeWidth() {
    const int width = static_cast<int>(CompanyParameters::Current().AccountCodeLength);
    return width >= 1 && width <= QVObjCLIFO::KeyWidth ? width : QVObjCLIFO::KeyWidth;
}

std::string SharedFolder() { return CompanyParameters::Current().OfficeFilesFolder; }

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
}

void QVWPhoneCall::SetCommandOpener(CommandOpener opener) { CommandOpenerSlot() = std::move(opener); }
void QVWPhoneCall::SetAccountCardsOpener(AccountCardsOpener opener) {
    AccountCardsOpenerSlot() = std::move(opener);
}

bool QVWPhoneCall::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32; });
}

QVWPhoneCall::QVWPhoneCall(CWindow* parent, int mode)
    : QVWindow(QVCharRect(78, 12, 128, 42), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      mode_(mode == Transferred ? Transferred : Incoming), parent_(parent), title_(Text(TitleMessage)) {
    PhoneCallFunctions::Current().Clear();
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    const CompanyParameters& parameters = CompanyParameters::Current();
    customers_ = std::make_unique<QVObjCLIFO>(company, " ", parameters.AccountCodeNumeric, CodeWidth(), false);
    configuration_ = std::make_unique<QVObjCFGTELEF>(company);
    credit_ = std::make_unique<QVObjMOVCOCreditLimit>(company, 0, ApplicationState::Current().CompanyOptions().Flag(OpenOrderSwitch),
                                                       parameters.AccountCodeNumeric, CodeWidth());
    SetTitle(title_);
    new QVFixedLabel(this, QVCharPoint(2, 0.5f), Text(58551));
    const int width = CodeWidth();
    code_ = new QVTextField(this, QVCharPoint(2, 2), static_cast<float>(width + 1), std::string(width, 'X'));
    code_->Disable();
    name_ = new QVTextField(this, QVCharPoint(static_cast<float>(width + 4), 2), 40, std::string(50, 'X'));
    name_->Disable();
    new QVFixedLabel(this, QVCharPoint(2, 3), Text(58553));
    list_ = new QVColumnList(this, QVCharRect(2, 4, 47, 24), {}, false);
    list_->SetId(ListId);

    bool listed = false;
    bool empty = false;
    std::string number;
    std::string transferPath;
    if (ReadCaller(number, transferPath)) {
        ShowCaller(number);
        listed = ListFunctions();
    } else if (number.empty()) {
        empty = true;
    }
    std::remove(ExchangePath(mode_ == Transferred ? TransferredFile : IncomingFile).c_str());

    new QVButtonOk(this, QVCharRect(1.8f, 25, 11.8f, 27));
    new QVButtonAnnulla(this, QVCharRect(34, 25, 44, 27));
    ResetForm();
    AttachPagePanel(0, list_);
    Show();
    if (empty) ShowMessage(this, Text(EmptyExchangeMessage).c_str());
    kept_ = listed;
    PhoneCallFunctions::Current().windowOpen = kept_;
    if (kept_) {
        CDesktop::BringToFront(this);
    } else {
        Close();
    }
}

QVWPhoneCall::~QVWPhoneCall() {
    if (kept_) PhoneCallFunctions::Current().windowOpen = false;
}

std::string QVWPhoneCall::ExchangePath(const char* name) const { return InFolder(Folders::Private(), name); }

// Reads the exchange file and finds the caller. A false answer with an empty number: the file had no
// first line; otherwise the call is not one to show.
bool QVWPhoneCall::ReadCaller(std::string& number, std::string& transferPath) {
    if (Folders::Private().empty()) return false;
    const std::vector<std::string> lines =
        ReadLines(ExchangePath(mode_ == Transferred ? TransferredFile : IncomingFile));
    if (lines.empty()) return false;
    number = Trimmed(lines[0]);
    if (mode_ == Incoming) return lines.size() == 4 && FindCustomer(Trimmed(lines[3]));
    // A transferred call: line 1 names the transfer file in the company's shared folder.
    if (!IsPlainFileName(number) || SharedFolder().empty()) return false;
    transferPath = InFolder(SharedFolder(), number);
    transferLines_ = ReadLines(transferPath);
    if (transferLines_.size() < 2 ||
        !FindCustomer(Trimmed(transferLines_[1].substr(0, static_cast<size_t>(CodeWidth()))))) {
        std::remove(transferPath.c_str());
        return false;
    }
    transferPath_ = transferPath;
    return true;
}

bool QVWPhoneCall::FindCustomer(const std::string& code) {
    if (code.empty()) return false;
    return customers_->FindByCode(customers_->FormatCodeKey(code.c_str()));
}

void QVWPhoneCall::ShowCaller(const std::string& number) {
    char text[sizeof customers_->TEL + 64];
    std::snprintf(text, sizeof text, "N.Telefono %s", number.c_str());
    SetTitle(title_ + " " + text);
    std::snprintf(customers_->TEL, sizeof customers_->TEL, "%s", text);
    char shown[QVObjCLIFO::KeyWidth + 1];
    std::snprintf(shown, sizeof shown, "%s", customers_->CODICE);
    code_->SetText(TrimmedRight(customers_->FormatCode(shown)));
    name_->SetText(TrimmedRight(customers_->RAGIONESOC));
}

char QVWPhoneCall::CallerKind() const {
    const char kind = customers_->TIPO[0];
    return kind == 'F' || kind == 'P' ? kind : 'C';
}

// Lists the configured functions and opens the automatic ones; then the functions handed over with
// a transfer. True when the window has something to show.
bool QVWPhoneCall::ListFunctions() {
    if (customers_->TP_CENTRAL[0] == 'N') {
        if (!transferPath_.empty()) std::remove(transferPath_.c_str());
        return true;
    }
    struct Row {
        int code;
        bool automatic;
    };
    std::vector<Row> rows;
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    if (customers_->TP_CENTRAL[0] == 'P') {
        QVObjTELECFP own(company);
        if (own.BrowseRange(customers_->CODICE, customers_->CODICE, 0) && !own.IsEOF()) do
                rows.push_back({std::atoi(own.CODICE), own.AUTOMAT_SN[0] == 'S'});
            while (own.Fetch());
    } else if (configuration_->BrowseRange(company->LowValue(5), company->HighValue(5), 10) &&
               !configuration_->IsEOF()) {
        do rows.push_back({std::atoi(configuration_->CODICE), configuration_->AUTOMAT_SN[0] == 'S'});
        while (configuration_->Fetch());
    }
    ApplicationState& state = ApplicationState::Current();
    const bool userLogin = state.ApplicationOptions().Flag(UserLoginOption);
    int added = 0;
    QVObjDIRITTI rights(state.CommonConnection());
    for (const Row& row : rows) {
        if (userLogin && !state.HasRight(row.code)) continue;
        AddFunction(rights.GetRightName(row.code), row.code, row.automatic);
        ++added;
        if (row.automatic && mode_ == Incoming) OpenFunction(row.code);
    }
    HookSaveObject(customers_.get(), IdentifiedHook);
    if (mode_ == Transferred) OpenTransferredFunctions(userLogin);
    return added > 0;
}

void QVWPhoneCall::AddFunction(const char* description, int code, bool automatic) {
    char row[96];
    std::snprintf(row, sizeof row, "%-50.30s%05i", description ? description : "", code);
    list_->InsertItem(row, -1);
    if (!automatic) return;
    const int position = list_->GetCount() - 1;
    list_->SetRowColor(position, AutomaticColor);
    list_->SetRowMark(position, 1);
}

bool QVWPhoneCall::IsRowAutomatic(int row) const { return list_->GetRowMark(row) != 0; }

void QVWPhoneCall::OpenTransferredFunctions(bool userLogin) {
    const ApplicationState& state = ApplicationState::Current();
    for (size_t i = 2; i < transferLines_.size(); ++i) {
        const std::string line = Trimmed(transferLines_[i]);
        if (line.empty()) continue;
        const int code = std::atoi(line.c_str());
        if (userLogin && !state.HasRight(code)) continue;
        OpenFunction(code);
    }
    std::remove(transferPath_.c_str());
    HookSaveObject(customers_.get(), IdentifiedHook);
}

std::string QVWPhoneCall::CustomerCode() const { return code_->GetText(); }
std::string QVWPhoneCall::CustomerName() const { return name_->GetText(); }

void QVWPhoneCall::ResetForm() {
    QVWindow::ResetForm();
    SetModeText(Text(4));
}

void QVWPhoneCall::OpenFunction(int code) {
    PhoneCallFunctions& table = PhoneCallFunctions::Current();
    const int open = table.Find(code);
    if (open >= 0) {
        QVWindow* window = table.At(open).window;
        const PhoneCallFunctions::Entry& next = table.At(open + 1);
        if (next.window && (next.code == PhoneCallFunctions::Companion ||
                            next.code == PhoneCallFunctions::VisibleCompanion))
            window = next.window;
        if (IsOpenWindow(window)) {
            CDesktop::BringToFront(window);
            return;
        }
        // Closed by the user meanwhile: the entry is kept as closed and the function opens anew.
        table.At(open).window = nullptr;
        table.At(open).code = ClosedCode;
    }
    const Function* function = FindFunction(code);
    if (!function || count_ >= PhoneCallFunctions::Capacity) return;
    const int step = (count_ % 10) * 2 + 1;
    QVWindow* companion = nullptr;
    QVWindow* window = Launch(code, companion);
    if (!window) return;
    table.At(count_) = {window, code};
    ++count_;
    if (companion && count_ < PhoneCallFunctions::Capacity) {
        table.At(count_) = {companion, code == NavigatorCode ? PhoneCallFunctions::VisibleCompanion
                                                              : PhoneCallFunctions::Companion};
        ++count_;
    }
    table.functionsOpen = true;
    if (code != NavigatorCode) PlaceWindow(window, code, step);
    if (companion)
        companion->SetFrame(code == NavigatorCode ? QVCharRect(2, 2, 99, 32) : QVCharRect(0, 2, 79, 23));
    if (function->hidden && code != NavigatorCode) window->Show();
}

void QVWPhoneCall::PlaceWindow(QVWindow* window, int code, int step) {
    const Function* function = FindFunction(code);
    const float shift = static_cast<float>(step);
    window->SetFrame(QVCharRect(function->left + shift, function->top + shift, function->right + shift,
                                function->bottom + shift));
}

QVWindow* QVWPhoneCall::Launch(int code, QVWindow*& companion) {
    const Function* function = FindFunction(code);
    if (code == CreditPanelCode) {
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        QVWCreditExposurePanel::Switches switches;
        switches.ordered = options.Flag(10075);
        switches.shipped = options.Flag(10076);
        switches.openItems = options.Flag(10078);
        switches.balance = options.Flag(10077);
        const std::string kind(1, CallerKind());
        return new QVWCreditExposurePanel(parent_, kind, customers_->CODICE, CustomerName(), *credit_, switches,
                                          ApplicationState::Current().Binding().euroYear);
    }
    if (code == AccountCardsCode) {
        const AccountCardsOpener& opener = AccountCardsOpenerSlot();
        return opener ? opener(parent_, CustomerCode()) : nullptr;
    }
    const CommandOpener& opener = CommandOpenerSlot();
    QVWindow* window = opener ? opener(function->command) : nullptr;
    if (!window) return nullptr;
    if (function->hidden) window->Hide();
    if (auto* target = dynamic_cast<PhoneCallTarget*>(window)) {
        target->TakeCaller(code, CallerKind(), CustomerCode());
        if (function->companion) companion = target->CompanionWindow();
    }
    return window;
}

void QVWPhoneCall::DoCommand(int id, long argument) {
    if (id == ListId || id == OkCommand) {
        const std::string row = list_->GetSelectedText();
        if (row.size() <= CodeColumn) return;
        SetWindowCursor(this, BusyCursor);
        // The functions of a call open in the phone-call colours.
        const int schema = Appearance.GetColorSchema();
        Appearance.SetColorSchema(PhoneCallSchema);
        OpenFunction(std::atoi(row.substr(CodeColumn, 5).c_str()));
        Appearance.SetColorSchema(schema);
        SetWindowCursor(this, NormalCursor);
        return;
    }
    if (id == AnnullaCommand) {
        EndCall(argument == TransferArgument);
        PhoneCallFunctions::Current().windowOpen = false;
        Close();
        return;
    }
    QVWindow::DoCommand(id, argument);
}

void QVWPhoneCall::EndCall(bool transfer) {
    std::string folder;
    std::string name;
    std::vector<std::string> lines;
    if (transfer) {
        const std::vector<std::string> target = ReadLines(ExchangePath(TransferTargetFile));
        if (target.size() >= 2) {
            folder = Trimmed(target[0]);
            name = Trimmed(target[1]);
        }
        // The target must be a file of the named folder.
        transfer = !folder.empty() && IsPlainFileName(name);
    }
    if (transfer) {
        lines.push_back(ApplicationState::Current().CompanyCode());
        lines.push_back(std::string(customers_->FormatCodeKey(CustomerCode().c_str())) + " " + CustomerName());
        HookSaveObject(customers_.get(), TransferredHook);
    }
    PhoneCallFunctions& table = PhoneCallFunctions::Current();
    table.functionsOpen = false;
    for (int i = 0; i < PhoneCallFunctions::Capacity && table.At(i).code != PhoneCallFunctions::FreeCode; ++i) {
        PhoneCallFunctions::Entry& entry = table.At(i);
        if (transfer && entry.code > LowestHandedCode) {
            char line[16];
            std::snprintf(line, sizeof line, "%04d", entry.code);
            lines.push_back(line);
        }
        const bool ours = FindFunction(entry.code) || entry.code == PhoneCallFunctions::Companion ||
                          entry.code == PhoneCallFunctions::VisibleCompanion;
        if (ours && IsOpenWindow(entry.window)) entry.window->Close();
        entry = PhoneCallFunctions::Entry{};
    }
    table.Clear();
    count_ = 0;
    if (transfer) {
        if (WriteTransfer(lines, folder, name)) std::remove(ExchangePath(TransferTargetFile).c_str());
        else ShowMessage(this, Text(TransferFailedMessage).c_str(), name.c_str());
    }
    HookSaveObject(customers_.get(), EndedHook);
}

// Writes the transfer file beside its target and renames it into place, then copies it into the
// company's shared folder the same way, so that no reader meets half a file.
bool QVWPhoneCall::WriteTransfer(const std::vector<std::string>& lines, const std::string& folder,
                                 const std::string& name) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    const std::string target = InFolder(folder, name);
    if (RegularFile::Replace(target, bytes, 0644) != 0) return false;
    const std::string shared = SharedFolder();
    if (shared.empty()) return true;
    const std::string copy = InFolder(shared, name);
    return copy == target || CopyDiskFile(target.c_str(), copy.c_str(), true);
}
