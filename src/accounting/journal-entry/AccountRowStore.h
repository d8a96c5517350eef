#pragma once
#include <array>
#include <string>
#include <vector>

class AccountRow;
class JournalEntryAmounts;
class QVObjPIACON;
class QVObjTABIVA;
class VatRowStore;
struct EntryRowContext;

// The accounting rows of a journal entry: 100 records, the used ones first in the order of the
// page's list lines, and the operations that append, change, remove and compact them. Appending a
// row keeps its VAT row in step and, for a VAT code that is not (or only partly) deductible, adds
// the rows that carry the deductible share and the non-deductible tax.
class AccountRowStore {
public:
    static constexpr int Capacity = 100;

    // What a row is stored with.
    struct Values {
        std::string account;
        std::string accountType;
        std::string accountName;
        std::string description;
        std::string languageDescription;
        std::string sign;
        std::string costCentre;
        double amount = 0;
        std::string vatCode;
        int spreadCount = 0;
        std::string spreadDate;
        std::string periodFrom;
        std::string periodTo;
        std::string accrualKind;
        std::string exclusionFlag = "N";
    };

    AccountRowStore(EntryRowContext& context, JournalEntryAmounts& amounts, VatRowStore& vatRows,
                    QVObjTABIVA& vatCodes, QVObjPIACON& accounts);
    ~AccountRowStore();

    int Count() const { return static_cast<int>(lines_.size()); }
    AccountRow& Row(int i) { return *rows_[i]; }
    AccountRow* const* Rows() const { return rows_.data(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // Appends a row (and the rows of its non-deductible split); false when the VAT row was refused
    // or the table is full: nothing of the row is stored then.
    bool AddAccountRow(const Values& values, bool buildVatRow, const char* storedRowNumber, bool splitNonDeductible);
    bool ChangeAccountRow(int i, const Values& values);
    // signLetter: the sign the editor shows for the row ("D" or "A").
    void RemoveAccountRow(int i, const char* vatCode, bool gross, int accountRowIndex, const char* signLetter);
    void CompactAccountRows(int i);
    void Clear();

private:
    // A non-deductible split under way: it lives in the outermost AddAccountRow call and the
    // calls it makes for the split rows, never beyond.
    struct PendingSplit {
        int stage = 0;
        bool pending = false;
        double share = 0;
        std::string shareCode;
        double tax = 0;
        std::string taxAccount;
        std::string taxCostCentre;
    };
    bool AddRow(const Values& values, bool buildVatRow, const char* storedRowNumber, bool splitNonDeductible,
                PendingSplit& split);
    void StartSplit(const Values& values, double& amount, PendingSplit& split);
    bool EndSplit(const Values& values, PendingSplit& split);
    // The account, its texts, the sign and the cost centre (none without cost centres).
    void StoreTexts(AccountRow& row, const Values& values) const;
    void SetPeriod(AccountRow& row, const Values& values);
    void SetSpread(AccountRow& row, const Values& values) const;
    std::string Line(const Values& values, double amount) const;
    // The rate of a VAT code (0 for none); the code table stands on the code when found.
    double RateOf(const std::string& vatCode, bool* found = nullptr);

    EntryRowContext& context_;
    JournalEntryAmounts& amounts_;
    VatRowStore& vatRows_;
    QVObjTABIVA& vatCodes_;
    QVObjPIACON& accounts_;
    std::array<AccountRow*, Capacity> rows_{};
    std::vector<std::string> lines_;
};
