#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>

class QVObjCEECLABI;
class QVObjCENTRCOS;
class QVObjPIACON;
class QVObjTABCLABI;
class QVObjTACONTI;
class QVObjTIPOSPRC;

// The general sub-accounts of the chart of accounts (PIACON rows of kind "A"), each under an account
// of the accounts table. Customer and supplier sub-accounts are shown a refusal and never loaded or
// written. The save checks the account, classification (and its link to the EC scheme), cost centre
// and TIPO_SP_RC code, copies the account's type, asks the plug-in's leave inside its transaction
// (a refusal rolls it back) and writes the row. A sub-account that movements use or that the posting
// parameters name is not deleted; a deletion takes the sub-account's balances of every year with it
// in the same transaction.
class QVWChartOfAccounts : public CodeTableWindow {
public:
    static constexpr int AccountId = 3;
    static constexpr int SequenceId = 4;
    static constexpr int ClassificationId = 5;
    static constexpr int CostCentreId = 6;
    static constexpr int SpRcId = 100;

    // numericCodes and codeWidth: the company's sub-account codes; costCentres: whether the rows
    // carry a cost centre.
    QVWChartOfAccounts(bool numericCodes, int codeWidth, bool costCentres);
    ~QVWChartOfAccounts() override;

    void DoCommand(int id, long argument) override;

    QVTextField* AccountField() const { return account_; }
    QVTextField* AccountDescription() const { return accountDescription_; }
    QVNumberField* SequenceField() const { return sequence_; }
    QVListButton* SignList() const { return sign_; }
    QVTextField* SpRcField() const { return spRc_; }
    QVTextField* SpRcDescription() const { return spRcDescription_; }
    QVTextField* ClassificationField() const { return classification_; }
    QVTextField* ClassificationDescription() const { return classificationDescription_; }
    QVTextField* CostCentreField() const { return costCentre_; }
    QVTextField* CostCentreDescription() const { return costCentreDescription_; }
    QVCheckBox* CashBankBox() const { return cashBank_; }
    QVCheckBox* PurchaseVatBox() const { return purchaseVat_; }
    QVCheckBox* SalesVatBox() const { return salesVat_; }

    // The deletion checks: no movement uses the sub-account (key form) and the posting parameters
    // name it in none of their default-account columns. A count or a read that fails refuses too.
    // Shows the reason and answers false when the sub-account must stay.
    bool CanDeleteSubAccount(const std::string& key);

protected:
    void AddOwnControls() override;
    bool IsBlankCode(const std::string& code) const override;
    std::string CodeText() const override;
    std::string RecordKey(const std::string& code) const override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool CanDelete(const std::string& code) override;
    bool DeleteOwnRows() override;

private:
    // The record is made first: the code field takes its mask.
    QVWChartOfAccounts(QVObjPIACON* subAccounts, int codeWidth, bool costCentres);
    QVObjPIACON* SubAccounts() const;
    void AddAccountControls();
    void AddCodeControls();
    void AddFlagBoxes();
    void LookUpSubAccount(long argument);
    void ShowNotEditableHere(char kind);
    void AccountLookUp(long argument);
    void ApplyAccountType(char type, bool cashBankAccount);
    void SequenceCheck();
    void ClassificationLookUp();
    void CostCentreLookUp();
    void SpRcLookUp();
    void SaveSubAccount();
    bool SaveChecks();
    bool Ask(int first, int second, CView* focus);
    void DeleteSubAccount();
    void Focus(CView* control);

    bool costCentres_;
    std::unique_ptr<QVObjTACONTI> accounts_;
    std::unique_ptr<QVObjCENTRCOS> centres_;
    std::unique_ptr<QVObjCEECLABI> links_;
    std::unique_ptr<QVObjTIPOSPRC> spRcCodes_;
    std::unique_ptr<QVObjTABCLABI> classifications_;
    // The account text whose type was last applied, and the type of the account last found.
    std::string lastAccount_;
    char accountType_ = '\0';
    // A customer or supplier code refused by the last look-up, shown again by Salva.
    std::string refusedCode_;
    char refusedKind_ = '\0';
    bool deleteRefused_ = false;
    QVTextField* account_ = nullptr;
    QVTextField* accountDescription_ = nullptr;
    QVNumberField* sequence_ = nullptr;
    QVListButton* sign_ = nullptr;
    QVTextField* spRc_ = nullptr;
    QVTextField* spRcDescription_ = nullptr;
    QVTextField* classification_ = nullptr;
    QVTextField* classificationDescription_ = nullptr;
    QVTextField* costCentre_ = nullptr;
    QVTextField* costCentreDescription_ = nullptr;
    QVCheckBox* cashBank_ = nullptr;
    QVCheckBox* purchaseVat_ = nullptr;
    QVCheckBox* salesVat_ = nullptr;
};
