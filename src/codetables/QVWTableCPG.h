#pragma once
#include "CodeTableWindow.h"

#include <string>
#include <vector>

class QVCheckBox;
class QVListBox;
class QVListButton;
class QVNumberField;
class QVObjCPG;
class QVTextField;

// The company's payment terms with their instalment rows. Page 0 holds the term and a generator
// that builds equal instalments for a new term (count, days to the first, interval, payment type,
// charges); page 1 the rows with a row editor (Aggiungi adds or changes the edited row, Rimuovi
// removes it). The rows of an existing term change only through the editor and the
// constant-instalment switch. Salva writes the term and all its rows in one transaction, Cancella
// deletes both.
class QVWTableCPG : public CodeTableWindow {
public:
    static constexpr int InstalmentCountId = 2;
    static constexpr int IntervalId = 3;
    static constexpr int FirstDaysId = 5;
    static constexpr int ChargesId = 6;
    static constexpr int RowPercentId = 7;
    static constexpr int DiscountId = 8;
    static constexpr int ConstantId = 10002;
    static constexpr int BaseDateId = 15001;
    static constexpr int InstalmentTypeId = 15002;
    static constexpr int PaymentTypeId = 15003;
    static constexpr int RowPaymentTypeId = 15004;
    static constexpr int PaymentModeId = 15015;
    static constexpr int RowPaymentModeId = 15020;
    static constexpr int ConditionsId = 15025;
    static constexpr int RowListId = 15077;
    static constexpr int MaxRows = 998;

    // One instalment row as the window holds it: values rounded as the list shows them.
    struct Instalment {
        double days = 0;
        double percent = 0;
        int paymentType = 0;  // position in the payment-type list
        double charges = 0;
        bool extraAccount = false;
        int paymentMode = 0;  // position in the e-invoice payment-mode list
        // With two currencies: the charges in the other currency as stored, and whether they are
        // converted again at the save (a new row or changed charges) instead of kept.
        double otherCharges = 0;
        bool convert = true;
    };

    explicit QVWTableCPG(bool eInvoicePayments);
    ~QVWTableCPG() override;

    void DoCommand(int id, long argument) override;

    const std::vector<Instalment>& Instalments() const { return rows_; }
    QVListButton* BaseDateList() const { return baseDate_; }
    QVListButton* InstalmentTypeList() const { return instalmentType_; }
    QVListButton* PaymentTypeList() const { return paymentType_; }
    QVListButton* PaymentModeList() const { return paymentMode_; }
    QVListButton* ConditionsList() const { return conditions_; }
    QVListButton* CollectionList(int group) const { return collection_[group]; }
    QVTextField* CountryField(int group) const { return country_[group]; }
    QVNumberField* DiscountField() const { return discount_; }
    QVNumberField* ChargesField() const { return charges_; }
    QVNumberField* FirstDaysField() const { return firstDays_; }
    QVNumberField* CountField() const { return count_; }
    QVNumberField* IntervalField() const { return interval_; }
    QVCheckBox* ConstantBox() const { return constant_; }
    QVListBox* RowList() const { return rowList_; }
    QVNumberField* RowDaysField() const { return rowDays_; }
    QVNumberField* RowPercentField() const { return rowPercent_; }
    QVNumberField* RowChargesField() const { return rowCharges_; }
    QVListButton* RowPaymentTypeList() const { return rowPaymentType_; }
    QVCheckBox* RowExtraBox() const { return rowExtra_; }
    int EditedRow() const { return edited_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool WriteOwnRows() override;
    bool DeleteOwnRows() override;

private:
    QVObjCPG* Terms() const;
    void AddGeneratorControls();
    void AddGroupControls();
    void AddRowControls();
    QVNumberField* AddNumber(CellPoint at, int digits, int decimals, int id, int help, int page);
    std::vector<std::string> PaymentTypeItems() const;
    void CodeExitWithRows(long argument);
    void SaveTerm();
    bool PercentagesAddUp();
    void EnableGenerator(bool on);
    void GeneratorChanged(long argument, int id);
    void ConstantSwitched();
    void InstalmentTypeChanged();
    int LoadInstalments();
    void GenerateInstalments();
    void RecomputeShares();
    void SelectRow(long argument);
    void AddOrChangeRow();
    void RemoveRow();
    int InsertPosition(double days, int skip) const;
    Instalment EditorRow() const;
    void ClearEditor();
    void ShowRows();
    std::string RowLine(int index) const;
    void CheckRange(QVNumberField* field, double limit, int first, int second);
    int ChargeDecimals() const { return euroCharges_ ? 2 : 0; }
    bool StoreCharges(const Instalment& row);

    bool eInvoice_ = false;
    // Two currencies: the charges are kept in both. Euro charges: the company keeps its accounts
    // in euro, so the charges typed and shown are the euro ones (ESPESE, two decimals).
    bool dualCurrency_ = false;
    bool euroCharges_ = false;
    bool rowsLoaded_ = false;
    int edited_ = -1;
    double editedDays_ = 0;
    std::vector<Instalment> rows_;
    QVListButton* baseDate_ = nullptr;
    QVListButton* instalmentType_ = nullptr;
    QVListButton* paymentType_ = nullptr;
    QVNumberField* discount_ = nullptr;
    QVNumberField* charges_ = nullptr;
    QVNumberField* firstDays_ = nullptr;
    QVNumberField* count_ = nullptr;
    QVNumberField* interval_ = nullptr;
    QVCheckBox* constant_ = nullptr;
    QVListButton* collection_[2] = {nullptr, nullptr};
    QVTextField* country_[2] = {nullptr, nullptr};
    QVListButton* conditions_ = nullptr;
    QVListButton* paymentMode_ = nullptr;
    QVTextField* rowNumber_ = nullptr;
    QVNumberField* rowDays_ = nullptr;
    QVNumberField* rowPercent_ = nullptr;
    QVListButton* rowPaymentType_ = nullptr;
    QVNumberField* rowCharges_ = nullptr;
    QVListButton* rowPaymentMode_ = nullptr;
    QVCheckBox* rowExtra_ = nullptr;
    QVListBox* rowList_ = nullptr;
};
