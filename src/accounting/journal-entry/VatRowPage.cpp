#include "VatRowPage.h"

#include "EntryText.h"
#include "EntryRowContext.h"
#include "EntryVatCodeCheck.h"
#include "JournalEntryAmounts.h"
#include "VatRowStore.h"
#include "accounting/VatRow.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVLabel.h"
#include "framework/QVListBox.h"
#include "framework/QVTextField.h"
#include "framework/QVWindow.h"
#include "kit/Bell.h"
#include "vat/QVObjMOVIVA.h"
#include "warehouse/QVObjTABIVA.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int TaxDiffers[2] = {59798, 59799};

std::string Padded(const std::string& code)
{
    char text[8];
    std::snprintf(text, sizeof text, "%-4.4s", code.c_str());
    return text;
}

} // namespace

VatRowPage::VatRowPage(const Parts& parts) : parts_(parts) {}

void VatRowPage::Build(QVAmountField* imbalance)
{
    QVWindow& w = parts_.window;
    auto place = [&](CView* control) { w.AddToPage(Page, control); };
    int decimals = parts_.amounts.GetDocumentDecimals();
    heading_ = new QVTextField(&w, QVCharPoint(2, 2), 64, std::string(54, 'X'));
    heading_->Disable();
    place(heading_);
    place(new QVLabel(&w, QVCharPoint(70, 2), EntryText::Message(33784)));
    imbalance->Disable();
    place(imbalance);
    place(new QVLabel(&w, QVCharPoint(2, 5), EntryText::Message(24856)));
    taxable_ = new QVAmountField(&w, QVCharPoint(14, 5), 0, 13, decimals);
    taxable_->SetId(TaxableId);
    place(taxable_);
    place(new QVLabel(&w, QVCharPoint(33, 5), EntryText::Message(24880)));
    code_ = new QVTextField(&w, QVCharPoint(38, 5), 4, "XXXX");
    code_->SetId(VatCodeId);
    place(code_);
    description_ = new QVTextField(&w, QVCharPoint(47, 5), 16, std::string(50, 'X'));
    description_->Disable();
    place(description_);
    place(new QVLabel(&w, QVCharPoint(70, 5), EntryText::Message(24886)));
    tax_ = new QVAmountField(&w, QVCharPoint(80, 5), 0, 13, decimals);
    place(tax_);
    add_ = new QVButtonAggiungi(&w, QVCharRect(75, 20, 85, 22));
    place(add_);
    remove_ = new QVButtonRimuovi(&w, QVCharRect(75, 22, 85, 24));
    place(remove_);
    place(new QVLabel(&w, QVCharPoint(1, 14.5f), EntryText::Message(24894)));
    list_ = new QVListBox(&w, QVCharRect(1, 16, 74, 25), {}, false);
    list_->SetId(RowsListId);
    place(list_);
}

void VatRowPage::SetHeading(const std::string& text)
{
    heading_->SetText(text);
}

void VatRowPage::ShowRows()
{
    list_->SetItems(parts_.vatRows.Lines());
}

bool VatRowPage::DoCommand(int id, long argument)
{
    (void)argument;
    switch (id) {
    case VatCodeId:
        CodeExit();
        return true;
    case TaxableId:
        if (selectedRow_ < 0)
            TaxableExit();
        return true;
    case RowsListId:
        RowChosen();
        return true;
    case AddCommand:
        Add();
        return true;
    case RemoveCommand:
        Remove();
        return true;
    default:
        return false;
    }
}

void VatRowPage::Focus(CView* field)
{
    parts_.window.SetCurrentField(field);
    parts_.window.FocusCurrentField();
}

void VatRowPage::ComputeTax()
{
    double taxable = taxable_->GetNumber();
    double rate = parts_.vatCodes.PERCENTIVA;
    if (!parts_.context.grossAmounts) {
        tax_->SetNumber(parts_.amounts.ComputeVatTax(taxable, rate));
        return;
    }
    if (grossSplitDone_)
        return;
    double tax = 0;
    double net = parts_.amounts.SplitGrossAmount(taxable, rate, tax);
    grossSplitDone_ = true;
    if (!parts_.amounts.Fields().dualCurrency)
        tax = taxable - net;
    taxable_->SetNumber(net);
    lastTaxable_ = net;
    tax_->SetNumber(tax);
}

void VatRowPage::CodeExit()
{
    vatCodeValid_ = EntryVatCodeCheck::Check(parts_.window, *code_, *description_, parts_.vatCodes,
                                             parts_.reversalEntry);
    if (!vatCodeValid_ || selectedRow_ >= 0)
        return;
    std::string code = Padded(code_->GetText());
    if (code != lastVatCode_) {
        lastVatCode_ = code;
        grossSplitDone_ = false;
    }
    if (taxable_->GetNumber() == 0) {
        tax_->SetNumber(0);
        return;
    }
    ComputeTax();
}

void VatRowPage::TaxableExit()
{
    double taxable = taxable_->GetNumber();
    if (taxable != lastTaxable_) {
        lastTaxable_ = taxable;
        grossSplitDone_ = false;
    }
    if (EntryText::IsBlank(code_->GetText())) {
        tax_->SetNumber(0);
        return;
    }
    // The code table stands on the code last accepted.
    ComputeTax();
}

