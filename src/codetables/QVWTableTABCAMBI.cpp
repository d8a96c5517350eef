#include "QVWTableTABCAMBI.h"

#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVDisplayApplication.h"
#include "tables/QVObjTABCAMBI.h"
#include "vat/QVObjTABVALUT.h"

#include <cstring>

namespace {

constexpr long EuroOptionCode = 50000;
constexpr int BlankCurrencyMessage = 10208;
constexpr int UnknownCurrencyMessage = 10209;
constexpr int NewRowSuffix = 10210;
constexpr int BlankDateMessage = 10211;
constexpr int BadDateMessage = 10212;
constexpr int MissingValueMessages[2] = {10213, 10214};
constexpr int FixedRateMessages[2] = {10215, 10216};
constexpr int EuroRateHelp = 10217;
constexpr int NationalRateHelp = 10218;
constexpr int FiveDecimalsHelp = 10207;

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "VALUTA";
    // The description shown is the currency's, not a column of the rates.
    d.descriptionColumn = "DESCRIZION";
    d.titleMessage = 10200;
    d.tabMessage = 10201;
    d.newSuffixMessage = NewRowSuffix;
    d.blankCodeMessage = BlankCurrencyMessage;
    d.window = {0, 4, 79, 19};
    d.codeLabelMessage = 10202;
    d.codeLabel = {3, 4};
    d.codeField = {11, 4};
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.codeHelpMessage = 10203;
    d.codeLookup = {15, 4, 16, 5};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {19, 4};
    d.descriptionWidth = 20;
    d.descriptionLookup = {40, 4, 41, 5};
    d.statusBox = {63, 7, 73, 8};
    d.buttonRow = 11;
    d.hookCode = 43;
    d.lastCodeStopsLookUp = false;
    d.titleShowsFoundCode = false;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

bool EuroOption() { return ApplicationState::Current().ApplicationOptions().Flag(EuroOptionCode); }

bool BeforeChangeover(const std::string& date) {
    return std::strncmp(date.c_str(), QVCurrency::Application().ChangeoverDate(), 8) < 0;
}

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

}  // namespace

QVWTableTABCAMBI::QVWTableTABCAMBI()
    : CodeTableWindow(WindowDeclaration(), new QVObjTABCAMBI(ApplicationState::Current().CommonConnection())) {
    Construct();
    Rates()->SetDirectLookup(1);
    CodeField()->SetSearchObject(Rates()->Currencies());
    DescriptionField()->Disable();
}

QVObjTABCAMBI* QVWTableTABCAMBI::Rates() const { return static_cast<QVObjTABCAMBI*>(Record()); }

const char* QVWTableTABCAMBI::RateColumn(const std::string& date) {
    return EuroOption() && !BeforeChangeover(date) ? "ECAMBIO" : "CAMBIO";
}

void QVWTableTABCAMBI::AddOwnControls() {
    AddLabel({45, 4}, 10204);
    date_ = new QVDateField(this, QVCharPoint(58, 4), 10, true);
    date_->SetId(DateFieldId);
    date_->SetHelpText(Text(10205));
    Place(date_);
    date_->SetDate(ApplicationState::Current().Today());
    AddLabel({3, 7}, 10206);
    // The decimals follow today's date once; later only the help text follows the date field.
    const bool euro = std::strcmp(RateColumn(ApplicationState::Current().Today()), "ECAMBIO") == 0;
    rate_ = new QVAmountField(this, QVCharPoint(16, 7), 0, 12, euro ? 6 : 5);
    rate_->SetHelpText(Text(euro ? EuroRateHelp : FiveDecimalsHelp));
    Place(rate_);
}

void QVWTableTABCAMBI::ShowOwnFields() {
    QVObjTABCAMBI* rates = Rates();
    DescriptionField()->SetText(rates->CurrencyDescription());
    rate_->SetNumber(std::strcmp(RateColumn(rates->DATACAMBIO), "ECAMBIO") == 0 ? rates->ECAMBIO : rates->CAMBIO);
}

bool QVWTableTABCAMBI::StoreOwnFields() {
    QVObjTABCAMBI* rates = Rates();
    const std::string date = date_->GetDate();
    std::snprintf(rates->DATACAMBIO, sizeof rates->DATACAMBIO, "%s", date.c_str());
    rates->CAMBIO = rate_->GetNumber();
    if (std::strcmp(RateColumn(date), "ECAMBIO") == 0) {
        rates->ECAMBIO = rates->CAMBIO;
        rates->CAMBIO = 0;
    }
    return true;
}

void QVWTableTABCAMBI::ResetOwnFields() {
    const std::string& today = ApplicationState::Current().Today();
    date_->SetDate(today);
    Rates()->SetRateDate(today.c_str());
    rate_->SetNumber(0);
    lastCurrency_.clear();
    lastDate_.clear();
}

