#include "QVWTableTABTELIS.h"

#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "articles/QVObjTABRILIS.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVLookupButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABTELIS.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjCount.h"

#include <cstdio>

namespace {

constexpr int TitleMessage = 10950;
constexpr int TabMessage = 10951;
constexpr int CodeHelp = 10952;
constexpr int DescriptionHelp = 10953;
constexpr int FollowingLabel = 10954;
constexpr int FollowingHelp = 10955;
constexpr int CurrencyLabel = 10956;
constexpr int CurrencyHelp = 10957;
constexpr int FirstDateLabel = 10958;
constexpr int FirstDateHelp = 10959;
constexpr int LastDateLabel = 10960;
constexpr int LastDateHelp = 10961;
constexpr int KindLabel = 10962;
constexpr int PurchaseCaption = 10963;
constexpr int SalesCaption = 10964;
constexpr int VatInclusiveCaption = 10965;
constexpr int StoredFollowingInactive = 10966;
constexpr int NewSuffix = 10967;
constexpr int FollowingInactive = 10968;
constexpr int FollowingItself[2] = {10969, 10970};
constexpr int UnknownFollowing = 10971;
constexpr int UnknownCurrency = 10972;
constexpr int BadFirstDate = 10973;
constexpr int BadLastDate = 10974;
constexpr int BlankCode = 10975;
constexpr int ReversedValidity[2] = {10978, 10979};
constexpr int RowsGoToo[2] = {10980, 10981};
constexpr int BandsCaption = 10982;
constexpr int DiscountsCaption = 10983;
constexpr int SinglePriceRows[2] = {11626, 11627};
constexpr int BandPriceRows[2] = {11628, 11627};
// The price rows of the list could not be counted: nothing is deleted.
constexpr int RowsNotCounted[2] = {64710, 64711};

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

template <size_t N>
void Put(char (&column)[N], const std::string& value) {
    std::snprintf(column, N, "%.*s", static_cast<int>(N - 1), value.c_str());
}

// A stored date as the date field takes it: blank when empty or eight blanks.
std::string ShownDate(const char* stored) { return IsBlank(stored) ? std::string() : std::string(stored); }

}  // namespace

