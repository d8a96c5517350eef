#pragma once
#include "RowFormWindow.h"

#include <memory>
#include <string>

class QVDateField;
class QVObjBANCHE;
class QVObjCLIFO;
class QVObjCLIFOIban;
class QVObjDITTE;
class QVObjPIACON;
class QVRadioButton;
class QVTextField;

// The IBAN alignment request sent to one of the company's banks: the bank (by its ledger account),
// customers, suppliers or both, a code range, active partners only or all, and the presentation
// date. Esegui selects the partners, asks where to save the file, has the request written and
// prints the partners left out with their reasons.
class QVWIbanAlignmentRequest : public RowFormWindow {
public:
    static constexpr int BankId = 1;
    static constexpr int FromId = 2;
    static constexpr int ToId = 3;
    static constexpr int DateId = 4;
    static constexpr int CustomersId = 10001;
    static constexpr int SuppliersId = 10002;
    static constexpr int BothKindsId = 10003;
    static constexpr int ActiveOnlyId = 10004;
    static constexpr int AllStatesId = 10005;
    static constexpr int RunCommand = 20054;

    QVWIbanAlignmentRequest(bool numericAccounts, int accountWidth);
    ~QVWIbanAlignmentRequest() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVTextField* BankField() const { return bank_; }
    QVTextField* BankDescription() const { return bankDescription_; }
    QVTextField* FromField() const { return from_; }
    QVTextField* ToField() const { return to_; }
    QVTextField* FromDescription() const { return fromDescription_; }
    QVTextField* ToDescription() const { return toDescription_; }
    QVDateField* DateField() const { return date_; }
    QVRadioButton* Button(int id) const;
    const std::string& RequestPath() const { return requestPath_; }

    // The save dialog's answer: false (nothing to write) when it was cancelled.
    bool ChooseRequestFile();
    void CreateRequest();

private:
    QVTextField* AddCodeRange(float row, int label, int id, int help, QVTextField*& description);
    void BankLeft();
    void CodeLeft(QVTextField* field, QVTextField* description, bool to);
    void DateLeft();
    void RadioChosen(int id);
    void ForgetBank();
    void PrintLog();
    std::string Kinds() const;
    std::string RangeKey(const std::string& shown) const;

    bool numericAccounts_;
    int accountWidth_;
    std::unique_ptr<QVObjBANCHE> banks_;
    std::unique_ptr<QVObjCLIFOIban> request_;
    std::unique_ptr<QVObjDITTE> company_;
    std::unique_ptr<QVObjCLIFO> partners_;
    std::unique_ptr<QVObjPIACON> accounts_;
    char abi_[6] = "";
    bool cancelled_ = false;
    std::string requestPath_;

    QVTextField* bank_ = nullptr;
    QVTextField* bankDescription_ = nullptr;
    QVTextField* from_ = nullptr;
    QVTextField* fromDescription_ = nullptr;
    QVTextField* to_ = nullptr;
    QVTextField* toDescription_ = nullptr;
    QVDateField* date_ = nullptr;
    QVRadioButton* radios_[5] = {};
};
