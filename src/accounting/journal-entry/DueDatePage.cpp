#include "DueDatePage.h"

#include "EntryText.h"
#include "coretables/QVObjCAUSCONT.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/QVAmountField.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVLabel.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "framework/QVWindow.h"
#include "tables/QVObjCPG.h"

#include <vector>

namespace {

constexpr int PaymentKinds = 13;
constexpr int SddSequences[5] = {59811, 59812, 59813, 59814, 59815};

} // namespace

DueDatePage::DueDatePage(const Parts& parts) : parts_(parts) {}

void DueDatePage::Place(CView* control)
{
    parts_.window.AddToPage(Page, control);
}

void DueDatePage::Label(float column, float row, const std::string& text)
{
    Place(new QVLabel(&parts_.window, QVCharPoint(column, row), text));
}

QVTextField* DueDatePage::Text(float column, float row, float width, const std::string& mask, int help, int id)
{
    auto* field = new QVTextField(&parts_.window, QVCharPoint(column, row), width, mask);
    if (help != 0)
        field->SetHelpText(EntryText::Message(help));
    Place(field);
    if (id != 0)
        field->SetId(id);
    return field;
}

void DueDatePage::Build()
{
    QVWindow& w = parts_.window;
    std::vector<std::string> kinds;
    for (int i = 0; i < PaymentKinds; ++i)
        kinds.push_back(parts_.paymentTerms.PaymentTypeText(parts_.paymentTerms.PaymentTypeCode(i)));
    paymentKind_ = new QVListButton(&w, QVCharRect(1, 2, 30, 10), kinds, 0);
    Place(paymentKind_);
    paymentKind_->SetId(PaymentKindListId);
    Label(34, 2, EntryText::Message(44302));
    dueDate_ = new QVDateField(&w, QVCharPoint(50, 2), 10, true);
    Place(dueDate_);
    dueDate_->SetId(DueDateId);
    Label(68, 2, EntryText::Message(24856));
    amount_ = new QVAmountField(&w, QVCharPoint(78, 2), 0, 13, parts_.amountDecimals);
    Place(amount_);
    amount_->SetId(AmountId);
    Label(1, 4.5f, EntryText::Message(44303));
    Text(14, 4.5f, 30, std::string(30, 'X'), 24847);
    Label(50, 4.5f, EntryText::Message(44304));
    Text(61, 4.5f, 30, std::string(30, 'X'), 24843);
    Label(1, 6.5f, EntryText::Message(44305));
    Text(14, 6.5f, 11, "99999.99999", 33737, AbiCabId);
    Text(30, 6.5f, 27, std::string(27, 'X'), 0)->Disable();
    Label(63, 6.5f, EntryText::Message(33732));
    Text(69, 6.5f, 15, std::string(15, 'X'), 33733);
    Label(85, 6.5f, "CIN");
    Text(90, 6.5f, 1, "X", 44358, CinId);
    Label(1, 8.5f, "IBAN");
    Text(14, 8.5f, 34, std::string(34, 'X'), 62272, IbanId);
    Label(68, 8.5f, "T.Seq.SDD");
    std::vector<std::string> sequences;
    for (int message : SddSequences)
        sequences.push_back(EntryText::Message(message));
    Place(new QVListButton(&w, QVCharRect(77, 8.5f, 96, 18), sequences, 0));
    Label(1, 10.5f, EntryText::Message(44306));
    int width = parts_.accountWidth > 0 ? parts_.accountWidth : 10;
    Text(14, 10.5f, static_cast<float>(width), std::string(static_cast<size_t>(width), 'X'), 33731, CompanyBankId);
    Text(29, 10.5f, 50, std::string(50, 'X'), 0)->Disable();
    Label(1, 12.5f, EntryText::Message(44307));
    auto* destination = new QVNumberField(&w, QVCharPoint(21, 12.5f), 3, 3, 0);
    Place(destination);
    destination->SetId(DestinationId);
    Text(29, 12.5f, 50, std::string(50, 'X'), 0)->Disable();
    Label(1, 14.5f, EntryText::Message(38285));
    advancePayment_ = new QVAmountField(&w, QVCharPoint(21, 14.5f), 0, 13, parts_.amountDecimals);
    Place(advancePayment_);
    advancePayment_->SetId(AdvancePaymentId);
    SetAdvancePaymentState();
    Label(40, 14.5f, EntryText::Message(38287));
    Text(58, 14.5f, 1, "X", 38288);
    Place(new QVCheckBox(&w, QVCharRect(63, 14.5f, 71, 15.5f), EntryText::Message(33742), 0));
    auto* currencyAmounts = new QVCheckBox(&w, QVCharRect(77, 14.5f, 85, 15.5f), EntryText::Message(33743), 0);
    Place(currencyAmounts);
    currencyAmounts->SetId(CurrencyAmountsId);
    blocked_ = new QVCheckBox(&w, QVCharRect(77, 16, 94, 17), EntryText::Message(44334), 0);
    Place(blocked_);
    if (parts_.partyType == "F")
        blocked_->Enable();
    else
        blocked_->Disable();
    selectedVatRows_ = new QVCheckBox(&w, QVCharRect(77, 17.5f, 84, 18.5f), EntryText::Message(38303), 0);
    Place(selectedVatRows_);
    selectedVatRows_->SetId(SelectedVatRowsId);
    selectedVatRows_->Disable();
    Place(new QVFixedLabel(&w, QVCharPoint(1, 16), EntryText::Message(33744)));
    list_ = new QVListBox(&w, QVCharRect(1, 17.5f, 74, 25), {}, true);
    Place(list_);
    list_->SetId(ListId);
    Place(new QVButtonAggiungi(&w, QVCharRect(75, 20, 85, 22)));
    Place(new QVButtonRimuovi(&w, QVCharRect(75, 22, 85, 24)));
}

void DueDatePage::SetAdvancePaymentState()
{
    // An advance is paid to third parties under a causal that allows it, on a new entry, when the
    // posting parameters allow an immediate payment.
    bool thirdParties = !EntryText::IsBlank(parts_.causalCode) &&
                        parts_.causals.FindByCode(parts_.causalCode.c_str()) && parts_.causals.COMPATERZI[0] == 'S';
    bool enabled = thirdParties && !parts_.openedEntry;
    immediatePaymentAllowed_ = parts_.postingParameters.GIROC_PAG[0] == 'S';
    if (!immediatePaymentAllowed_)
        enabled = false;
    if (enabled)
        advancePayment_->Enable();
    else
        advancePayment_->Disable();
}
