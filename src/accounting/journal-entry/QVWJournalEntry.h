#pragma once
#include "AccountRowPage.h"
#include "AccountRowStore.h"
#include "DocumentsPage.h"
#include "DueDatePage.h"
#include "EntryCurrencyFields.h"
#include "EntryRowContext.h"
#include "FinancialYearList.h"
#include "HeaderPage.h"
#include "JournalEntryAmounts.h"
#include "JournalEntryCausalSetup.h"
#include "JournalEntryOpening.h"
#include "QVVatCodeAmounts.h"
#include "VatRowPage.h"
#include "VatRowStore.h"
#include "accounting/FinancialYear.h"
#include "admin/QVCurrency.h"
#include "framework/QVWindow.h"

#include <memory>
#include <string>

class QVAmountField;
class QVButton;
class QVDateField;
class QVListBox;
class QVListButton;
class QVObjCAUSCONT;
class QVObjCONTROPA;
class QVObjESC;
class QVObjPIACON;
class QVObjREGIVA;
class QVObjTABIVA;
class QVObjCFVEN;
class QVObjCLIFO;
class QVObjCPG;
class QVObjTIDOIVA;
class QVTextField;

// The accountant's window of a journal entry: a registration with its header, accounting rows, VAT
// rows, due dates and documents on five pages. It opens on the causal and registers it is given,
// which may refuse it at once; it keeps the rows and their totals as they are typed and asks before
// an entry that was changed is dropped.
class QVWJournalEntry : public QVWindow {
public:
    static constexpr int AccrualDateId = 1;
    static constexpr int RegistrationDateId = 2;
    static constexpr int AccountId = 4;
    static constexpr int RowAccountId = 12;
    static constexpr int VatTaxableId = 20;
    static constexpr int RowsListId = 15003;
    static constexpr int VatRowsListId = 15004;
    static constexpr int PaymentKindListId = 15007;
    static constexpr int TotalsHook = 596;

    explicit QVWJournalEntry(const JournalEntryOpening& opening);
    ~QVWJournalEntry() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;
    // The window manager's close box takes the path of Fine.
    void CloseRequested() override;

    // The form back to a new entry, then the financial year of the accrual date placed.
    void ResetAndCheckDates();
    void UpdateTitle();
    void LoadFinancialYears();
    // Debit and credit of the entry, offered to the customisation hooks and shown as imbalance.
    void RecomputeTotals();
    // The entry changed by program or with the mouse (a row stored or removed, a list choice, a
    // fill): the window asks before it is dropped, as after a keystroke.
    void MarkChanged() { changedSinceReset_ = true; }
    bool IsChanged() const { return changedSinceReset_ || IsModified() != 0; }

    bool ClosedAtOnce() const { return closedAtOnce_; }
    const std::string& TitleText() const { return titleText_; }
    const JournalEntryOpening& Opening() const { return opening_; }
    int Mode() const { return worked_.mode; }
    int GivenCase() const { return worked_.givenCase; }
    bool ModeVariant6() const { return worked_.modeVariant6; }
    bool ReversalEntry() const { return worked_.reversalEntry; }
    const JournalEntryCausalSetup::Result& CausalSettings() const { return causal_; }
    QVCurrency& Currencies() { return currencies_; }
    JournalEntryAmounts& Amounts() { return amounts_; }
    EntryCurrencyFields& CurrencyFields() { return fields_; }
    EntryRowContext& RowContext() { return context_; }
    AccountRowStore& AccountRows() { return *accountRows_; }
    VatRowStore& VatRows() { return *vatRows_; }
    const FinancialYearList& FinancialYears() const { return years_; }
    // The VAT amounts of a cash-basis registration; null unless VAT on a cash basis is on.
    QVVatCodeAmounts* VatAdjustmentList() const { return vatAdjustmentList_.get(); }
    const FinancialYear& EntryYear() const { return entryYear_; }
    double DebitTotal() const { return context_.debitTotal; }
    double CreditTotal() const { return context_.creditTotal; }

