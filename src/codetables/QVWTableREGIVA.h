#pragma once
#include "CodeTableWindow.h"

#include <array>
#include <memory>
#include <string>

class QVObjNUMERAT;
class QVObjPIACON;
class QVObjREGIVA;

// The company's VAT registers: the register type, the VAT account (mandatory, checked in the chart
// of accounts), the numberings of invoices, credit and debit notes (checked in the counters of the
// current financial year only) and the settlement type, a digit. The detail fields stay disabled
// until a code has been entered.
class QVWTableREGIVA : public CodeTableWindow {
public:
    static constexpr int AccountId = 2;
    static constexpr int InvoiceNumberingId = 3;
    static constexpr int SettlementId = 6;

    QVWTableREGIVA(bool numericAccounts, int accountWidth);
    ~QVWTableREGIVA() override;

    void DoCommand(int id, long argument) override;

    QVListButton* TypeList() const { return type_; }
    QVTextField* AccountField() const { return account_; }
    QVTextField* AccountDescription() const { return accountDescription_; }
    // Numbering i: 0 invoices, 1 credit notes, 2 debit notes.
    QVTextField* NumberingField(int i) const { return numberings_[static_cast<size_t>(i)].field; }
    QVTextField* NumberingDescription(int i) const { return numberings_[static_cast<size_t>(i)].description; }
    QVTextField* SettlementField() const { return settlement_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    struct Numbering {
        QVTextField* field = nullptr;
        QVTextField* description = nullptr;
    };

    QVObjREGIVA* Registers() const;
    void RegisterExit(long argument);
    void AccountCheck();
    bool ShowNumbering(int index);
    void NumberingCheck(int index);
    void SettlementCheck();
    void SaveRegister();
    void EnableDetails(bool on);
    void Refuse(CView* field, int first, int second = 0, int third = 0);

    std::unique_ptr<QVObjPIACON> accounts_;
    std::unique_ptr<QVObjNUMERAT> counters_;
    QVListButton* type_ = nullptr;
    QVTextField* account_ = nullptr;
    QVTextField* accountDescription_ = nullptr;
    std::array<Numbering, 3> numberings_{};
    QVTextField* settlement_ = nullptr;
};