void VatRowPage::RowChosen()
{
    int i = list_->GetSelection();
    selectedRow_ = i < 0 || i >= parts_.vatRows.Count() ? -1 : i;
    if (selectedRow_ < 0)
        return;
    const VatRow& row = parts_.vatRows.Row(selectedRow_);
    double taxable = row.taxable;
    double tax = row.tax;
    if (parts_.amounts.Fields().dualCurrency) {
        int kind = parts_.amounts.GetAmountKind();
        taxable = kind == JournalEntryAmounts::National ? row.taxableNational
                  : kind == JournalEntryAmounts::Euro   ? row.taxableEuro
                                                        : row.taxableCurrency;
        tax = kind == JournalEntryAmounts::National ? row.taxNational
              : kind == JournalEntryAmounts::Euro   ? row.taxEuro
                                                    : row.taxCurrency;
    }
    taxable_->SetNumber(taxable);
    tax_->SetNumber(tax);
    lastTaxable_ = taxable;
    code_->SetText(row.vatCode);
    description_->SetText(row.description);
    grossSplitDone_ = false;
    Focus(taxable_);
}

bool VatRowPage::OfferToHooks()
{
    std::string code = code_->GetText();
    if (EntryText::IsBlank(code))
        return true;
    ApplicationState& state = ApplicationState::Current();
    QVObjMOVIVA row(state.CompanyConnection());
    row.ClearRecord();
    EntryText::Put(row.CODIVA, code);
    EntryText::Put(row.NUMERO, parts_.entryNumber);
    EntryText::Put(row.REGISTRO, parts_.vatRegisterCode);
    int kind = parts_.amounts.Fields().dualCurrency ? parts_.amounts.GetAmountKind() : JournalEntryAmounts::National;
    double* taxable = kind == JournalEntryAmounts::Euro ? &row.EIMPONIBIL
                      : kind == JournalEntryAmounts::Document ? &row.VIMPONIBIL
                                                              : &row.IMPONIBILE;
    double* tax = kind == JournalEntryAmounts::Euro ? &row.EIMPOSTA
                  : kind == JournalEntryAmounts::Document ? &row.VIMPOSTA
                                                          : &row.IMPOSTA;
    *taxable = taxable_->GetNumber();
    *tax = tax_->GetNumber();
    if (headerValues) {
        HeaderValues header = headerValues();
        EntryText::Put(row.DATAREG, header.registrationDate);
        EntryText::Put(row.SOTTOCONTO, header.accountKey);
        EntryText::Put(row.C_F, header.partyType);
    }
    EntryText::Put(row.UTENTE, state.UserCode());
    EntryText::Put(row.ULT_AGG, state.Today());
    return HookSaveObject(&row, RowHook);
}

void VatRowPage::Add()
{
    int selected = list_->GetSelection();
    double taxable = taxable_->GetNumber();
    double tax = tax_->GetNumber();
    if (selected >= 0 && selected < parts_.vatRows.Count() && taxable != 0 && tax != 0) {
        selectedRow_ = selected;
        const VatRow& row = parts_.vatRows.Row(selected);
        bool plainEntry = parts_.mode == 1 && parts_.givenCase == 1 && !parts_.context.grossAmounts;
        if ((plainEntry || (parts_.reversalEntry && row.reverseCharge)) &&
            std::fabs(parts_.amounts.ComputeVatTax(taxable, row.rate) - tax) > 0.005) {
            std::string lines[2] = {EntryText::Message(TaxDiffers[0]), EntryText::Message(TaxDiffers[1])};
            ShowMessage(&parts_.window, lines[0].c_str(), lines[1].c_str());
        }
    }
    if (!OfferToHooks())
        return;
    int refusal = parts_.vatRows.CanStoreVatRow(vatCodeValid_);
    if (refusal != 0) {
        std::string text = EntryText::Message(refusal);
        ShowMessage(&parts_.window, text.c_str());
        Bell::Ring();
        Focus(refusal == 24940 ? static_cast<CView*>(code_) : taxable_);
        return;
    }
    std::string code = code_->GetText();
    bool done;
    if (selectedRow_ < 0) {
        if (parts_.context.grossAmounts)
            done = parts_.vatRows.AddVatRow(taxable + tax, code.c_str(), true, "", nullptr, "N", 0, false) != -1;
        else
            done = parts_.vatRows.AddVatRow(taxable, code.c_str(), false, "", nullptr, "N", tax, true) != -1;
    } else {
        done = parts_.vatRows.ChangeVatRow(selectedRow_, taxable, code.c_str(), parts_.vatCodes.PERCENTIVA, tax,
                                           false, nullptr) != -1;
    }
    Finish(done);
}

void VatRowPage::Finish(bool stored)
{
    if (stored) {
        ShowRows();
        if (onChanged)
            onChanged();
        ClearFields();
    }
    grossSplitDone_ = false;
    Focus(taxable_);
    if (onTotals)
        onTotals();
}

void VatRowPage::Remove()
{
    if (selectedRow_ < 0) {
        Bell::Ring();
        Focus(taxable_);
        return;
    }
    Finish(parts_.vatRows.RemoveVatRow(selectedRow_));
}

void VatRowPage::EnableEditing(bool on)
{
    ClearFields();
    for (CView* control : {static_cast<CView*>(taxable_), static_cast<CView*>(code_), static_cast<CView*>(tax_),
                           static_cast<CView*>(list_), static_cast<CView*>(add_), static_cast<CView*>(remove_)}) {
        if (on)
            control->Enable();
        else
            control->Disable();
    }
}

void VatRowPage::ClearFields()
{
    selectedRow_ = -1;
    taxable_->SetNumber(0);
    lastTaxable_ = 0;
    code_->SetText("");
    description_->SetText("");
    tax_->SetNumber(0);
    list_->ClearSelection();
}
