#pragma once
#include "RowFormWindow.h"

#include <array>
#include <memory>
#include <string>

class QVAmountField;
class QVButton;
class QVListBox;
class QVObjPLAFOND;
class QVTextField;

// The yearly VAT ceiling of a habitual exporter (table PLAFOND): the ceiling total and ten numbered
// amounts of a VAT year. The ten amounts are chosen in a list and changed on an edit line; the list
// shows each amount in a line of 20 characters while the window keeps the amounts themselves, so
// that the save stores what was typed (rounded to the list's decimals), never a cut text. With two
// currencies the other currency's column follows every changed amount; a save whose conversion
// cannot be made is refused. There is no search, no deletion and no customisation hook, and the
// audit columns keep the record's values.
class QVWTablePLAFOND : public RowFormWindow {
public:
    static constexpr int YearFieldId = 1;
    static constexpr int AmountListId = 15001;
    static constexpr int Amounts = 10;
    // A list line: a blank, the digit, four blanks and the amount in 14 characters.
    static constexpr int AmountTextWidth = 14;

    QVWTablePLAFOND();
    ~QVWTablePLAFOND() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;
    // The form of a year not yet stored.
    void PrepareNewYear();

    QVTextField* YearField() const { return year_; }
    QVAmountField* TotalField() const { return total_; }
    QVListBox* AmountList() const { return list_; }
    QVTextField* NumberField() const { return number_; }
    QVAmountField* AmountField() const { return amount_; }
    bool IsStoredYear() const { return found_; }
    const std::string& TitleText() const { return titleText_; }
    // The amount of line n as the window keeps it.
    double LineAmount(int n) const { return lineAmounts_[static_cast<size_t>(n)]; }

protected:
    void SaveRow() override;

private:
    void BuildControls();
    void YearLookUp(long argument);
    bool RefuseBlankYear();
    void ShowStoredYear();
    void FillList();
    std::string Line(int n) const;
    void LineChosen();
    void WriteLineBack();
    bool StoreAmounts();
    // The shown amounts in the mode's currency: euro columns in the euro view, else national.
    double ShownTotal() const;
    double ShownAmount(int n) const;

    std::unique_ptr<QVObjPLAFOND> record_;
    bool dualCurrency_ = false;
    bool euroView_ = false;
    int listDecimals_ = 0;
    char amountFormat_[16] = "";
    std::string titleText_;
    bool found_ = false;
    std::string lastYear_;
    int chosenLine_ = -1;
    // The total and the ten amounts as read for the shown year, in the currency the fields show.
    double readTotal_ = 0;
    std::array<double, Amounts> readAmounts_{};
    // The ten amounts as the list shows them.
    std::array<double, Amounts> lineAmounts_{};

    QVTextField* year_ = nullptr;
    QVAmountField* total_ = nullptr;
    QVListBox* list_ = nullptr;
    QVTextField* number_ = nullptr;
    QVAmountField* amount_ = nullptr;
};
