#include "QVWTablePLAFOND.h"

#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVLabel.h"
#include "framework/QVListBox.h"
#include "framework/QVTextField.h"
#include "vat/QVObjPLAFOND.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int TitleMessage = 34100;
constexpr int TabMessage = 34101;
constexpr int YearLabel = 34102;
constexpr int TotalLabel = 34103;
constexpr int Heading = 34104;
constexpr int NumberLabel = 34105;
constexpr int AmountLabel = 34106;
constexpr int BlankYear[2] = {34107, 34108};
constexpr int YearOutOfRange = 34109;
constexpr int SaveWithoutYear = 34110;
constexpr int YearHelp = 34111;
constexpr int AmountHelp = 34112;
constexpr int NewYearSuffix = 30884;
// A conversion without the base currency's rate.
constexpr int NoConversion[2] = {15330, 15331};
// An amount too long for its list line.
constexpr int AmountTooLong[2] = {64700, 64701};
constexpr int AmountDigits = 14;

}  // namespace

QVWTablePLAFOND::QVWTablePLAFOND()
    : RowFormWindow(QVCharRect(0, 4, 78, 22)) {
    SetWindowCursor(this, 4);
    titleText_ = Text(TitleMessage).substr(0, 63);
    dualCurrency_ = EuroPrint;
    euroView_ = dualCurrency_ && EuroCompany;
    listDecimals_ = euroView_ ? 2 : 0;
    std::snprintf(amountFormat_, sizeof amountFormat_, "%%%d.%df", AmountTextWidth, listDecimals_);
    record_ = std::make_unique<QVObjPLAFOND>(ApplicationState::Current().CompanyConnection());
    AddTab(Text(TabMessage));
    BuildControls();
    ResetForm();
    AttachPagePanel(0, year_);
    SetCurrentField(year_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWTablePLAFOND::~QVWTablePLAFOND() = default;

void QVWTablePLAFOND::BuildControls() {
    AddToPage(0, new QVLabel(this, QVCharPoint(2, 2), Text(YearLabel)));
    year_ = new QVTextField(this, QVCharPoint(24, 2), 4, "XXXX");
    year_->SetId(YearFieldId);
    year_->SetHelpText(Text(YearHelp));
    AddToPage(0, year_);
    AddToPage(0, new QVLabel(this, QVCharPoint(32, 2), Text(TotalLabel)));
    total_ = new QVAmountField(this, QVCharPoint(50, 2), QVTextField::DefaultAttributes, AmountDigits, 0);
    if (euroView_) total_->SetCurrencyDecimals(1, 0);
    total_->SetHelpText(Text(AmountHelp));
    AddToPage(0, total_);
    AddToPage(0, new QVFixedLabel(this, QVCharPoint(2, 4.5f), Text(Heading)));
    list_ = new QVListBox(this, QVCharRect(2, 6, 36, 12), {}, false);
    list_->SetId(AmountListId);
    AddToPage(0, list_);
    AddToPage(0, new QVLabel(this, QVCharPoint(45, 6), Text(NumberLabel)));
    number_ = new QVTextField(this, QVCharPoint(55, 6), 1, "X");
    number_->Disable();
    AddToPage(0, number_);
    AddToPage(0, new QVButtonAggiungi(this, QVCharRect(60, 6, 70, 8)));
    AddToPage(0, new QVLabel(this, QVCharPoint(45, 9), Text(AmountLabel)));
    amount_ = new QVAmountField(this, QVCharPoint(55, 9), QVTextField::DefaultAttributes, AmountDigits, 0);
    if (euroView_) amount_->SetCurrencyDecimals(1, 0);
    amount_->SetHelpText(Text(AmountHelp));
    AddToPage(0, amount_);
    BuildButtonRow(14, year_, false);
}

double QVWTablePLAFOND::ShownTotal() const { return euroView_ ? record_->EPLAFOND8 : record_->PLAFOND8; }

double QVWTablePLAFOND::ShownAmount(int n) const {
    return euroView_ ? record_->EPLAFON8_[static_cast<size_t>(n)] : record_->PLAFOND8_[static_cast<size_t>(n)];
}

std::string QVWTablePLAFOND::Line(int n) const {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    char amount[64];
    std::snprintf(amount, sizeof amount, amountFormat_, lineAmounts_[static_cast<size_t>(n)]);
#pragma GCC diagnostic pop
    char line[32];
    std::snprintf(line, sizeof line, " %d    %-14.14s", n, amount);
    return line;
}

void QVWTablePLAFOND::FillList() {
    list_->Clear();
    for (int n = 0; n < Amounts; ++n) list_->InsertItem(Line(n), -1);
}

void QVWTablePLAFOND::ResetForm() {
    QVWindow::ResetForm();
    found_ = false;
    SetModeText(StandardText(3));
    SetTitle(titleText_);
    record_->ClearRecord();
    year_->SetText("");
    number_->SetText("");
    total_->SetNumber(0);
    amount_->SetNumber(0);
    SaveButton()->Disable();
    DeleteButton()->Disable();
    for (int n = 0; n < Amounts; ++n) lineAmounts_[static_cast<size_t>(n)] = record_->PLAFOND8_[static_cast<size_t>(n)];
    FillList();
    readTotal_ = 0;
    readAmounts_.fill(0);
    lastYear_.clear();
}

void QVWTablePLAFOND::PrepareNewYear() {
    record_->ClearRecord();
    total_->SetNumber(0);
    amount_->SetNumber(0);
    number_->SetText("");
    SaveButton()->Disable();
    lineAmounts_.fill(0);
    FillList();
    readTotal_ = 0;
    readAmounts_.fill(0);
}

bool QVWTablePLAFOND::RefuseBlankYear() {
    if (!IsBlank(year_->GetText().c_str())) return false;
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(BlankYear[0]).c_str(), Text(BlankYear[1]).c_str());
    FocusField(year_);
    return true;
}

void QVWTablePLAFOND::DoCommand(int id, long argument) {
    switch (id) {
    case YearFieldId:
        YearLookUp(argument);
        return;
    case AmountListId:
        LineChosen();
        return;
    case QVButtonAggiungi::Command:
        WriteLineBack();
        return;
    default:
        // Cancella too: the ceiling of a year is never deleted here.
        RowFormWindow::DoCommand(id, argument);
    }
}

void QVWTablePLAFOND::YearLookUp(long argument) {
    if (argument == -1) return;
    if (RefuseBlankYear()) return;
    const std::string typed = year_->GetText().substr(0, 4);
    int value = std::atoi(typed.c_str());
    if (typed.empty() || typed[0] < '0' || typed[0] > '9') value = 0;
    if (value >= 0 && value < 100) {
        value += value > 50 ? 1900 : 2000;
    }
    char year[16];
    std::snprintf(year, sizeof year, "%04d", value);
    year_->SetText(year);
    if (value <= 1900 || value >= 2050) {
        ShowMessage(this, "", Text(YearOutOfRange).c_str());
        SetCurrentField(year_);
        return;
    }
    if (year == lastYear_) return;
    SetWindowCursor(this, 4);
    if (record_->FindByCode(year)) {
        record_->Lock();
        ShowStoredYear();
    } else {
        SetModeText(StandardText(3));
        SetTitle(titleText_ + Text(NewYearSuffix));
        PrepareNewYear();
        DeleteButton()->Disable();
        found_ = false;
    }
    SaveButton()->Enable();
    lastYear_ = year;
    SetWindowCursor(this, 0);
}

void QVWTablePLAFOND::ShowStoredYear() {
    readTotal_ = ShownTotal();
    total_->SetNumber(readTotal_);
    for (int n = 0; n < Amounts; ++n) {
        readAmounts_[static_cast<size_t>(n)] = ShownAmount(n);
        lineAmounts_[static_cast<size_t>(n)] = QVCurrency::Round(ShownAmount(n), listDecimals_);
    }
    FillList();
    SetModeText(StandardText(4));
    std::string year = record_->ANNOIVA;
    year.erase(year.find_last_not_of(' ') + 1);
    SetTitle(titleText_ + year);
    DeleteButton()->Enable();
    SetModified(0);
    found_ = true;
}

void QVWTablePLAFOND::LineChosen() {
    if (RefuseBlankYear()) return;
    chosenLine_ = list_->GetSelection();
    if (chosenLine_ < 0 || chosenLine_ >= Amounts) return;
    const std::string line = list_->GetItemText(chosenLine_);
    number_->SetText(line.substr(1, 1));
    amount_->SetNumber(lineAmounts_[static_cast<size_t>(chosenLine_)]);
    SetCurrentField(amount_);
    FocusCurrentField();
}

// The edit line back into the chosen line of the list; an amount whose text does not fit the line
// is refused and stays on the edit line.
void QVWTablePLAFOND::WriteLineBack() {
    if (IsBlank(number_->GetText().c_str()) || chosenLine_ < 0 || chosenLine_ >= Amounts) return;
    const double value = QVCurrency::Round(amount_->GetNumber(), listDecimals_);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    char text[64];
    const int length = std::snprintf(text, sizeof text, amountFormat_, value);
#pragma GCC diagnostic pop
    if (length > AmountTextWidth) {
        ShowMessage(this, "", Text(AmountTooLong[0]).c_str(), Text(AmountTooLong[1]).c_str());
        SetCurrentField(amount_);
        FocusCurrentField();
        return;
    }
    lineAmounts_[static_cast<size_t>(chosenLine_)] = value;
    number_->SetText("");
    amount_->SetNumber(0);
    list_->DeleteItem(chosenLine_);
    list_->InsertItem(Line(chosenLine_), chosenLine_);
    list_->SetSelection(chosenLine_);
    SetCurrentField(list_);
    FocusCurrentField();
}

void QVWTablePLAFOND::SaveRow() {
    SetWindowCursor(this, 4);
    if (IsBlank(year_->GetText().c_str())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(SaveWithoutYear).c_str());
        FocusField(year_);
        return;
    }
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    // A year typed after the last look-up is looked up first, so that the row shown is never
    // written under another year.
    if (year_->GetText() != lastYear_) {
        YearLookUp(0);
        if (year_->GetText() != lastYear_) {
            SetWindowCursor(this, 0);
            return;
        }
    }
    std::snprintf(record_->ANNOIVA, sizeof record_->ANNOIVA, "%s", year_->GetText().c_str());
    // The row in one transaction; a refused write keeps the form and the lock.
    Conclude(StoreAmounts() && WriteInTransaction(record_.get(), found_), record_.get(), 0, false);
}

