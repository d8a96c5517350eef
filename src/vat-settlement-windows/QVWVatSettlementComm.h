#pragma once
#include "framework/QVWindow.h"
#include "vat-settlement/SettlementAmounts.h"
#include "vat-settlement/SettlementSummaryFigures.h"
#include "vat-settlement/VatSettlementRequest.h"

#include <array>
#include <memory>
#include <string>

class QVAmountField;
class QVButton;
class QVLabel;
class QVNumberField;
class QVObjDITTE;
class QVObjREGIVASettlement;
class QVObjTABIVA;
class QVObjTIDOIVA;
class QVRadioButton;
class QVTextField;

// The settlement summary: the arithmetic of one periodic VAT settlement (output VAT, deductible VAT,
// credits, interest of quarterly payers, the balance to pay or to carry), the choice of a trial or a
// definitive print with the numbering of the bound register, the print and, after a definitive print
// that completed, the postings. The window closes after every print that passed its checks.
class QVWVatSettlementComm : public QVWindow {
public:
    // Control ids.
    enum : int {
        SalesVatId = 1, ReceiptsVatId = 2, DeductibleVatId = 3, NumberingYearId = 11, HeadingId = 12,
        FirstPageId = 13, TrialId = 15001, DefinitiveId = 15002, CloseCommand = 20006, PrintCommand = 20013
    };
    // Customisation codes: the print's veto and its notice.
    static constexpr int HookPrintVeto = 509;
    static constexpr int HookPrintDone = 527;

    explicit QVWVatSettlementComm(const VatSettlementRequest& request);
    ~QVWVatSettlementComm() override;

    void ResetForm() override;
    void DoCommand(int id, long argument) override;

    void Compute(double purchaseVat, double salesVat, double receiptsVat);
    void ComputeWithActivities(double purchaseVat, double salesVat, double receiptsVat,
                               const std::array<double, 10>& purchaseVatByActivity);

    // The three results other windows read: the period's result, its caption and the interest.
    QVAmountField* PeriodResultField() const { return periodResult_; }
    QVLabel* PeriodResultCaption() const { return periodCaption_; }
    QVAmountField* InterestField() const { return interest_; }
    QVAmountField* BalanceField() const { return balance_; }
    QVLabel* SignLabel() const { return sign_; }
    QVLabel* BalanceCaption() const { return balanceCaption_; }
    QVAmountField* OutputVatField() const { return outputVat_; }
    QVAmountField* DeductibleVatField() const { return deductibleVat_; }
    QVAmountField* CreditsField() const { return credits_; }
    QVAmountField* TotalField() const { return total_; }
    QVTextField* NumberingYearField() const { return numberingYear_; }
    QVTextField* HeadingField() const { return heading_; }
    QVNumberField* FirstPageField() const { return firstPage_; }

    const SettlementSummaryFigures& Figures() const { return figures_; }
    const SettlementAmounts& Amounts() const { return amounts_; }
    bool CarryFlag() const { return carryFlag_; }
    double CarryAmount() const { return carryAmount_; }
    double MinimumPayment() const { return figures_.MinimumPayment; }
    double SmallDebtCarried() const { return smallDebtCarried_; }
    double PreviousCredit() const { return figures_.PreviousCredit; }
    // The outcome of the last print: it ran to its end, and its postings were made.
    bool PrintCompleted() const { return printCompleted_; }
    bool Posted() const { return posted_; }

private:
    void BuildControls();
    QVAmountField* AddAmount(float column, float row, int id = 0, int page = 0);
    QVLabel* AddLabel(float column, float row, const std::string& text, int page = 0);
    void LoadCompany();
    void ShowFigures();
    bool Definitive() const;
    void ChooseTrial();
    void ChooseDefinitive();
    bool CheckNumberingYear();
    bool CheckHeading();
    bool CheckFirstPage();
    bool PassesChecks();
    bool Ask(int first, int second, int third);
    bool PreviousPeriodPrinted() const;
    bool SuspendedVatChecked();
    bool NumberingConfirmed();
    bool OfferToCustomisation(int code, bool definitive);
    void BuildPrintHeading();
    bool RunSettlementPrint();
    void PostDefinitive();
    void Print();

    VatSettlementRequest request_;
    SettlementAmounts amounts_;
    SettlementSummaryFigures figures_;
    bool registerNumbering_ = false;
    bool checkPreviousPeriod_ = false;
    std::string windowTitle_;
    std::string printTitle_;
    std::string printHeading_;
    double previousYearCreditBalance_ = 0;
    double smallDebtCarried_ = 0;
    bool carryFlag_ = false;
    double carryAmount_ = 0;
    // Results of the print for the postings.
    bool hadRows_ = false;
    double balanceToPay_ = 0;
    double outputVatPosted_ = 0;
    double deductible_ = 0;
    double interestPosted_ = 0;
    double activeOperations_ = 0;
    double passiveOperations_ = 0;
    bool printCompleted_ = false;
    bool posted_ = false;

    std::unique_ptr<QVObjDITTE> company_;
    std::unique_ptr<QVObjTABIVA> rates_;
    std::unique_ptr<QVObjTIDOIVA> documentTypes_;
    std::unique_ptr<QVObjREGIVASettlement> printed_;

    QVAmountField* salesVat_ = nullptr;
    QVAmountField* receiptsVat_ = nullptr;
    QVAmountField* outputVat_ = nullptr;
    QVAmountField* deductibleVat_ = nullptr;
    QVAmountField* periodResult_ = nullptr;
    QVLabel* periodCaption_ = nullptr;
    QVLabel* sign_ = nullptr;
    QVLabel* creditsCaption_ = nullptr;
    QVAmountField* credits_ = nullptr;
    QVLabel* balanceCaption_ = nullptr;
    QVAmountField* balance_ = nullptr;
    QVLabel* interestSign_ = nullptr;
    QVLabel* interestCaption_ = nullptr;
    QVAmountField* interest_ = nullptr;
    QVLabel* totalCaption_ = nullptr;
    QVAmountField* total_ = nullptr;
    QVLabel* deductionCaption_ = nullptr;
    QVLabel* previousYearNote_ = nullptr;
    std::array<QVLabel*, 4> roundingMarks_{};
    QVRadioButton* trial_ = nullptr;
    QVRadioButton* definitive_ = nullptr;
    QVTextField* heading_ = nullptr;
    QVTextField* numberingYear_ = nullptr;
    QVNumberField* firstPage_ = nullptr;
    QVButton* print_ = nullptr;
};
