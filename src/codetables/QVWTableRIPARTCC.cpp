#include "QVWTableRIPARTCC.h"

#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjRIPARTCC.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListBox.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int SaveHook = 92;
constexpr int NewRowSuffix = 19661;
constexpr double TotalTolerance = 0.0001;

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "COD_CC";
    d.descriptionColumn = "";
    d.titleMessage = 19650;
    d.tabMessage = 19651;
    d.newSuffixMessage = NewRowSuffix;
    d.window = {0, 2, 79, 24};
    d.codeLabelMessage = 19652;
    d.codeLabel = {1, 2};
    d.codeField = {8, 2};
    d.codeWidth = 6;
    d.codeMask = "XXXXXX";
    d.codeHelpMessage = 19653;
    d.codeLookup = {15, 2, 16, 3};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {19, 2};
    d.descriptionWidth = 38;
    d.descriptionLookup = {58, 2, 59, 3};
    // The keys have no status: the box stands outside the window's rows.
    d.statusBox = {0, 0, 0, 0};
    d.buttonRow = 18;
    d.hookCode = SaveHook;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

std::string Trim(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Cut(const std::string& text, size_t width) {
    std::string cut = text.substr(0, width);
    return cut + std::string(width - cut.size(), ' ');
}

}  // namespace

std::string QVWTableRIPARTCC::Line::Text() const {
    char text[64];
    std::snprintf(text, sizeof text, "%-10.10s %-16.16s  %-6.6s %-15.15s  %6.2f", account.c_str(),
                  accountDescription.c_str(), target.c_str(), targetDescription.c_str(), percent);
    return text;
}

QVWTableRIPARTCC::QVWTableRIPARTCC(bool numericAccounts, int accountWidth)
    : CodeTableWindow(WindowDeclaration(),
                      new QVObjRIPARTCC(ApplicationState::Current().CompanyConnection(), numericAccounts, accountWidth)) {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    const char* noCaptions[6] = {};
    centres_ = std::make_unique<QVObjCENTRCOS>(company, numericAccounts, accountWidth, 0, noCaptions);
    accounts_ = std::make_unique<QVObjPIACON>(company, numericAccounts, accountWidth, "", false);
    Construct();
    CodeField()->SetSearchObject(centres_.get());
    DescriptionField()->Disable();
    StatusBox()->Hide();
}

QVWTableRIPARTCC::~QVWTableRIPARTCC() = default;

QVObjRIPARTCC* QVWTableRIPARTCC::Keys() const { return static_cast<QVObjRIPARTCC*>(Record()); }

void QVWTableRIPARTCC::AddOwnControls() {
    byAccount_ = AddCheck({62, 2, 78, 3}, Text(19654), 1, ByAccountId);
    Place(new QVGroupFrame(this, QVCharRect(1, 4, 77, 15)));
    AddLabel({2, 5}, 19655);
    const std::string mask = accounts_->GetKeyMask(1);
    const float d = static_cast<float>(mask.size());
    account_ = AddField({8, 5}, d, mask, AccountId);
    account_->SetHelpText(Text(19656));
    account_->SetSearchObject(accounts_.get());
    Place(new QVLookupButton(this, QVCharRect(d + 9, 5, d + 10, 6), account_, account_, 1, 0));
    accountDescription_ = AddField({d + 13, 5}, 50, std::string(50, 'X'));
    accountDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(d + 64, 5, d + 65, 6), account_, accountDescription_, 0, 0));
    AddLabel({2, 7}, 19652);
    target_ = AddField({8, 7}, 6, "XXXXXX", TargetId);
    target_->SetHelpText(Text(19657));
    target_->SetSearchObject(centres_.get());
    Place(new QVLookupButton(this, QVCharRect(15, 7, 16, 8), target_, target_, 1, 0));
    targetDescription_ = AddField({19, 7}, 40, std::string(40, 'X'));
    targetDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(60, 7, 61, 8), target_, targetDescription_, 0, 0));
    AddLabel({64, 7}, 19658);
    percent_ = new QVNumberField(this, QVCharPoint(70, 7), 6, 6, 2);
    percent_->SetId(PercentId);
    percent_->SetHelpText(Text(19659));
    Place(percent_);
    add_ = new QVButtonAggiungi(this, QVCharRect(66, 10, 76, 12));
    Place(add_);
    remove_ = new QVButtonRimuovi(this, QVCharRect(66, 12, 76, 14));
    Place(remove_);
    Place(new QVFixedLabel(this, QVCharPoint(2, 8.5f), Text(19660)));
    list_ = new QVListBox(this, QVCharRect(2, 10, 65, 15), {}, false);
    list_->SetId(LinesId);
    Place(list_);
}

