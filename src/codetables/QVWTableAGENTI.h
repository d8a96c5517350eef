#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>

class QVObjAGENTI;
class QVObjCLIFO;
class QVRadioButton;

// The sales agents: each bound to a supplier of the customer/supplier master (of any kind but a
// prospect), an area manager or an agent reporting to one, with its commission and, when the
// company settles commissions by rules, the maturation and the rules for unpaid and paid invoices.
// An area manager is not deleted while agents report to it, whatever the form's check box shows,
// nor when the agents cannot be read.
class QVWTableAGENTI : public CodeTableWindow {
public:
    static constexpr int SupplierId = 2;
    static constexpr int AreaManagerId = 3;
    static constexpr int AreaManagerBoxId = 15001;
    static constexpr int MaturationNoId = 14077;
    static constexpr int MaturationYesId = 14078;
    static constexpr int UnpaidRuleId = 15080;
    static constexpr int PaidRuleId = 15090;

    QVWTableAGENTI(bool telephony, bool numericCodes, int codeWidth);
    ~QVWTableAGENTI() override;

    void DoCommand(int id, long argument) override;

    QVTextField* SupplierField() const { return supplier_; }
    QVTextField* AreaManagerField() const { return areaManager_; }
    QVTextField* AreaManagerNameField() const { return areaManagerName_; }
    QVCheckBox* AreaManagerBox() const { return areaManagerBox_; }
    QVNumberField* CommissionField() const { return commission_; }
    QVRadioButton* MaturationRadio(bool yes) const { return yes ? maturationYes_ : maturationNo_; }
    QVListButton* RuleList(bool paid) const { return paid ? paidRule_ : unpaidRule_; }
    QVNumberField* RulePercent(bool paid) const { return paid ? paidPercent_ : unpaidPercent_; }
    QVButton* PhoneButton() const { return phone_; }
    bool EntryValid() const { return entryValid_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool CanDelete(const std::string& code) override;

private:
    QVObjAGENTI* Agents() const;
    void AgentExit(long argument);
    void SupplierCheck();
    void AreaManagerCheck();
    void AreaManagerBoxRule();
    void MaturationNo();
    void MaturationYes();
    void UnpaidRule();
    void PaidRule();
    void SaveAgent();
    void Call();
    void UpdateSaveButton();
    void RefuseSupplier(int message);
    void RefuseAreaManager(int first, int second, int third);
    static void SetPercent(QVNumberField* field, bool enabled);

    bool telephony_;
    bool settlement_;
    bool entryValid_ = false;
    std::string phoneName_;
    std::string phonePrefix_;
    std::string phoneNumber_;
    std::unique_ptr<QVObjAGENTI> areaManagers_;
    std::unique_ptr<QVObjCLIFO> suppliers_;
    QVTextField* supplier_ = nullptr;
    QVTextField* areaManager_ = nullptr;
    QVTextField* areaManagerName_ = nullptr;
    QVCheckBox* areaManagerBox_ = nullptr;
    QVNumberField* commission_ = nullptr;
    QVRadioButton* maturationNo_ = nullptr;
    QVRadioButton* maturationYes_ = nullptr;
    QVListButton* unpaidRule_ = nullptr;
    QVListButton* paidRule_ = nullptr;
    QVNumberField* unpaidPercent_ = nullptr;
    QVNumberField* paidPercent_ = nullptr;
    QVButton* phone_ = nullptr;
};
