#include "QVWTableSTATIEST.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjSTATIEST.h"
#include "vat/QVObjTABVALUT.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ZeroCodeMessage = 10161;

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "DENOMINAZI";
    d.titleMessage = 10150;
    d.tabMessage = 10151;
    d.newSuffixMessage = 10162;
    d.blankCodeMessage = 10163;
    d.window = {0, 2, 79, 18};
    d.codeLabel = {2, 3};
    d.codeField = {17, 3};
    d.codeWidth = 3;
    d.numericCodeDigits = 3;
    d.codeHelpMessage = 10152;
    d.codeLookup = {21, 3, 22, 4};
    d.descriptionLabelMessage = 10153;
    d.descriptionLabel = {2, 5};
    d.descriptionField = {17, 5};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 10154;
    d.descriptionLookup = {68, 5, 69, 6};
    d.statusBox = {62, 9, 70, 10};
    d.buttonRow = 12;
    d.hookCode = 93;
    d.deleteVetoCode = 462;
    return d;
}

}  // namespace

QVWTableSTATIEST::QVWTableSTATIEST()
    : CodeTableWindow(WindowDeclaration(), new QVObjSTATIEST(ApplicationState::Current().CommonConnection())) {
    Construct();
}

std::string QVWTableSTATIEST::IsoNumber(const std::string& text) {
    double value = std::strtod(text.c_str(), nullptr);
    int number = std::isfinite(value) && value > 0 && value < 1000 ? static_cast<int>(value) : 0;
    char code[16];
    std::snprintf(code, sizeof code, "%03i", number);
    return code;
}

void QVWTableSTATIEST::AddOwnControls() {
    AddLabel({24, 3}, 10173);
    QVTextField* isoLetters = AddField({50, 3}, 3, "XXX");
    isoLetters->SetHelpText(GetMessageText(10172));
    Bind(FieldBinding::Text(isoLetters, "CODISO"));
    AddLabel({56, 3}, 10174);
    isoNumber_ = AddField({74, 3}, 3, "999", IsoNumberFieldId);
    isoNumber_->SetHelpText(GetMessageText(10170));
    Bind(FieldBinding::Text(isoNumber_, "CODISON"));
    AddLabel({2, 7}, 10155);
    currencies_ = AddList({16, 7, 42, 14}, {});
    FillCurrencies();
    Bind(FieldBinding::List(currencies_, "VALUTA", codes_));
    AddLabel({43, 7}, 10157);
    QVTextField* nationality = AddField({57, 7}, 10, std::string(10, 'X'));
    nationality->SetHelpText(GetMessageText(10158));
    Bind(FieldBinding::Text(nationality, "NAZIONALIT"));
    AddLabel({2, 9}, 10159);
    QVTextField* intrastat = AddField({17, 9}, 2, "XX");
    intrastat->SetHelpText(GetMessageText(10160));
    Bind(FieldBinding::Text(intrastat, "STATOINTRA"));
    Bind(FieldBinding::Check(AddCheck({25, 9, 34, 10}, GetMessageText(10164), 1), "STATOCEE"));
}

// The currencies of the common database, read once: entry 0 is no currency.
void QVWTableSTATIEST::FillCurrencies() {
    currencies_->AddItem(GetMessageText(10156));
    codes_.push_back("   ");
    QVObjTABVALUT* currencies = static_cast<QVObjSTATIEST*>(Record())->Currencies();
    QVDbase* connection = currencies->GetConnection();
    std::string low = connection->LowValue(3);
    std::string high = connection->HighValue(3);
    if (!currencies->BrowseRange(low.c_str(), high.c_str(), 1)) return;
    while (!currencies->IsEOF()) {
        char entry[64];
        std::snprintf(entry, sizeof entry, "%3s  %s", currencies->CODICE, currencies->DESCRIZION);
        currencies_->AddItem(entry);
        codes_.emplace_back(currencies->CODICE);
        currencies->Fetch();
    }
}

void QVWTableSTATIEST::DoCommand(int id, long argument) {
    if (id == IsoNumberFieldId) {
        isoNumber_->SetText(IsoNumber(isoNumber_->GetText()));
        return;
    }
    if (id == CodeFieldId && argument != -1 && IsBlankCode(CodeText())) {
        ShowMessage(this, "", GetMessageText(ZeroCodeMessage), "");
        SaveButton()->Disable();
        DeleteButton()->Disable();
        SetCurrentField(CodeField());
        FocusCurrentField();
        return;
    }
    CodeTableWindow::DoCommand(id, argument);
}
