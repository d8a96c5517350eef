#include "QVWTableSPMASTRI.h"

#include "RecordColumns.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "coretables/QVObjSPMASTRI.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace {

constexpr const char* TypeLetters = "NAPCROD";
constexpr const char* ZeroCode = "  0";

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 16050;
    d.tabMessage = 16051;
    d.newSuffixMessage = 16062;
    d.blankCodeMessage = 16063;
    d.codeHelpMessage = 16052;
    d.descriptionHelpMessage = 16053;
    d.codeLabel = {3, 3};
    d.codeField = {16, 3};
    d.codeWidth = 3;
    d.codeMask = "999";
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionLabel = {3, 5};
    d.descriptionField = {16, 5};
    d.descriptionWidth = 40;
    d.descriptionLookup = {57, 5, 58, 6};
    d.statusBox = {48, 10, 58, 11};
    d.hookCode = 66;
    return d;
}

int TypeEntry(const std::string& letter) {
    if (letter.empty() || letter[0] == 'N') return 0;
    const char* found = std::char_traits<char>::find(TypeLetters + 1, 6, letter[0]);
    return found ? static_cast<int>(found - TypeLetters) : 0;
}

bool CarriesCashBank(int entry) { return entry == 1 || entry == 2; }

}  // namespace

QVWTableSPMASTRI::QVWTableSPMASTRI()
    : CodeTableWindow(WindowDeclaration(), new QVObjSPMASTRI(ApplicationState::Current().CompanyConnection())) {
    Construct();
}

std::string QVWTableSPMASTRI::NormalisedCode(const std::string& text) {
    size_t at = text.find_first_not_of(' ');
    long number = 0;
    for (size_t i = at; i != std::string::npos && i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        number = number * 10 + (text[i] - '0');
        if (number > 999) break;
    }
    if (number == 0) return ZeroCode;
    char code[16];
    std::snprintf(code, sizeof code, "%.3ld", number % 1000);
    return code;
}

void QVWTableSPMASTRI::AddOwnControls() {
    AddLabel({3, 7}, 16054);
    std::vector<std::string> entries;
    for (int n = 16055; n <= 16061; ++n) entries.emplace_back(GetMessageText(static_cast<unsigned short>(n)));
    types_ = AddList({16, 7, 39, 15}, entries, TypeListId);
    cashBank_ = AddCheck({8, 10, 38, 11}, "Tipo cassa/banca (flussi di cassa)", 0);
}

void QVWTableSPMASTRI::NormaliseCodeField() { CodeField()->SetText(NormalisedCode(CodeField()->GetText())); }

void QVWTableSPMASTRI::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        if (argument == -1) return;
        NormaliseCodeField();
        CodeTableWindow::DoCommand(id, argument);
        if (CodeText() == ZeroCode) SaveButton()->Disable();
        return;
    case 20009:
        NormaliseCodeField();
        CodeTableWindow::DoCommand(id, argument);
        return;
    case TypeListId:
        FollowType();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

bool QVWTableSPMASTRI::IsBlankCode(const std::string& code) const { return NormalisedCode(code) == ZeroCode; }

void QVWTableSPMASTRI::FollowType() {
    bool carries = CarriesCashBank(types_->GetSelected());
    if (carries && !cashBank_->IsEnabled()) {
        cashBank_->Enable();
        cashBank_->SetValue(0);
    } else if (!carries && cashBank_->IsEnabled()) {
        cashBank_->SetValue(0);
        cashBank_->Disable();
    }
}

void QVWTableSPMASTRI::ShowOwnFields() {
    int entry = TypeEntry(RecordColumns::Get(Record(), "TIPO"));
    types_->SetSelected(entry);
    cashBank_->SetValue(0);
    if (CarriesCashBank(entry)) {
        cashBank_->Enable();
        cashBank_->SetValue(RecordColumns::Get(Record(), "MONETA_SN").substr(0, 1) == "S" ? 1 : 0);
    } else {
        cashBank_->Disable();
    }
}

bool QVWTableSPMASTRI::StoreOwnFields() {
    int entry = types_->GetSelected();
    char letter[2] = {entry >= 0 && entry < 7 ? TypeLetters[entry] : 'N', '\0'};
    RecordColumns::Put(Record(), "TIPO", letter);
    RecordColumns::Put(Record(), "MONETA_SN", cashBank_->IsEnabled() && cashBank_->GetValue() ? "S" : "N");
    return true;
}

void QVWTableSPMASTRI::ResetOwnFields() {
    types_->SetSelected(0);
    cashBank_->SetValue(0);
    cashBank_->Disable();
    // No number was looked up: the code of no number stops the look-up as a repeated one.
    SetLastCode(ZeroCode);
}

bool QVWTableSPMASTRI::CanDelete(const std::string& code) {
    if (static_cast<QVObjSPMASTRI*>(Record())->HasNoAccounts(code.c_str())) return true;
    SetWindowCursor(this, 0);
    ShowMessage(this, GetMessageText(16064), GetMessageText(16065), GetMessageText(16066));
    return false;
}