QVWTableTABTELIS::QVWTableTABTELIS()
    : RowFormWindow(QVCharRect(0, 1, 79, 24)) {
    SetWindowCursor(this, 4);
    baseTitle_ = Text(TitleMessage).substr(0, 63);
    ApplicationState& state = ApplicationState::Current();
    lists_ = std::make_unique<QVObjTABTELIS>(state.CompanyConnection(), "");
    followingLists_ = std::make_unique<QVObjTABTELIS>(state.CompanyConnection(), "");
    currencies_ = std::make_unique<QVObjTABVALUT>(state.CommonConnection());
    prices_ = std::make_unique<QVObjTABRILIS>(state.CompanyConnection(), state.CommonConnection(), "A", 30);
    euroSwitch_ = EuroPrint;
    euroMode_ = state.Currency().EuroMode();
    AddTab(Text(TabMessage));
    BuildControls();
    ResetForm();
    AttachPagePanel(0, code_);
    SetCurrentField(code_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWTableTABTELIS::~QVWTableTABTELIS() = default;

QVTextField* QVWTableTABTELIS::AddField(float column, float row, float width, const std::string& mask, int id,
                                        int help) {
    auto* field = new QVTextField(this, QVCharPoint(column, row), width, mask);
    AddToPage(0, field);
    if (help != 0) field->SetHelpText(Text(help));
    if (id != 0) field->SetId(id);
    return field;
}

void QVWTableTABTELIS::AddLabel(float column, float row, const std::string& text) {
    AddToPage(0, new QVLabel(this, QVCharPoint(column, row), text));
}

void QVWTableTABTELIS::AddLookup(float left, float row, QVTextField* field, QVTextField* source, int key,
                                 short enabled) {
    AddToPage(0, new QVLookupButton(this, QVCharRect(left, row, left + 1, row + 1), field, source, key, enabled));
}

void QVWTableTABTELIS::BuildControls() {
    AddLabel(3, 2, Text(1));
    code_ = AddField(16, 2, 5, "XXXXX", CodeFieldId, CodeHelp);
    code_->SetSearchObject(lists_.get());
    AddLookup(22, 2, code_, code_, 1, 0);
    AddLabel(3, 4, Text(2));
    description_ = AddField(16, 4, 40, std::string(40, 'X'), 0, DescriptionHelp);
    AddLookup(57, 4, code_, description_, 0, 0);
    AddLabel(3, 6, Text(FollowingLabel));
    following_ = AddField(16, 6, 5, "XXXXX", FollowingId, FollowingHelp);
    following_->SetSearchObject(followingLists_.get());
    AddLookup(22, 6, following_, following_, 1, 0);
    followingDescription_ = AddField(27, 6, 40, std::string(40, 'X'), 0, 0);
    followingDescription_->Disable();
    AddLookup(68, 6, following_, followingDescription_, 0, 1);
    AddLabel(3, 8, Text(CurrencyLabel));
    currency_ = AddField(16, 8, 3, "XXX", CurrencyId, CurrencyHelp);
    currency_->SetSearchObject(currencies_.get());
    AddLookup(20, 8, currency_, currency_, 1, 0);
    currencyDescription_ = AddField(27, 8, 20, std::string(20, 'X'), 0, 0);
    currencyDescription_->Disable();
    AddLookup(48, 8, currency_, currencyDescription_, 0, 1);
    AddLabel(3, 10, Text(FirstDateLabel));
    firstDate_ = new QVDateField(this, QVCharPoint(26, 10), 10, true);
    firstDate_->SetDate(ApplicationState::Current().Today());
    AddToPage(0, firstDate_);
    firstDate_->SetHelpText(Text(FirstDateHelp));
    firstDate_->SetId(FirstDateId);
    AddLabel(41, 10, Text(LastDateLabel));
    lastDate_ = new QVDateField(this, QVCharPoint(62, 10), 10, true);
    AddToPage(0, lastDate_);
    lastDate_->SetHelpText(Text(LastDateHelp));
    lastDate_->SetId(LastDateId);
    AddLabel(3, 12, Text(KindLabel));
    AddToPage(0, new QVGroupFrame(this, QVCharRect(3, 13, 16, 17)));
    purchase_ = new QVRadioButton(this, QVCharRect(4, 14, 14, 15), Text(PurchaseCaption), 1);
    purchase_->SetId(PurchaseId);
    sales_ = new QVRadioButton(this, QVCharRect(4, 15, 15, 16), Text(SalesCaption), 0);
    sales_->SetId(SalesId);
    AddToPage(0, purchase_);
    AddToPage(0, sales_);
    vatInclusive_ = new QVCheckBox(this, QVCharRect(35, 14, 62, 15), Text(VatInclusiveCaption), 0);
    AddToPage(0, vatInclusive_);
    status_ = new QVCheckBox(this, QVCharRect(35, 15, 52, 16), StandardText(5), 1);
    AddToPage(0, status_);
    bands_ = new QVCheckBox(this, QVCharRect(35, 16, 65, 17), Text(BandsCaption), 0);
    bands_->SetId(BandsId);
    AddToPage(0, bands_);
    discounts_ = new QVCheckBox(this, QVCharRect(35, 17, 55, 18), Text(DiscountsCaption), 0);
    discounts_->SetId(DiscountsId);
    AddToPage(0, discounts_);
    BuildButtonRow(19, code_);
}

void QVWTableTABTELIS::ShowKind(const char* kind) {
    const bool purchase = kind[0] == 'A';
    purchase_->SetValue(purchase ? 1 : 0);
    sales_->SetValue(purchase ? 0 : 1);
}

void QVWTableTABTELIS::ResetForm() {
    QVWindow::ResetForm();
    DeleteButton()->Disable();
    SaveButton()->Disable();
    editing_ = false;
    SetModeText(StandardText(3));
    SetTitle(baseTitle_ + Text(NewSuffix));
    QVObjTABTELIS& row = *lists_;
    row.ClearRecord();
    code_->SetText(row.CODICE);
    description_->SetText(row.DESCRIZION);
    following_->SetText(row.LISTINSUCC);
    followingDescription_->SetText("");
    ShowKind(row.TIPO);
    Put(row.TIPO, purchase_->GetValue() ? "A" : "V");
    currencyDescription_->SetText("");
    if (euroSwitch_ && euroMode_) {
        const std::string base = ApplicationState::Current().Currency().BaseCode();
        currency_->SetText(base);
        if (currencies_->FindByCode(base.c_str())) currencyDescription_->SetText(currencies_->DESCRIZION);
    } else {
        currency_->SetText(row.VALUTA);
    }
    firstDate_->SetDate(ApplicationState::Current().Today());
    lastDate_->SetDate(ShownDate(row.DATAFIVALI));
    vatInclusive_->SetValue(row.LORDOIVA[0] == 'S' ? 1 : 0);
    status_->SetValue(row.STATO[0] == 'S' ? 1 : 0);
    lastCode_.clear();
    bands_->SetValue(0);
    discounts_->SetValue(0);
    focusMoved_ = false;
}

void QVWTableTABTELIS::MoveFocusBack(QVTextField* field, QVTextField* description) {
    SetCurrentField(field);
    focusMoved_ = true;
    description->SetText("");
}

void QVWTableTABTELIS::EnableSaveUnlessMoved() {
    if (focusMoved_)
        SaveButton()->Disable();
    else
        SaveButton()->Enable();
}

void QVWTableTABTELIS::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        CodeExit(argument);
        return;
    case FollowingId:
        FollowingCheck();
        return;
    case CurrencyId:
        CurrencyCheck();
        return;
    case FirstDateId:
        DateCheck(firstDate_, BadFirstDate);
        return;
    case LastDateId:
        DateCheck(lastDate_, BadLastDate);
        return;
    case PurchaseId:
        purchase_->SetValue(1);
        if (sales_->GetValue()) sales_->SetValue(0);
        return;
    case SalesId:
        sales_->SetValue(1);
        if (purchase_->GetValue()) purchase_->SetValue(0);
        return;
    case BandsId:
        BandsSwitched();
        return;
    case DiscountsId:
        if (discounts_->GetValue() && bands_->GetValue()) bands_->SetValue(0);
        return;
    default:
        RowFormWindow::DoCommand(id, argument);
    }
}