// The total and the ten amounts into the record; with two currencies a changed amount takes the
// other currency's column along. False, with nothing written, when the conversion cannot be made.
bool QVWTablePLAFOND::StoreAmounts() {
    const QVCurrency& currency = ApplicationState::Current().Currency();
    if (dualCurrency_ && currency.BaseRate() <= 0) {
        bool changed = total_->GetNumber() != 0 && total_->GetNumber() != readTotal_;
        for (int n = 0; n < Amounts; ++n)
            changed = changed || lineAmounts_[static_cast<size_t>(n)] != readAmounts_[static_cast<size_t>(n)];
        if (changed) {
            SetWindowCursor(this, 0);
            ShowMessage(this, "", Text(NoConversion[0]).c_str(), Text(NoConversion[1]).c_str());
            return false;
        }
    }
    const double total = total_->GetNumber();
    if (!dualCurrency_) {
        record_->PLAFOND8 = total;
    } else if (euroView_) {
        record_->EPLAFOND8 = total;
        if (total != 0 && total != readTotal_) record_->PLAFOND8 = currency.FromBase(total, 0);
    } else {
        record_->PLAFOND8 = total;
        if (total != 0 && total != readTotal_) record_->EPLAFOND8 = currency.ToBase(total, 2);
    }
    for (int n = 0; n < Amounts; ++n) {
        const size_t i = static_cast<size_t>(n);
        const double value = lineAmounts_[i];
        if (!dualCurrency_) {
            record_->PLAFOND8_[i] = value;
        } else if (value != readAmounts_[i]) {
            if (euroView_) {
                record_->EPLAFON8_[i] = value;
                record_->PLAFOND8_[i] = currency.FromBase(value, n == 9 ? AmountDecimals : 0);
            } else {
                record_->PLAFOND8_[i] = value;
                record_->EPLAFON8_[i] = currency.ToBase(value, 2);
            }
        }
    }
    return true;
}