void QVWTableTABCAMBI::FocusField(QVTextField* field) {
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWTableTABCAMBI::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        CurrencyExit(argument);
        return;
    case DateFieldId:
        DateExit(argument);
        return;
    case QVButtonSalva::Command:
        SaveRate();
        return;
    case QVButtonCancella::Command:
        // The row shown is found again under the date of its key check, whatever a refused date
        // exit left in the record since.
        if (IsModifyMode()) Rates()->SetRateDate(lastDate_.c_str());
        CodeTableWindow::DoCommand(id, argument);
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

bool QVWTableTABCAMBI::CurrencyExit(long argument) {
    QVObjTABCAMBI* rates = Rates();
    rates->SetDirectLookup(1);
    const std::string currency = CodeField()->GetText();
    if (IsBlank(currency.c_str())) {
        ShowMessage(this, "", Text(BlankCurrencyMessage).c_str(), "");
        SetCurrentField(CodeField());
        return false;
    }
    SetWindowCursor(this, 4);
    QVObjTABVALUT* currencies = rates->Currencies();
    if (!currencies->FindByCode(currency.c_str()) || currencies->IsEOF()) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(UnknownCurrencyMessage).c_str(), "");
        rates->SetRateDate(" ");
        SetCurrentField(CodeField());
        return false;
    }
    DescriptionField()->SetText(currencies->DESCRIZION);
    const bool dateBlank = date_->IsBlank() != 0;
    const std::string date = dateBlank ? " " : date_->GetDate();
    rates->SetRateDate(date.c_str());
    if (dateBlank) {
        SetWindowCursor(this, 0);
        return true;
    }
    RateCheck(argument);
    SaveButton()->Enable();
    lastCurrency_ = currency;
    lastDate_ = date;
    SetWindowCursor(this, 0);
    return true;
}

bool QVWTableTABCAMBI::DateExit(long argument) {
    QVObjTABCAMBI* rates = Rates();
    SetWindowCursor(this, 4);
    rates->SetDirectLookup(1);
    int refused = date_->IsBlank() ? BlankDateMessage : (date_->Validate() ? 0 : BadDateMessage);
    if (refused != 0) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(refused).c_str(), "");
        rates->SetRateDate(" ");
        SetCurrentField(date_);
        return false;
    }
    const std::string date = date_->GetDate();
    rates->SetRateDate(date.c_str());
    if (IsBlank(CodeField()->GetText().c_str())) {
        SetWindowCursor(this, 0);
        return true;
    }
    if (EuroOption()) rate_->SetHelpText(Text(BeforeChangeover(date) ? NationalRateHelp : EuroRateHelp));
    RateCheck(argument);
    SaveButton()->Enable();
    lastDate_ = date;
    SetWindowCursor(this, 0);
    return true;
}

// The row of the key: shown and locked with its stored rate, or a new row (the typed rate kept only
// for the save's own check).
void QVWTableTABCAMBI::RateCheck(long argument) {
    QVObjTABCAMBI* rates = Rates();
    const std::string currency = CodeField()->GetText();
    const std::string date = rates->RateDate();
    SetLastCode(currency);
    if (rates->FindByCode(currency.c_str())) {
        ShowFoundRow();
        const char* d = rates->DATACAMBIO;
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%s %2.2s/%2.2s/%4.4s", rates->VALUTA, d + 6, d + 4, d);
        SetTitleSuffix(suffix);
        return;
    }
    const bool shownStatus = StatusBox()->GetValue() != 0;
    ShowNotFound();
    // The cleared record starts without the key's date and with the table's own look-ups.
    rates->SetRateDate(date.c_str());
    rates->SetDirectLookup(1);
    StatusBox()->SetValue(shownStatus ? 1 : 0);
    SetTitleSuffix(Text(NewRowSuffix) + " " + currency);
    if (argument != SaveLookUp) rate_->SetNumber(0);
}

void QVWTableTABCAMBI::SaveRate() {
    const std::string currency = CodeField()->GetText();
    if (IsBlank(currency.c_str()) || date_->IsBlank() || rate_->GetNumber() == 0) {
        ShowMessage(this, Text(MissingValueMessages[0]).c_str(), Text(MissingValueMessages[1]).c_str(), "");
        SaveButton()->Disable();
        DeleteButton()->Disable();
        FocusField(CodeField());
        return;
    }
    const std::string date = date_->GetDate();
    if (EuroOption() && !BeforeChangeover(date) && QVCurrency::Application().IsKnownCurrency(currency.c_str())) {
        ShowMessage(this, "", Text(FixedRateMessages[0]).c_str(), Text(FixedRateMessages[1]).c_str());
        FocusField(CodeField());
        return;
    }
    SetWindowCursor(this, 4);
    if (currency != lastCurrency_ || date != lastDate_) {
        // A key check that stops (unknown currency, impossible date) stops the save: its message
        // stands and its field is current.
        if (!CurrencyExit(SaveLookUp) || !DateExit(SaveLookUp)) {
            SetWindowCursor(this, 0);
            FocusCurrentField();
            return;
        }
    }
    // The shown row is found again under the date of its last key check.
    Rates()->SetRateDate(lastDate_.c_str());
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}
