#pragma once
#include <functional>
#include <string>

class CView;
class JournalEntryAmounts;
class QVAmountField;
class QVButton;
class QVListBox;
class QVObjTABIVA;
class QVTextField;
class QVWindow;
class VatRowStore;
struct EntryRowContext;

// The VAT rows page of the journal entry window: the editor of a VAT row (taxable amount, VAT code,
// tax), its list, and the commands that compute the tax, split a gross amount once, offer a row to
// the customisation hooks and add, change or remove it.
class VatRowPage {
public:
    static constexpr int Page = 2;
    static constexpr int VatCodeId = 15;
    static constexpr int TaxableId = 20;
    static constexpr int RowsListId = 15004;
    static constexpr int AddCommand = 15012;
    static constexpr int RemoveCommand = 15013;
    static constexpr int RowHook = 526;

    struct Parts {
        QVWindow& window;
        EntryRowContext& context;
        JournalEntryAmounts& amounts;
        VatRowStore& vatRows;
        QVObjTABIVA& vatCodes;
        int mode;
        int givenCase;
        bool reversalEntry;
        std::string entryNumber;
        std::string vatRegisterCode;
    };
    // What the row offered to the hooks carries of the header, read when it is offered.
    struct HeaderValues {
        std::string registrationDate;
        std::string accountKey;
        std::string partyType;
    };

    explicit VatRowPage(const Parts& parts);

    void Build(QVAmountField* imbalance);
    bool DoCommand(int id, long argument);
    void ShowRows();
    // The heading line of the entry (account, name, document number).
    void SetHeading(const std::string& text);
    QVTextField* HeadingField() const { return heading_; }
    // The editor back to a new row.
    void ClearFields();
    // The editor cleared and closed (an entry without VAT), or open again.
    void EnableEditing(bool on);

    std::function<HeaderValues()> headerValues;
    std::function<void()> onChanged;
    std::function<void()> onTotals;

    QVAmountField* TaxableField() const { return taxable_; }
    QVTextField* VatCodeField() const { return code_; }
    QVTextField* VatCodeDescriptionField() const { return description_; }
    QVAmountField* TaxField() const { return tax_; }
    QVListBox* RowsList() const { return list_; }
    int SelectedRow() const { return selectedRow_; }

private:
    void CodeExit();
    void TaxableExit();
    void ComputeTax();
    void RowChosen();
    void Add();
    void Remove();
    // After a store or a removal: the lists, the editor back to a new row, the totals.
    void Finish(bool stored);
    bool OfferToHooks();
    void Focus(CView* field);

    Parts parts_;
    int selectedRow_ = -1;
    bool vatCodeValid_ = true;
    std::string lastVatCode_;
    bool grossSplitDone_ = false;
    double lastTaxable_ = 0;

    QVAmountField* taxable_ = nullptr;
    QVTextField* code_ = nullptr;
    QVTextField* description_ = nullptr;
    QVAmountField* tax_ = nullptr;
    QVListBox* list_ = nullptr;
    QVTextField* heading_ = nullptr;
    QVButton* add_ = nullptr;
    QVButton* remove_ = nullptr;
};
