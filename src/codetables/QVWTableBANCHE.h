#pragma once
#include "CodeTableWindow.h"

#include <array>
#include <string>

#include "coretables/QVObjBANCHE.h"

class QVAmountField;
class QVNumberField;

// The company's bank accounts, keyed by the ledger sub-account the account is booked on: the
// branch (ABI and CAB checked in the bank branches), the account number, CIN and IBAN checked or
// composed, the credit line and the bank's conditions on a second page. Amounts kept in two
// currencies show the euro or the national column; an untouched amount keeps both stored columns.
//
// A ledger account refused (missing from the chart of accounts, or not active) stays refused in
// Salva's check pass until it is changed; a look-up that finds no bank row leaves the form in new
// mode. A conversion that cannot be made (no base rate) stops the save with nothing written.
class QVWTableBANCHE : public CodeTableWindow {
public:
    static constexpr int BankCodeId = 2;
    static constexpr int CommissionRateId = 3;
    static constexpr int OverdraftRateId = 4;
    static constexpr int FirstValueDaysId = 5;
    static constexpr int IbanId = 11;
    static constexpr int CinId = 114;
    static constexpr int AmountCount = 7;

    QVWTableBANCHE(bool numericAccounts, int accountWidth);

    void DoCommand(int id, long argument) override;

    QVTextField* BankCodeField() const { return bankCode_; }
    QVTextField* BankDescriptionField() const { return bankDescription_; }
    QVTextField* AccountNumberField() const { return accountNumber_; }
    QVTextField* CinField() const { return cin_; }
    QVTextField* IbanField() const { return iban_; }
    QVTextField* BicField() const { return bic_; }
    QVListButton* AccountTypeList() const { return accountType_; }
    QVCheckBox* IbHeaderBox() const { return ibHeader_; }
    QVCheckBox* FixedValueDateBox() const { return fixedValueDate_; }
    // Credit line, maximum limit, then the five charges, in page order.
    QVAmountField* AmountField(int index) const { return amounts_[static_cast<size_t>(index)].field; }
    QVNumberField* RateField(int id) const { return id == CommissionRateId ? commissionRate_ : overdraftRate_; }
    QVNumberField* ValueDaysField(int index) const { return valueDays_[static_cast<size_t>(index)]; }
    bool EuroView() const { return euroView_; }

protected:
    void AddOwnControls() override;
    std::string RecordKey(const std::string& code) const override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    struct Amount {
        QVAmountField* field = nullptr;
        double QVObjBANCHE::* national = nullptr;
        double QVObjBANCHE::* euro = nullptr;
        bool thousands = false;
        double loaded = 0;
    };

    QVObjBANCHE* Banks() const;
    void AddFirstPage();
    void AddSecondPage();
    QVNumberField* AddNumber(CellPoint at, int digits, int decimals, const char* column, int id, int page);
    void AddAmount(CellPoint at, int digits, double QVObjBANCHE::* national, double QVObjBANCHE::* euro, bool thousands,
                   int page);

    void AccountExit(long argument);
    void RefuseAccount(int message, bool focus);
    void ShowBankRow();
    void ShowBranch();
    void BankCodeExit(long argument);
    void CinExit();
    void IbanExit();
    void RateCheck(int id);
    void ValueDaysCheck(int id);
    void SaveAccount();
    bool StoreAmounts();
    void FocusField(CView* field);

    bool numericAccounts_;
    int accountWidth_;
    bool euroView_ = false;
    bool dualCurrency_ = false;
    bool ibHeaderDefault_ = false;
    // The message of the refusal of the last account looked up (0: accepted).
    int accountRefusal_ = 0;

    QVTextField* bankCode_ = nullptr;
    QVTextField* bankDescription_ = nullptr;
    QVListButton* accountType_ = nullptr;
    QVTextField* accountNumber_ = nullptr;
    QVTextField* cin_ = nullptr;
    QVTextField* iban_ = nullptr;
    QVTextField* bic_ = nullptr;
    QVCheckBox* ibHeader_ = nullptr;
    QVCheckBox* fixedValueDate_ = nullptr;
    QVNumberField* overdraftRate_ = nullptr;
    QVNumberField* commissionRate_ = nullptr;
    std::array<QVNumberField*, 6> valueDays_{};
    std::array<Amount, AmountCount> amounts_{};
    int amountCount_ = 0;
};