    HeaderPage& Header() { return *header_; }
    QVDateField* AccrualDateField() const { return header_->AccrualDateField(); }
    QVDateField* RegistrationDateField() const { return header_->RegistrationDateField(); }
    QVTextField* AccountField() const { return header_->AccountField(); }
    AccountRowPage& RowPage() { return *rowPage_; }
    QVTextField* RowAccountField() const { return rowPage_->AccountField(); }
    QVAmountField* RowsImbalanceField() const { return rowsImbalance_; }
    QVAmountField* VatImbalanceField() const { return vatImbalance_; }
    VatRowPage& VatPage() { return *vatPage_; }
    DueDatePage& DueDates() { return *dueDatePage_; }
    DocumentsPage& Documents() { return *documentsPage_; }
    QVAmountField* VatTaxableField() const { return vatPage_->TaxableField(); }
    QVListBox* RowsList() const { return rowPage_->RowsList(); }
    QVListBox* VatRowsList() const { return vatPage_->RowsList(); }
    QVButton* SaveButton() const { return save_; }
    QVButton* NewButton() const { return new_; }
    QVButton* DeleteButton() const { return delete_; }
    QVButton* ExplodeButton() const { return explode_; }
    QVButton* NavigatorButton() const { return navigator_; }
    QVButton* CloseButton() const { return close_; }

private:
    void SetUpCurrency();
    void CreateRecords();
    void BuildHeaderPage();
    void BuildRowsPage();
    void BuildVatPage();
    void BuildDueDatePage();
    void BuildDocumentsPage();
    void BuildButtons();
    bool ApplyInitialCausal();
    void SelectEntryYear(const std::string& date);
    bool CheckRegistrationDate(const std::string& date);
    // Shows the rows of the two stores in their lists.
    void ShowRowLists();
    // Fine and Nuovo: true when the entry may be dropped (unchanged, or the user said yes).
    bool MayDropEntry(QVButton* focusOnNo);
    void Refuse(int message, int second = 0, int third = 0);

    JournalEntryOpening opening_;
    JournalEntryOpening::WorkedCase worked_;
    bool openedEntry_ = false;
    bool closedAtOnce_ = false;
    bool changedSinceReset_ = false;
    std::string titleText_;

    std::unique_ptr<QVObjCAUSCONT> causalTable_;
    std::unique_ptr<QVObjTIDOIVA> vatDocTypeTable_;
    std::unique_ptr<QVObjCPG> paymentTermsTable_;
    std::unique_ptr<QVObjCLIFO> partnerTable_;
    std::unique_ptr<QVObjCFVEN> partnerDataTable_;
    std::unique_ptr<QVObjREGIVA> vatRegisterTable_;
    std::unique_ptr<QVObjREGIVA> linkedVatRegisterTable_;
    std::unique_ptr<QVObjPIACON> accountTable_;
    std::unique_ptr<QVObjPIACON> headerAccountTable_;
    std::unique_ptr<QVObjPIACON> accountSpareTable_;
    std::unique_ptr<QVObjTABIVA> vatCodeTableA_;
    std::unique_ptr<QVObjTABIVA> vatCodeTable_;
    std::unique_ptr<QVObjESC> financialYearTable_;
    std::unique_ptr<QVObjCONTROPA> postingParametersTable_;

    QVCurrency currencies_{false};
    EntryCurrencyFields fields_;
    JournalEntryAmounts amounts_{currencies_, fields_};
    EntryRowContext context_;
    std::unique_ptr<VatRowStore> vatRows_;
    std::unique_ptr<AccountRowStore> accountRows_;
    std::unique_ptr<HeaderPage> header_;
    std::unique_ptr<AccountRowPage> rowPage_;
    std::unique_ptr<VatRowPage> vatPage_;
    std::unique_ptr<DueDatePage> dueDatePage_;
    std::unique_ptr<DocumentsPage> documentsPage_;
    FinancialYearList years_;
    FinancialYear entryYear_;
    FinancialYear secondYear_;
    JournalEntryCausalSetup::Result causal_;
    std::unique_ptr<QVVatCodeAmounts> vatAdjustmentList_;
    bool conversionReported_ = false;

    QVAmountField* rowsImbalance_ = nullptr;
    QVAmountField* vatImbalance_ = nullptr;
    QVButton* save_ = nullptr;
    QVButton* new_ = nullptr;
    QVButton* delete_ = nullptr;
    QVButton* explode_ = nullptr;
    QVButton* navigator_ = nullptr;
    QVButton* close_ = nullptr;
};