void QVWTableRIPARTCC::ResetOwnFields() {
    keyFound_ = false;
    targetValid_ = false;
    DescriptionField()->SetText("");
    byAccount_->Enable();
    byAccount_->SetValue(1);
    account_->Enable();
    account_->SetText(accounts_->NormalizeAccount(""));
    accountDescription_->SetText("");
    target_->SetText("");
    targetDescription_->SetText("");
    percent_->SetNumber(0);
    lines_.clear();
    list_->Clear();
}

void QVWTableRIPARTCC::EnableLineControls(bool on) {
    for (CView* control : {static_cast<CView*>(add_), static_cast<CView*>(remove_), static_cast<CView*>(target_),
                           static_cast<CView*>(percent_), static_cast<CView*>(SaveButton())}) {
        if (on)
            control->Enable();
        else
            control->Disable();
    }
}

void QVWTableRIPARTCC::FocusLineStart() {
    SetCurrentField(byAccount_->GetValue() ? static_cast<CView*>(account_) : static_cast<CView*>(target_));
    FocusCurrentField();
}

void QVWTableRIPARTCC::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        if (argument != -1) SourceExit(argument);
        return;
    case TargetId:
        if (argument != -1) TargetExit();
        return;
    case PercentId:
        PercentExit();
        return;
    case AccountId:
        AccountExit();
        return;
    case ByAccountId:
        ByAccountRule();
        return;
    case LinesId:
        if (argument == -1) {
            if (lines_.empty()) {
                ShowMessage(this, Text(19668).c_str(), nullptr, nullptr);
                SetCurrentField(target_);
            }
            return;
        }
        ShowSelectedLine();
        return;
    case QVButtonAggiungi::Command:
        if (argument != -1) AddLine();
        return;
    case QVButtonRimuovi::Command:
        if (argument != -1) RemoveLine();
        return;
    case QVButtonSalva::Command:
        SaveKey();
        return;
    case QVButtonCancella::Command:
        DeleteKey();
        return;
    case QVButtonNuovo::Command:
        CodeTableWindow::DoCommand(id, argument);
        if (!IsModified()) {
            CodeField()->SetText("");
            FocusCode();
        }
        return;
    case RecordOut:
        if (!keyFound_) return;
        CodeTableWindow::DoCommand(id, argument);
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableRIPARTCC::RefuseSource(int first, int second) {
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(first).c_str(), second ? Text(second).c_str() : nullptr, nullptr);
    DescriptionField()->SetText("");
    SetCurrentField(CodeField());
    EnableLineControls(false);
}

void QVWTableRIPARTCC::SourceExit(long) {
    // The key is read again every time the field is left: unsaved lines are dropped.
    const std::string source = CodeField()->GetText();
    ResetForm();
    CodeField()->SetText(source);
    if (IsBlank(source.c_str())) {
        EnableLineControls(false);
        return;
    }
    SetWindowCursor(this, 4);
    if (!centres_->FindByCode(source.c_str())) {
        RefuseSource(19664, 0);
        return;
    }
    if (centres_->RIPARTIB[0] != 'S') {
        RefuseSource(19662, 19663);
        return;
    }
    DescriptionField()->SetText(centres_->DESCRIZION);
    EnableLineControls(true);
    SetLastCode(source);
    LoadKey();
    SaveButton()->Enable();
    SetWindowCursor(this, 0);
}

void QVWTableRIPARTCC::LoadKey() {
    QVObjRIPARTCC* keys = Keys();
    const std::string source = CodeField()->GetText();
    if (!keys->BrowseRange(source.c_str(), source.c_str(), 0)) {
        SetModeText(StandardTexts[0].empty() ? GetMessageText(3) : StandardTexts[0]);
        SetTitleSuffix(Text(NewRowSuffix));
        DeleteButton()->Disable();
        return;
    }
    while (!keys->IsEOF()) {
        Line line;
        line.account = Trim(keys->SOTTOCONTO).empty() ? std::string() : keys->SOTTOCONTO;
        if (!line.account.empty() && accounts_->FindByCode(keys->SOTTOCONTO)) line.accountDescription = accounts_->DESCRIZION;
        line.target = keys->COD_CCTARG;
        if (centres_->FindByCode(keys->COD_CCTARG)) line.targetDescription = centres_->DESCRIZION;
        line.percent = QVCurrency::Round(keys->PERC_RIP, 2);
        byAccount_->SetValue(line.account.empty() ? 0 : 1);
        if (line.account.empty())
            account_->Disable();
        else
            account_->Enable();
        if (static_cast<int>(lines_.size()) < MaxLines) lines_.push_back(line);
        if (!keys->Fetch()) break;
    }
    byAccount_->Disable();
    ShowLines();
    SetModeText(StandardTexts[1].empty() ? GetMessageText(4) : StandardTexts[1]);
    SetTitleSuffix(Trim(source));
    DeleteButton()->Enable();
    SetModified(0);
    keyFound_ = true;
    FocusLineStart();
}

