#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

class AccountRow;
class JournalEntryAmounts;
class QVObjTABIVA;
class VatRow;
struct EntryRowContext;

// The VAT rows of a journal entry: one row per VAT code with its taxable amount and tax, the
// lines of the page's list, and the operations that add an amount under a code, take it back,
// move an accounting row's share between codes, change and remove a row. Always 100 records, the
// used ones first; beside them the 100 reference rows of a loaded entry.
class VatRowStore {
public:
    static constexpr int Capacity = 100;

    VatRowStore(EntryRowContext& context, JournalEntryAmounts& amounts, QVObjTABIVA& vatCodes);
    ~VatRowStore();

    int Count() const { return static_cast<int>(lines_.size()); }
    VatRow& Row(int i) { return *rows_[i]; }
    VatRow* const* Rows() const { return rows_.data(); }
    VatRow* const* SavedRows() const { return savedRows_.data(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // True once a row of a plafond code was created on a purchase register.
    bool PlafondRowAdded() const { return plafondRowAdded_; }

    // Adds an amount under a code (a new row for a code not listed); the row's index, or -1 when
    // the code is not a VAT code or the table is full. signLetter "N" adds; 'D' or 'A' follow the
    // sign rule of the causal.
    int AddVatRow(double amount, const char* vatCode, bool gross, const char* storedRowNumber, double* taxOut,
                  const char* signLetter, double tax, bool taxGiven);
    // Takes an amount back from the row of a code; false when no row has the code. accountRow is
    // the accounting row whose share is taken back when fromAccountRow is set.
    bool TakeFromVatRow(double amount, const char* vatCode, bool fromAccountRow, const AccountRow* accountRow,
                        const char* signLetter, bool removeIfZero);
    bool MoveAccountRowVat(double newAmount, const char* newCode, double oldAmount, const char* oldCode,
                           bool fromAccountRow, const AccountRow* accountRow, double* taxOut, const char* signLetter,
                           bool force);
    // Changes row i; the index of the row that holds the change afterwards, -1 on failure.
    int ChangeVatRow(int i, double taxable, const char* vatCode, double rate, double tax, bool fromAccountRow,
                     const AccountRow* accountRow);
    bool RemoveVatRow(int i);
    bool CompactVatRows(int i);
    // 0 when a row may be stored, else the message that refuses it.
    int CanStoreVatRow(bool vatCodeValid) const;
    // Every record cleared, the list emptied.
    void Clear();

    // The index of a code's row, or -1; firstFree receives the first free index (Capacity when full).
    int Find(const char* vatCode, int* firstFree = nullptr) const;

private:
    bool Adds(const char* signLetter) const;
    // Adds (or takes) the split of a gross amount in every column; the VAT of the split.
    double ApplyGrossSplit(VatRow& row, double gross, bool add);
    std::string Line(const VatRow& row) const;
    double& SideTotal();
    double KindTax(const VatRow& row) const;

    EntryRowContext& context_;
    JournalEntryAmounts& amounts_;
    QVObjTABIVA& vatCodes_;
    std::array<VatRow*, Capacity> rows_{};
    std::array<VatRow*, Capacity> savedRows_{};
    std::vector<std::string> lines_;
    bool plafondRowAdded_ = false;
};
