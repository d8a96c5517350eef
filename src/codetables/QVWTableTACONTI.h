#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>

class QVObjPIACON;
class QVObjSPMASTRI;
class QVObjTABCLABI;
class QVObjTACONTI;

// The accounts of the ledger masters ("GGG.CCC"): a new account takes its group's type and cash/bank
// flag; a changed type, cash/bank flag or (for customer and supplier accounts) classification is
// rewritten in the account's sub-accounts after its question, in the same transaction as the
// account's own write, all rolled back when any write fails. An account with sub-accounts of any
// kind or state, or whose sub-accounts cannot be read, is not deleted.
class QVWTableTACONTI : public CodeTableWindow {
public:
    static constexpr int ClassificationId = 2;
    static constexpr int TypologyId = 10001;
    static constexpr int TypeId = 10002;

    QVWTableTACONTI();
    ~QVWTableTACONTI() override;

    void DoCommand(int id, long argument) override;

    QVTextField* GroupDescription() const { return groupDescription_; }
    QVListButton* TypologyList() const { return typology_; }
    QVListButton* TypeList() const { return type_; }
    QVListButton* SignList() const { return sign_; }
    QVTextField* ClassificationField() const { return classification_; }
    QVTextField* ClassificationDescription() const { return classificationDescription_; }
    QVCheckBox* OpenItemsBox() const { return openItems_; }
    QVCheckBox* CashBankBox() const { return cashBank_; }

protected:
    void AddOwnControls() override;
    bool IsBlankCode(const std::string& code) const override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool CanDelete(const std::string& code) override;

private:
    QVObjTACONTI* Accounts() const;
    std::string NormalizedCode();
    void AccountExit(long argument);
    void RefuseGroup(int first, int second);
    void ApplyType(char type);
    void ClassificationCheck();
    void TypologyRule(long argument);
    void TypeRule();
    void SaveAccount();
    bool Ask(int first, int second, int third);

    std::unique_ptr<QVObjSPMASTRI> groups_;
    std::unique_ptr<QVObjPIACON> subAccounts_;
    std::unique_ptr<QVObjTABCLABI> classifications_;
    std::string loadedType_;
    std::string loadedClassification_;
    std::string loadedCashBank_;
    bool typeChanged_ = false;
    bool cashBankChanged_ = false;
    bool classificationChanged_ = false;
    QVTextField* groupDescription_ = nullptr;
    QVListButton* typology_ = nullptr;
    QVListButton* type_ = nullptr;
    QVListButton* sign_ = nullptr;
    QVTextField* classification_ = nullptr;
    QVTextField* classificationDescription_ = nullptr;
    QVCheckBox* openItems_ = nullptr;
    QVCheckBox* cashBank_ = nullptr;
};