void QVWTableRIPARTCC::ShowLines() {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_) texts.push_back(line.Text());
    list_->SetItems(texts);
}

bool QVWTableRIPARTCC::TargetExit() {
    const std::string code = target_->GetText();
    if (IsBlank(code.c_str())) {
        targetValid_ = false;
        return false;
    }
    // Only a centre that is not apportionable itself is a valid target.
    const bool found = centres_->FindByCode(code.c_str());
    targetValid_ = found && centres_->RIPARTIB[0] == 'N';
    if (targetValid_) {
        targetDescription_->SetText(centres_->DESCRIZION);
        return true;
    }
    if (found) {
        ShowMessage(this, Text(19665).c_str(), Text(19666).c_str(), nullptr);
        percent_->SetNumber(0);
    } else {
        ShowMessage(this, "", Text(19667).c_str(), "");
    }
    targetDescription_->SetText("");
    SetCurrentField(target_);
    return false;
}

void QVWTableRIPARTCC::PercentExit() {
    if (percent_->GetNumber() <= 100) return;
    ShowMessage(this, Text(19669).c_str(), Text(19670).c_str(), nullptr);
    SetCurrentField(percent_);
}

bool QVWTableRIPARTCC::AccountExit() {
    const std::string typed = account_->GetText();
    if (accounts_->IsEmptyAccount(typed.c_str())) return true;
    account_->SetText(accounts_->NormalizeAccount(typed.c_str()));
    const std::string key = accounts_->AccountKey(account_->GetText().c_str());
    int refusal[2] = {0, 0};
    if (!accounts_->FindByCode(key.c_str()))
        refusal[0] = 19671;
    else if (accounts_->STATO[0] != 'S')
        refusal[0] = 19672;
    else if (accounts_->TIPO[0] != 'C' && accounts_->TIPO[0] != 'R')
        refusal[0] = 19673, refusal[1] = 19674;
    if (refusal[0] == 0) {
        accountDescription_->SetText(accounts_->DESCRIZION);
        return true;
    }
    if (refusal[1] != 0)
        ShowMessage(this, Text(refusal[0]).c_str(), Text(refusal[1]).c_str(), nullptr);
    else
        ShowMessage(this, "", Text(refusal[0]).c_str(), "");
    accountDescription_->SetText("");
    SetCurrentField(account_);
    FocusCurrentField();
    return false;
}

void QVWTableRIPARTCC::ByAccountRule() {
    if (byAccount_->GetValue()) {
        account_->Enable();
        SetCurrentField(account_);
    } else {
        account_->Disable();
        SetCurrentField(target_);
    }
    FocusCurrentField();
}

void QVWTableRIPARTCC::AfterLineChange() {
    SetModified(1);
    account_->SetText(accounts_->NormalizeAccount(""));
    accountDescription_->SetText("");
    target_->SetText("");
    targetDescription_->SetText("");
    percent_->SetNumber(0);
    targetValid_ = false;
    if (lines_.empty())
        byAccount_->Enable();
    else
        byAccount_->Disable();
    FocusLineStart();
    SetWindowCursor(this, 0);
}

void QVWTableRIPARTCC::AddLine() {
    if (!targetValid_) {
        Bell::Ring();
        FocusLineStart();
        return;
    }
    if (percent_->GetNumber() <= 0) {
        ShowMessage(this, Text(19675).c_str(), Text(19676).c_str(), nullptr);
        SetCurrentField(percent_);
        FocusCurrentField();
        return;
    }
    const bool byAccount = account_->IsEnabled();
    if (byAccount && accounts_->IsEmptyAccount(account_->GetText().c_str())) {
        ShowMessage(this, "", Text(19677).c_str(), "");
        SetCurrentField(account_);
        return;
    }
    // An account refused on leaving its field never becomes a line.
    if (byAccount && !AccountExit()) return;
    Line line;
    line.account = byAccount ? Cut(accounts_->AccountKey(account_->GetText().c_str()), 10) : std::string();
    line.accountDescription = Trim(accountDescription_->GetText());
    line.target = Cut(target_->GetText(), 6);
    line.targetDescription = Trim(targetDescription_->GetText());
    line.percent = QVCurrency::Round(percent_->GetNumber(), 2);
    auto same = [&line](const Line& other) {
        return Cut(other.account, 10) == Cut(line.account, 10) && Cut(other.target, 6) == line.target;
    };
    auto found = std::find_if(lines_.begin(), lines_.end(), same);
    if (found != lines_.end()) {
        *found = line;
    } else if (static_cast<int>(lines_.size()) >= MaxLines) {
        ShowMessage(this, Text(19684).c_str(), Text(19685).c_str(), nullptr);
    } else {
        lines_.push_back(line);
    }
    ShowLines();
    AfterLineChange();
}

