#pragma once
#include <functional>
#include <string>

class AccountRowStore;
class FinancialYear;
class FinancialYearList;
class JournalEntryAmounts;
class QVAmountField;
class QVButton;
class QVCheckBox;
class QVDateField;
class QVListBox;
class QVListButton;
class QVObjCAUSCONT;
class QVObjCONTROPA;
class QVObjPIACON;
class QVObjTABIVA;
class QVTextField;
class CView;
class QVWindow;
class VatRowStore;
struct EntryRowContext;

// The accounting rows page of the journal entry window: its controls and the row editor that checks
// an account, an amount, a VAT code and a period as they are typed, splits a gross amount once, and
// stores, changes and removes the rows through the row store.
class AccountRowPage {
public:
    static constexpr int Page = 1;
    static constexpr int AccountId = 12;
    static constexpr int CostCentreId = 13;
    static constexpr int VatCodeId = 14;
    static constexpr int AmountId = 26;
    static constexpr int PeriodFromId = 1030;
    static constexpr int PeriodToId = 1031;
    static constexpr int SignListId = 15002;
    static constexpr int RowsListId = 15003;
    static constexpr int AccrualKindListId = 15099;
    static constexpr int AccountKindListId = 15151;
    static constexpr int ConfirmCommand = 15010;
    static constexpr int RemoveCommand = 15011;

    // What the page works on: the window's records, stores and year list.
    struct Parts {
        QVWindow& window;
        EntryRowContext& context;
        JournalEntryAmounts& amounts;
        AccountRowStore& rows;
        VatRowStore& vatRows;
        const FinancialYearList& years;
        const FinancialYear& entryYear;
        QVObjCAUSCONT& causals;
        QVObjPIACON& accounts;
        QVObjTABIVA& vatCodes;
        QVObjCONTROPA& postingParameters;
        std::string causalCode;
        bool reversalEntry;
        bool openedEntry;
        bool numericAccounts;
        int accountWidth;
    };

    explicit AccountRowPage(const Parts& parts);

    // Builds the page's controls (the window has appended the tab).
    void Build(QVAmountField* imbalance);
    // The page's commands; false for an id that is not the page's.
    bool DoCommand(int id, long argument);
    // The rows as the store holds them, in the list.
    void ShowRows();
    // The heading line of the entry (account, name, document number).
    void SetHeading(const std::string& text);
    QVTextField* HeadingField() const { return heading_; }
    // The editor back to a new row.
    void ClearFields();

    // The header account: while it is not blank the rows are offered to the hooks with it.
    void SetHeaderAccount(const std::string& account) { headerAccount_ = account; }
    // Called whenever the page stored, changed or removed a row, and to recompute the totals.
    std::function<void()> onChanged;
    std::function<void()> onTotals;

    QVTextField* AccountField() const { return account_; }
    QVTextField* AccountDescriptionField() const { return accountDescription_; }
    QVAmountField* AmountField() const { return amount_; }
    QVTextField* VatCodeField() const { return vatCode_; }
    QVTextField* VatCodeDescriptionField() const { return vatCodeDescription_; }
    QVListButton* SignList() const { return sign_; }
    QVTextField* DescriptionField() const { return description_; }
    QVListButton* AccrualKindList() const { return accrualKind_; }
    QVDateField* PeriodFromField() const { return periodFrom_; }
    QVDateField* PeriodToField() const { return periodTo_; }
    QVListBox* RowsList() const { return rowsList_; }
    QVButton* AddButton() const { return add_; }
    QVButton* RemoveButton() const { return remove_; }
    int SelectedRow() const { return selectedRow_; }

private:
    void AccountExit(long argument);
    void VatCodeExit(long argument);
    void AmountExit();
    void PeriodExit(int id);
    void AccrualKindChosen();
    void RowChosen();
    void Confirm();
    void Remove();
    // After a store or a removal: the lists, the editor back to a new row, the totals.
    void Finish(bool stored);
    bool CheckAccountRow();
    // The period of an accrued or deferred row against the entry's year, with the messages of who
    // set the kind (the causal or the row's list).
    bool CheckPeriods(bool accrued, const int (&blank)[3], const int (&messages)[4][3]);
    bool CheckVatCode();
    void SplitGrossOnce();
    void Refuse(int message, int second, int third, CView* field);
    void Focus(CView* field);
    void ResetSplit();
    std::string AccountText() const;

    Parts parts_;
    std::string headerAccount_;

    int selectedRow_ = -1;
    bool accountValid_ = true;
    bool vatCodeValid_ = true;
    std::string accountType_;
    std::string accountName_;
    double lastAmount_ = 0;
    std::string lastVatCode_;
    bool splitDone_ = false;
    int accrualKindFromCausal_ = 0;
    std::string rowAccrualKind_;

    QVTextField* account_ = nullptr;
    QVTextField* accountDescription_ = nullptr;
    QVAmountField* amount_ = nullptr;
    QVTextField* vatCode_ = nullptr;
    QVTextField* vatCodeDescription_ = nullptr;
    QVListButton* sign_ = nullptr;
    QVTextField* description_ = nullptr;
    QVTextField* languageDescription_ = nullptr;
    QVCheckBox* exclusion_ = nullptr;
    QVListButton* accrualKind_ = nullptr;
    QVDateField* periodFrom_ = nullptr;
    QVDateField* periodTo_ = nullptr;
    QVListBox* rowsList_ = nullptr;
    QVTextField* heading_ = nullptr;
    QVButton* add_ = nullptr;
    QVButton* remove_ = nullptr;
};
