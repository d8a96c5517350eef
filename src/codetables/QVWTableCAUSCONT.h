#pragma once
#include "CodeTableWindow.h"

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

class QVObjCAUSCONT;
class QVObjREGIVA;
class QVObjTIDOIVA;
class QVRadioButton;

// The accounting causals: the VAT document with its type, register and numbering, the open-item
// sign, suspended-VAT payment, intra-EU purchase and reverse charge (at most one of the three, the
// one switched on last wins) with their registers, VAT on cash basis, the journal, accruals and
// deferrals and the cost-accounting scope. Salva runs a fixed sequence of consistency checks
// before the row is written; a causal that movements use is not deleted, nor is one whose
// movements cannot be counted.
class QVWTableCAUSCONT : public CodeTableWindow {
public:
    // Field ids.
    static constexpr int RegisterId = 3;
    static constexpr int NumberingId = 4;
    static constexpr int DocumentTypeId = 5;
    static constexpr int SuspendedRegisterId = 8;
    static constexpr int IntraRegisterId = 10;
    static constexpr int ReverseRegisterId = 12;
    // Box and radio ids.
    static constexpr int VatDocumentId = 10002;
    static constexpr int ScopeRadioId = 10015;
    static constexpr int AccrualRadioId = 10024;
    static constexpr int SuspendedPaymentId = 11007;
    static constexpr int IntraPurchaseId = 11009;
    static constexpr int ReverseChargeId = 11010;
    static constexpr int SalesSplitId = 11011;

    explicit QVWTableCAUSCONT(bool analytic);
    ~QVWTableCAUSCONT() override;

    void DoCommand(int id, long argument) override;

    // The check box of a column (SIMULAZION, SCORIVA_SN, IVAXCAS_SN ...), null for none.
    QVCheckBox* Box(const std::string& column) const;
    QVTextField* RegisterField(int id) const;
    QVListButton* NumberingList() const { return numbering_; }
    QVListButton* SignList() const { return sign_; }
    QVListButton* TypeList() const { return causalType_; }
    QVListButton* AccrualKindList() const { return accrualKind_; }
    QVTextField* DocumentTypeField() const { return documentType_; }
    // Radio i (0 to 2) of the cost-accounting scope ("N", "S", "C") and of the accruals (none,
    // accrual, deferral).
    QVRadioButton* ScopeRadio(int i) const { return scope_[static_cast<size_t>(i)]; }
    QVRadioButton* AccrualRadio(int i) const { return accrual_[static_cast<size_t>(i)]; }
    const std::string& RegisterType() const { return register_.type; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool CanDelete(const std::string& code) override;

private:
    struct RegisterDetails {
        std::string type;
        std::string invoices;
        std::string creditNotes;
        std::string debitNotes;
    };

    QVObjCAUSCONT* Causals() const;
    void AddFirstPage();
    void AddSecondPage();
    QVCheckBox* AddBox(CellBox box, const std::string& caption, const char* column, int id, int page, short value = 0);
    QVTextField* AddRegister(int id, CellPoint label, int labelMessage, CellPoint field, int help, int page,
                             float lookupRight);
    QVTextField* Description(QVTextField* field) const;

    void ShowCausal(long argument);
    bool On(const char* column) const;
    void SetBox(const char* column, bool on);
    void ShowRegisterField(int id, const char* value);
    void EmptyField(QVTextField* field, bool disable = true);
    void Refuse(std::initializer_list<int> messages);
    void RefuseTexts(const char* first, const char* second, const char* third = "");
    void FocusBack(CView* control);

    void RegisterExit(long argument);
    void NumberingCheck();
    void DocumentTypeExit(long argument);
    void OtherRegisterExit(int id, long argument);
    void VatDocumentRule(long argument);
    void SuspendedPaymentRule(long argument);
    void IntraPurchaseRule();
    void ReverseChargeRule();
    void ScopeRule(int index);
    void AccrualRule(int index);

    void SaveCausal();
    bool CheckCausal();
    bool SplitCheck(const char* first, const char* second, const char* third = "");
    bool StoreSign();

    bool analytic_;
    bool suspendedInvoices_ = false;
    bool cashBasis_ = false;
    bool journal_ = false;
    std::string cashBasisClosed_;
    RegisterDetails register_;
    int scopeOn_ = 0;
    // The control of a refusal met while the form is copied into the record.
    CView* refusedControl_ = nullptr;

    std::unique_ptr<QVObjTIDOIVA> documentTypes_;
    std::unique_ptr<QVObjREGIVA> registers_;
    std::map<std::string, QVCheckBox*> boxes_;
    std::map<int, QVTextField*> registerFields_;
    std::map<QVTextField*, QVTextField*> descriptions_;
    QVTextField* documentType_ = nullptr;
    QVListButton* numbering_ = nullptr;
    QVListButton* sign_ = nullptr;
    QVListButton* causalType_ = nullptr;
    QVListButton* accrualKind_ = nullptr;
    std::array<QVRadioButton*, 3> scope_{};
    std::array<QVRadioButton*, 3> accrual_{};
};