void QVWTableRIPARTCC::RemoveLine() {
    const int selected = list_->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(lines_.size())) {
        Bell::Ring();
    } else {
        lines_.erase(lines_.begin() + selected);
        ShowLines();
    }
    AfterLineChange();
}

void QVWTableRIPARTCC::ShowSelectedLine() {
    const int selected = list_->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(lines_.size())) return;
    const Line& line = lines_[static_cast<size_t>(selected)];
    target_->SetText(line.target);
    TargetExit();
    account_->SetText(accounts_->NormalizeAccount(line.account.c_str()));
    accountDescription_->SetText(line.accountDescription);
    percent_->SetNumber(line.percent);
    if (account_->IsEnabled()) AccountExit();
    SetCurrentField(percent_);
    FocusCurrentField();
}

std::vector<std::pair<std::string, double>> QVWTableRIPARTCC::Totals() const {
    std::vector<std::pair<std::string, double>> totals;
    for (const Line& line : lines_) {
        const std::string account = Cut(line.account, 10);
        auto found = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == account; });
        if (found == totals.end())
            totals.emplace_back(account, line.percent);
        else
            found->second += line.percent;
    }
    if (totals.empty()) totals.emplace_back(std::string(10, ' '), 0.0);
    return totals;
}

void QVWTableRIPARTCC::SaveKey() {
    SetWindowCursor(this, 4);
    const std::string source = CodeField()->GetText();
    if (IsBlank(source.c_str())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(19678).c_str(), nullptr, nullptr);
        FocusCode();
        return;
    }
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    for (const auto& [account, total] : Totals()) {
        if (std::fabs(total - 100) <= TotalTolerance) continue;
        char line[256];
        SetWindowCursor(this, 0);
        if (byAccount_->GetValue()) {
            std::snprintf(line, sizeof line, Text(19680).c_str(), account.c_str(), total);
            ShowMessage(this, Text(19679).c_str(), line, Text(19681).c_str());
            SetCurrentField(account_);
        } else {
            std::snprintf(line, sizeof line, Text(19683).c_str(), total);
            ShowMessage(this, Text(19682).c_str(), line, Text(19681).c_str());
            SetCurrentField(target_);
        }
        FocusCurrentField();
        return;
    }
    if (!WriteKey(source)) {
        SetWindowCursor(this, 0);
        return;
    }
    HookSaveObject(Keys(), SaveHook);
    ResetForm();
    CodeField()->SetText("");
    FocusCode();
    SetWindowCursor(this, 0);
}

// Every row of the key replaced by the lines, in one transaction: rolled back, with the form as it
// is, when a write fails (the database layer has shown its message).
bool QVWTableRIPARTCC::WriteKey(const std::string& source) {
    QVObjRIPARTCC* keys = Keys();
    TransactionScope scope(keys->GetConnection());
    bool written = keys->DeleteByCentre(source.c_str());
    ApplicationState& state = ApplicationState::Current();
    for (size_t i = 0; written && i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        keys->ClearRecord();
        std::snprintf(keys->COD_CC, sizeof keys->COD_CC, "%s", source.c_str());
        std::snprintf(keys->UTENTE, sizeof keys->UTENTE, "%s", state.UserCode().c_str());
        std::snprintf(keys->ULT_AGG, sizeof keys->ULT_AGG, "%s", state.Today().c_str());
        std::snprintf(keys->SOTTOCONTO, sizeof keys->SOTTOCONTO, "%s", line.account.c_str());
        std::snprintf(keys->COD_CCTARG, sizeof keys->COD_CCTARG, "%s", line.target.c_str());
        keys->PERC_RIP = line.percent;
        written = keys->Append(false);
    }
    if (written) written = scope.Commit();
    if (!written) scope.Rollback();
    return written;
}

void QVWTableRIPARTCC::DeleteKey() {
    if (!keyFound_) {
        Bell::Ring();
        return;
    }
    SetWindowCursor(this, 4);
    if (!AskConfirmation(this, (StandardTexts[4].empty() ? GetMessageText(7) : StandardTexts[4]).c_str())) {
        SetCurrentField(DeleteButton());
        SetWindowCursor(this, 0);
        return;
    }
    QVObjRIPARTCC* keys = Keys();
    TransactionScope scope(keys->GetConnection());
    if (!keys->DeleteByCentre(CodeField()->GetText().c_str()) || !scope.Commit()) {
        scope.Rollback();
        SetWindowCursor(this, 0);
        return;
    }
    HookDeleteObject(keys, SaveHook);
    ResetForm();
    CodeField()->SetText("");
    FocusCode();
    SetWindowCursor(this, 0);
}