void QVWTableTABTELIS::CodeExit(long argument) {
    if (argument == -1) return;
    const std::string code = code_->GetText();
    if (code == lastCode_) return;
    lastCode_ = code;
    SetWindowCursor(this, 4);
    focusMoved_ = false;
    if (lists_->FindByCode(code.c_str())) {
        ShowFoundRow();
    } else {
        // The row shown before is not this row: the next save starts from the cleared record.
        lists_->ClearRecord();
        SetModeText(StandardText(3));
        SetTitle(baseTitle_ + Text(NewSuffix));
        DeleteButton()->Disable();
        editing_ = false;
    }
    if (IsBlank(code.c_str()) || focusMoved_) {
        SaveButton()->Disable();
    } else {
        lastCode_ = code;
        SaveButton()->Enable();
    }
    SetWindowCursor(this, 0);
}

void QVWTableTABTELIS::ShowFoundRow() {
    KeepShownRow(lists_.get(), code_->GetText());
    lists_->Lock();
    const QVObjTABTELIS& row = *lists_;
    description_->SetText(row.DESCRIZION);
    following_->SetText(row.LISTINSUCC);
    followingDescription_->SetText("");
    if (followingLists_->FindByCode(following_->GetText().c_str())) {
        if (followingLists_->STATO[0] == 'S') {
            followingDescription_->SetText(followingLists_->DESCRIZION);
        } else {
            ShowMessage(this, "", Text(StoredFollowingInactive).c_str(), "");
            MoveFocusBack(following_, followingDescription_);
        }
    }
    firstDate_->SetDate(ShownDate(row.DATAINVALI));
    lastDate_->SetDate(ShownDate(row.DATAFIVALI));
    currency_->SetText(row.VALUTA);
    currencyDescription_->SetText("");
    if (currencies_->FindByCode(currency_->GetText().c_str())) currencyDescription_->SetText(currencies_->DESCRIZION);
    ShowKind(row.TIPO);
    vatInclusive_->SetValue(row.LORDOIVA[0] == 'S' ? 1 : 0);
    status_->SetValue(row.STATO[0] == 'S' ? 1 : 0);
    bands_->SetValue(row.LIFASCE_SN[0] == 'S' ? 1 : 0);
    discounts_->SetValue(row.SCONTI_SN[0] == 'S' ? 1 : 0);
    SetModeText(StandardText(4));
    SetTitle(baseTitle_ + Trimmed(row.CODICE));
    DeleteButton()->Enable();
    SetModified(0);
    editing_ = true;
}

void QVWTableTABTELIS::FollowingCheck() {
    SetWindowCursor(this, 4);
    focusMoved_ = false;
    const std::string text = following_->GetText();
    if (IsBlank(text.c_str())) {
        followingDescription_->SetText("");
    } else {
        int first = 0;
        int second = 0;
        if (!followingLists_->FindByCode(text.c_str()))
            second = UnknownFollowing;
        else if (text == code_->GetText())
            first = FollowingItself[0], second = FollowingItself[1];
        else if (followingLists_->STATO[0] != 'S')
            second = FollowingInactive;
        if (second == 0) {
            followingDescription_->SetText(followingLists_->DESCRIZION);
        } else {
            ShowMessage(this, first != 0 ? Text(first).c_str() : "", Text(second).c_str(), "");
            MoveFocusBack(following_, followingDescription_);
        }
    }
    EnableSaveUnlessMoved();
    SetWindowCursor(this, 0);
}

void QVWTableTABTELIS::CurrencyCheck() {
    SetWindowCursor(this, 4);
    focusMoved_ = false;
    const std::string text = currency_->GetText();
    if (IsBlank(text.c_str())) {
        currencyDescription_->SetText("");
    } else if (currencies_->FindByCode(text.c_str())) {
        currencyDescription_->SetText(currencies_->DESCRIZION);
    } else {
        ShowMessage(this, "", Text(UnknownCurrency).c_str(), "");
        MoveFocusBack(currency_, currencyDescription_);
    }
    EnableSaveUnlessMoved();
    SetWindowCursor(this, 0);
}

void QVWTableTABTELIS::DateCheck(QVDateField* field, int message) {
    if (field->Validate()) return;
    ShowMessage(this, "", Text(message).c_str(), "");
    SetCurrentField(field);
}

// The band box after the user switched it: against the price rows of a stored list.
void QVWTableTABTELIS::BandsSwitched() {
    const std::string code = code_->GetText();
    if (IsBlank(code.c_str())) return;
    const bool on = bands_->GetValue() != 0;
    if (on && discounts_->GetValue()) discounts_->SetValue(0);
    if (!editing_) return;
    SetWindowCursor(this, 4);
    const bool rowsAgainst = prices_->BrowseRange(code.c_str(), "", on ? 4 : 5);
    SetWindowCursor(this, 0);
    if (!rowsAgainst) return;
    const int* lines = on ? SinglePriceRows : BandPriceRows;
    ShowMessage(this, Text(lines[0]).c_str(), Text(lines[1]).c_str(), "");
    bands_->SetValue(on ? 0 : 1);
}

long QVWTableTABTELIS::PriceRowCount(const std::string& code) {
    SqlCondition condition("CODICE='%s'", code.c_str());
    if (condition.Overflowed()) return -1;
    QVObjCount counter(ApplicationState::Current().CompanyConnection(), "TABRILIS", "*", false);
    return counter.GetCount(condition.Text());
}

void QVWTableTABTELIS::SaveRow() {
    const std::string code = code_->GetText();
    if (IsBlank(code.c_str())) {
        ShowMessage(this, "", Text(BlankCode).c_str(), "");
        SaveButton()->Disable();
        DeleteButton()->Disable();
        FocusField(code_);
        return;
    }
    const std::string first = firstDate_->GetDate();
    const std::string last = lastDate_->GetDate();
    if (!IsBlank(last.c_str()) && first > last) {
        ShowMessage(this, Text(ReversedValidity[0]).c_str(), Text(ReversedValidity[1]).c_str(), "");
        FocusField(firstDate_);
        return;
    }
    if (code != lastCode_) DoCommand(CodeFieldId, SaveLookUp);
    SetWindowCursor(this, 4);
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    Conclude(SaveForm(lists_.get(), editing_, [this]() { StoreRecord(); }), lists_.get(), HookCode, false);
}

void QVWTableTABTELIS::StoreRecord() {
    QVObjTABTELIS& row = *lists_;
    ApplicationState& state = ApplicationState::Current();
    Put(row.CODICE, code_->GetText());
    Put(row.DESCRIZION, description_->GetText());
    Put(row.LISTINSUCC, following_->GetText());
    Put(row.DATAINVALI, firstDate_->IsBlank() ? std::string(8, ' ') : firstDate_->GetDate());
    Put(row.DATAFIVALI, lastDate_->IsBlank() ? std::string(8, ' ') : lastDate_->GetDate());
    Put(row.VALUTA, currency_->GetText());
    Put(row.TIPO, purchase_->GetValue() ? "A" : "V");
    Put(row.LORDOIVA, vatInclusive_->GetValue() ? "S" : "N");
    Put(row.STATO, status_->GetValue() ? "S" : "N");
    Put(row.UTENTE, state.UserCode());
    Put(row.ULT_AGG, state.Today());
    Put(row.LIFASCE_SN, bands_->GetValue() ? "S" : "N");
    Put(row.SCONTI_SN, discounts_->GetValue() ? "S" : "N");
}

// The header and its price rows in one transaction: a failure of either rolls both back.
void QVWTableTABTELIS::DeleteRow() {
    if (!editing_) return;
    SetWindowCursor(this, 4);
    const std::string code = code_->GetText();
    const long rows = PriceRowCount(code);
    if (rows < 0) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(RowsNotCounted[0]).c_str(), Text(RowsNotCounted[1]).c_str(), "");
        return;
    }
    const bool asked = rows > 0 ? AskConfirmation(this, Text(RowsGoToo[0]).c_str(), Text(RowsGoToo[1]).c_str())
                                : AskConfirmation(this, StandardText(7).c_str());
    if (!asked) {
        SetCurrentField(DeleteButton());
        SetWindowCursor(this, 0);
        return;
    }
    if (!RefindShownRow(lists_.get())) return;
    const bool deleted =
        DeleteInTransaction(lists_.get(), [&]() { return rows == 0 || prices_->DeletePriceList(code.c_str()); });
    Conclude(deleted, lists_.get(), HookCode, true);
}

QVObject* QVWTableTABTELIS::StreamRecord() const { return lists_.get(); }
