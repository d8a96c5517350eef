#include "QVWVatSettlementComm.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjDITTE.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "db/TextAndAmount.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonStampa.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "platform/PrintfFormat.h"
#include "print/QVPrintJob.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat-settlement/QVObjREGIVASettlement.h"
#include "vat-settlement/SettledRowKeys.h"
#include "vat-settlement/SettlementPostings.h"
#include "vat/QVObjDATILIQ.h"
#include "vat/QVObjMOVIVA.h"
#include "warehouse/QVObjCount.h"
#include "warehouse/QVObjTABIVA.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
constexpr long WindowAttributes = 147;
// Company options.
constexpr long QuarterlyPayerOption = 10900;
constexpr long RegisterNumberingOption = 10119;
constexpr long PreviousPeriodCheckOption = 10368;
constexpr long NoGraphicalPrintOption = 10215;
constexpr long SuspendedVatCheckOption = 10253;
constexpr long CommunicationAlwaysOption = 10320;
constexpr long NoOperationTotalsOption = 10325;
constexpr long DualCurrencyOption = 50000;
constexpr long MinimumPaymentRow = 10906;

std::string Text(int number) {
    return GetMessageText(static_cast<unsigned short>(number));
}

template <typename... Args>
std::string Formatted(int number, const Args&... args) {
    return PrintfFormat::Format(GetMessageText(static_cast<unsigned short>(number)), args...);
}

bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

bool BlankActivity(char activity) {
    return activity == ' ' || activity == '\0';
}

ConfigOptions& Options() {
    return ApplicationState::Current().CompanyOptions();
}

// The month name of the catalogue from the first message on, empty outside 1 to count.
std::string NameOf(int first, int number, int count) {
    return number >= 1 && number <= count ? Text(first + number - 1) : std::string();
}
}  // namespace

QVWVatSettlementComm::QVWVatSettlementComm(const VatSettlementRequest& request)
    : QVWindow(QVCharRect(0, 1, 79, 24), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      request_(request) {
    SetWindowCursor(this, 4);
    registerNumbering_ = Options().Flag(RegisterNumberingOption) && !request_.annualSettlement;
    checkPreviousPeriod_ = Options().Flag(PreviousPeriodCheckOption);
    const bool dual = Options().Flag(DualCurrencyOption);
    amounts_ = SettlementAmounts(dual, request_.euroAmounts, AmountDecimals);
    if (!request_.annualSettlement) {
        figures_.Advance = request_.advance;
    } else {
        request_.advance = request_.previousPeriodVariations = request_.previousPeriodVat = 0;
        request_.previousYearCredit = request_.taxCredits = request_.refundCredit = request_.offsetCredit = 0;
        request_.noteLines = {};
    }
    if (request_.monthlyPayer) request_.interestRate = 0;
    figures_.MonthlyPayer = request_.monthlyPayer;
    figures_.QuarterlyByOption = request_.quarterlyByOption;
    figures_.InterestRate = request_.interestRate;
    figures_.RoundToWholeUnits = request_.roundToWholeUnits;
    figures_.PreviousYearCredit = request_.previousYearCredit;
    figures_.MinimumPayment = SettlementAmounts::DefaultMinimumPayment;
    if (Options().Number(MinimumPaymentRow) != 0)
        figures_.MinimumPayment = QVCurrency::Round(Options().Number(MinimumPaymentRow) * 0.01, 2);
    if (request_.roundToWholeUnits) figures_.MinimumPayment = QVCurrency::Round(figures_.MinimumPayment, 0);

    std::string work;
    if (!BlankActivity(request_.activity)) work = std::string("(") + request_.activity + ") ";
    char period[32];
    if (!request_.annualSettlement)
        std::snprintf(period, sizeof period, "[%02d/%4.4s]", request_.periodNumber % 100, request_.year.c_str());
    else
        std::snprintf(period, sizeof period, "[%04d]", ApplicationState::Current().Year() % 10000);
    work += period;
    windowTitle_ = Formatted(17700, work.c_str());
    if (Options().Flag(NoGraphicalPrintOption)) windowTitle_ += Text(17794);

    QVDbase* common = ApplicationState::Current().CommonConnection();
    rates_ = std::make_unique<QVObjTABIVA>(common);
    documentTypes_ = std::make_unique<QVObjTIDOIVA>(common);
    company_ = std::make_unique<QVObjDITTE>(common);

    AddTab(Text(17701));
    if (registerNumbering_) AddTab(Text(17780));
    BuildControls();
    LoadCompany();
    ResetForm();
    AttachPagePanel(0, print_);
    SetLayoutInProgress(false);
    SetWindowCursor(this, 0);
}

QVWVatSettlementComm::~QVWVatSettlementComm() = default;

QVAmountField* QVWVatSettlementComm::AddAmount(float column, float row, int id, int page) {
    auto* field = new QVAmountField(this, QVCharPoint(column, row), 0, 14, amounts_.Decimals());
    if (id != 0) field->SetId(id);
    field->Disable();
    AddToPage(page, field);
    return field;
}

QVLabel* QVWVatSettlementComm::AddLabel(float column, float row, const std::string& text, int page) {
    auto* label = new QVLabel(this, QVCharPoint(column, row), text);
    AddToPage(page, label);
    return label;
}

void QVWVatSettlementComm::BuildControls() {
    AddLabel(3, 2, Text(17702));
    salesVat_ = AddAmount(25, 2, SalesVatId);
    salesVat_->SetHelpText(Text(17703));
    AddLabel(41, 2, "+");
    AddLabel(3, 4, Text(17704));
    receiptsVat_ = AddAmount(25, 4, ReceiptsVatId);
    receiptsVat_->SetHelpText(Text(17703));
    AddLabel(41, 4, "=");
    outputVat_ = AddAmount(25, 6);
    AddLabel(41, 6, "-");
    AddLabel(3, 8, Text(17705));
    deductibleVat_ = AddAmount(25, 8, DeductibleVatId);
    deductibleVat_->SetHelpText(Text(17703));
    AddLabel(41, 8, "=");
    deductionCaption_ = AddLabel(45, 8, "");
    periodResult_ = AddAmount(25, 10);
    periodCaption_ = AddLabel(3, 10, Text(17706));
    sign_ = AddLabel(41, 10, "-");
    creditsCaption_ = AddLabel(45, 10, Text(request_.advance != 0 ? 17774 : 17707));
    credits_ = AddAmount(60, 10);
    AddLabel(76, 10, "=");
    balanceCaption_ = AddLabel(3, 12, Text(17708));
    balance_ = AddAmount(25, 12);
    interestSign_ = AddLabel(41, 12, "+");
    for (QVLabel* label : {periodCaption_, sign_, balanceCaption_, interestSign_}) {
        label->Hide();
        label->Disable();
    }
    if (figures_.QuarterlyInterest()) {
        interestCaption_ = AddLabel(2, 14, Formatted(17709, request_.interestRate));
        interest_ = AddAmount(25, 14);
        totalCaption_ = AddLabel(3, 16, Text(17710));
        total_ = AddAmount(25, 16);
        for (CView* view : std::initializer_list<CView*>{interestCaption_, interest_, totalCaption_, total_}) {
            view->Hide();
            view->Disable();
        }
    }
    previousYearNote_ = AddLabel(request_.roundToWholeUnits ? 25 : 2, 17, "");
    previousYearNote_->Hide();
    const float marks[4][2] = {{20, 6}, {20, 8}, {20, 14}, {1, 17}};
    for (size_t i = 0; i < roundingMarks_.size(); ++i) {
        roundingMarks_[i] = AddLabel(marks[i][0], marks[i][1], i == 3 ? Text(17773) : "(*)");
        roundingMarks_[i]->Hide();
    }
    AddToPage(0, new QVGroupFrame(this, QVCharRect(54, 3, 74, 7)));
    AddLabel(61, 2, Text(17712));
    trial_ = new QVRadioButton(this, QVCharRect(57, 4, 71, 5), Text(17713), 1);
    trial_->SetId(TrialId);
    AddToPage(0, trial_);
    definitive_ = new QVRadioButton(this, QVCharRect(57, 5, 72, 6), Text(17714), 0);
    definitive_->SetId(DefinitiveId);
    AddToPage(0, definitive_);

    if (registerNumbering_) {
        AddLabel(2, 3.5f, Text(17781), 1);
        heading_ = new QVTextField(this, QVCharPoint(20, 3.5f), 40, std::string(40, 'X'));
        heading_->SetId(HeadingId);
        heading_->SetHelpText(Text(17782));
        AddToPage(1, heading_);
        AddLabel(2, 6, Text(17784), 1);
        numberingYear_ = new QVTextField(this, QVCharPoint(20, 6), 4, "XXXX");
        numberingYear_->SetId(NumberingYearId);
        numberingYear_->SetHelpText(Text(17785));
        AddToPage(1, numberingYear_);
        AddLabel(33, 6, Text(17786), 1);
        firstPage_ = new QVNumberField(this, QVCharPoint(53, 6), 7, 7, 0);
        firstPage_->SetId(FirstPageId);
        firstPage_->SetHelpText(Text(17787));
        AddToPage(1, firstPage_);
    }

    const float row = 19;
    print_ = new QVButtonStampa(this, QVCharRect(1, row, 11, row + 2));
    (new QVButtonNuovo(this, QVCharRect(12, row, 22, row + 2)))->Disable();
    (new QVButtonCancella(this, QVCharRect(23, row, 33, row + 2)))->Disable();
    (new QVButtonCercaPlus(this, QVCharRect(34, row, 44, row + 2)))->Disable();
    (new QVButtonCerca(this, QVCharRect(45, row, 55, row + 2)))->Disable();
    new QVButtonGuida(this, QVCharRect(56, row, 66, row + 2));
    new QVButtonFine(this, QVCharRect(67, row, 77, row + 2));
}

void QVWVatSettlementComm::LoadCompany() {
    if (!company_->FindByCode(ApplicationState::Current().CompanyCode().c_str())) company_->ClearRecord();
    figures_.ProRata = company_->PRORATA_SN[0] == 'S';
    const bool euroColumns = amounts_.DualCurrency() && amounts_.EuroAmounts();
    double previous = 0;
    if (BlankActivity(request_.activity)) {
        previous = euroColumns ? company_->ECRED_IVA : company_->CRED_IVA;
        figures_.ProRataPercent = company_->PRORATA;
        for (size_t k = 0; k < 10; ++k) figures_.ProRataPercentByActivity[k] = company_->PRORATA_N[k];
        previousYearCreditBalance_ = company_->ECREDIVAAP;
    } else if (request_.activity >= '0' && request_.activity <= '9') {
        const size_t k = static_cast<size_t>(request_.activity - '0');
        previous = euroColumns ? company_->ECRED_IV[k] : company_->CRED_IVA_N[k];
        figures_.ProRataPercent = company_->PRORATA_N[k];
    }
    // A debt of the previous period too small to be paid is carried as such.
    smallDebtCarried_ = previous < 0 && -previous <= figures_.MinimumPayment ? -previous : 0;
    figures_.PreviousCredit = previous;
}

void QVWVatSettlementComm::ResetForm() {
    QVWindow::ResetForm();
    SetTitle(windowTitle_);
    trial_->SetValue(1);
    definitive_->SetValue(0);
    request_.annualBalance = request_.annualSettlement ? request_.annualBalance : 0;
    if (!print_->IsEnabled()) print_->Enable();
    if (registerNumbering_) {
        char year[8];
        std::snprintf(year, sizeof year, "%04d", ApplicationState::Current().Year() % 10000);
        numberingYear_->SetText(year);
        firstPage_->SetNumber(1);
        heading_->SetText(Text(17783));
        for (CView* field : std::initializer_list<CView*>{heading_, numberingYear_, firstPage_}) field->Disable();
    }
}

void QVWVatSettlementComm::ComputeWithActivities(double purchaseVat, double salesVat, double receiptsVat,
                                                 const std::array<double, 10>& purchaseVatByActivity) {
    bool any = false;
    for (double amount : purchaseVatByActivity) any = any || amount > 0;
    if (figures_.ProRata && BlankActivity(request_.activity) && any)
        purchaseVat = SettlementBalanceSteps::DeductibleTax(amounts_, purchaseVat, purchaseVatByActivity,
                                                           figures_.ProRataPercentByActivity);
    Compute(purchaseVat, salesVat, receiptsVat);
}

void QVWVatSettlementComm::Compute(double purchaseVat, double salesVat, double receiptsVat) {
    figures_.Compute(amounts_, purchaseVat, salesVat, receiptsVat);
    carryFlag_ = figures_.CarryFlag;
    carryAmount_ = figures_.CarryAmount;
    ShowFigures();
}

void QVWVatSettlementComm::ShowFigures() {
    const SettlementSummaryFigures& f = figures_;
    salesVat_->SetNumber(f.SalesVat);
    receiptsVat_->SetNumber(f.ReceiptsVat);
    outputVat_->SetNumber(f.OutputVat);
    deductibleVat_->SetNumber(f.DeductibleVat);
    if (f.ProRata) {
        std::string caption = Formatted(17753, f.ProRataPercent);
        if (f.AnyActivityPercentBelowWhole()) caption = caption.substr(0, 17) + ")";
        deductionCaption_->SetText(caption);
    }
    credits_->SetNumber(f.Credits);
    if (f.PreviousYearCredit != 0) {
        creditsCaption_->SetText(Text(f.Advance != 0 ? 17881 : 17883));
        previousYearNote_->SetText(Text(17882));
        previousYearNote_->Show();
    } else if (f.Advance != 0) {
        creditsCaption_->SetText(Text(17774));
    }
    periodResult_->SetNumber(std::fabs(f.VatDue));
    periodCaption_->SetText(Text(f.VatDue > 0 ? 17741 : 17742));
    sign_->SetText(f.VatDue > 0 ? "-" : "+");
    balance_->SetNumber(std::fabs(f.BalanceAfterCredits));
    balanceCaption_->SetText(Text(f.BalanceAfterCredits > 0 ? 17743 : 17745));
    for (QVLabel* label : {periodCaption_, sign_, balanceCaption_}) {
        label->Enable();
        label->Show();
    }
    if (f.Interest != 0) {
        interestSign_->SetText("+");
        interestSign_->Enable();
        interestSign_->Show();
        if (interest_) {
            interestCaption_->SetText(Formatted(17709, f.InterestRate));
            interest_->SetNumber(f.Interest);
            totalCaption_->SetText(Text(f.Final > 0 ? 17747 : 17776));
            total_->SetNumber(std::fabs(f.Final));
            for (CView* view : std::initializer_list<CView*>{interestCaption_, interest_, totalCaption_, total_}) {
                view->Enable();
                view->Show();
            }
        }
    } else {
        interestSign_->SetText("   ");
        interestSign_->Disable();
        if (interest_) {
            interestCaption_->SetText(std::string(14, ' '));
            totalCaption_->SetText(std::string(21, ' '));
            interestCaption_->Disable();
            totalCaption_->Disable();
            interest_->Hide();
            total_->Hide();
        }
    }
    if (f.RoundToWholeUnits) {
        roundingMarks_[0]->Show();
        roundingMarks_[1]->Show();
        if (!f.MonthlyPayer && f.Interest != 0) roundingMarks_[2]->Show();
        roundingMarks_[3]->Show();
    }
}

bool QVWVatSettlementComm::Definitive() const {
    return definitive_->GetValue() != 0;
}

// A click on the radio button that is on turns it off: it is set on again. Either way the choice
// ends with this button on and the other off.
void QVWVatSettlementComm::ChooseTrial() {
    trial_->SetValue(1);
    definitive_->SetValue(0);
    if (registerNumbering_)
        for (CView* field : std::initializer_list<CView*>{heading_, numberingYear_, firstPage_}) field->Disable();
}

void QVWVatSettlementComm::ChooseDefinitive() {
    definitive_->SetValue(1);
    trial_->SetValue(0);
    if (registerNumbering_) {
        for (CView* field : std::initializer_list<CView*>{heading_, numberingYear_, firstPage_}) field->Enable();
        SetFocusedView(heading_);
    }
}

bool QVWVatSettlementComm::CheckNumberingYear() {
    if (!IsBlankText(numberingYear_->GetText())) return true;
    ShowMessage(this, Text(17788).c_str(), Text(17789).c_str(), " ");
    SetFocusedView(numberingYear_);
    return false;
}

bool QVWVatSettlementComm::CheckHeading() {
    if (!IsBlankText(heading_->GetText())) return true;
    ShowMessage(this, Text(17790).c_str(), Text(17791).c_str(), " ");
    SetFocusedView(heading_);
    return false;
}

bool QVWVatSettlementComm::CheckFirstPage() {
    if (firstPage_->GetNumber() > 0) return true;
    ShowMessage(this, Text(17792).c_str(), Text(17793).c_str(), " ");
    SetFocusedView(firstPage_);
    return false;
}

bool QVWVatSettlementComm::Ask(int first, int second, int third) {
    return AskConfirmation(this, Text(first).c_str(), Text(second).c_str(), Text(third).c_str()) == 1;
}

bool QVWVatSettlementComm::OfferToCustomisation(int code, bool definitive) {
    QVObjMOVIVA row(ApplicationState::Current().CompanyConnection(), "");
    row.ClearRecord();
    std::snprintf(row.ANNOCOMPET, sizeof row.ANNOCOMPET, "%s", request_.year.c_str());
    std::snprintf(row.MESECOMPET, sizeof row.MESECOMPET, "%02d", (request_.periodNumber % 100 + 100) % 100);
    if (!IsBlankText(request_.registrationDateLimit))
        std::snprintf(row.DATAREG, sizeof row.DATAREG, "%s", request_.registrationDateLimit.c_str());
    std::snprintf(row.STLIQ_SN, sizeof row.STLIQ_SN, "%s", definitive ? "S" : "N");
    return HookSaveObject(&row, code);
}

bool QVWVatSettlementComm::PreviousPeriodPrinted() const {
    int year = std::atoi(request_.year.c_str());
    int period = request_.periodNumber - 1;
    if (period < 1) {
        period = request_.monthlyPayer ? 12 : 4;
        --year;
    }
    char key[16];
    std::snprintf(key, sizeof key, "%04d%02d", year % 10000, period % 100);
    QVObjDATILIQ data(ApplicationState::Current().CompanyConnection(), request_.monthlyPayer);
    return data.FindByCode(key);
}

bool QVWVatSettlementComm::SuspendedVatChecked() {
    const bool december = request_.periodTo.size() >= 6 && request_.periodTo.compare(4, 2, "12") == 0;
    const std::string limit =
        december && !IsBlankText(request_.registrationDateLimit) ? request_.registrationDateLimit : request_.periodTo;
    QVObjCount count(ApplicationState::Current().CompanyConnection(), "MOVIVA", "*", false);
    SqlCondition condition("SOSPESO_SN='S' AND PAGATA_SN='N' AND TEMPORA_SN<>'S' AND IVACALC_SN='N' AND "
                           "DATAMAXLIQ IS NOT NULL AND DATAMAXLIQ<='%s'",
                           limit.c_str());
    if (count.GetCount(condition.Text()) < 1) return true;
    if (!Ask(17795, 17796, 17746)) return false;
    return !Definitive() || !Ask(17797, 17798, 17799);
}

bool QVWVatSettlementComm::NumberingConfirmed() {
    if (!CheckNumberingYear() || !CheckHeading() || !CheckFirstPage()) return false;
    char page[32];
    std::snprintf(page, sizeof page, "%7.0f", firstPage_->GetNumber());
    const std::string text = numberingYear_->GetText() + "/" + page;
    std::string compact;
    for (char ch : text)
        if (ch != ' ') compact += ch;
    compact += Text(22666);
    if (AskConfirmation(this, Text(22667).c_str(), compact.c_str(), " ") == 1) return true;
    SetFocusedView(firstPage_);
    return false;
}

bool QVWVatSettlementComm::PassesChecks() {
    const bool definitive = Definitive();
    if (!request_.annualSettlement && !OfferToCustomisation(HookPrintVeto, definitive)) return false;
    if (!BlankActivity(request_.activity) && definitive && !Ask(17870, 17871, 17872)) return false;
    if (definitive && request_.refundCredit > 0)
        ShowMessage(this, Text(17873).c_str(), Text(17874).c_str(), Text(17875).c_str());
    if (definitive && request_.offsetCredit > 0)
        ShowMessage(this, Text(17876).c_str(), Text(17877).c_str(), Text(17878).c_str());
    if (checkPreviousPeriod_ && definitive && BlankActivity(request_.activity) && !PreviousPeriodPrinted() &&
        AskConfirmation(this, "Il periodo precedente", "non \xe8 stato stampato", "in definitivo.Continuare?") != 1)
        return false;
    if (!IsBlankText(request_.registrationDateLimit) && definitive && !Ask(17879, 17871, 17872)) return false;
    if (request_.roundToWholeUnits && definitive && !Ask(17880, 17871, 17872)) return false;
    if (Options().Flag(SuspendedVatCheckOption) && !SuspendedVatChecked()) return false;
    if (registerNumbering_ && definitive && !NumberingConfirmed()) return false;
    return true;
}

void QVWVatSettlementComm::BuildPrintHeading() {
    const std::string activity = BlankActivity(request_.activity) ? std::string()
                                                                  : std::string(" (") + request_.activity + ")";
    const std::string& from = request_.periodFrom;
    const std::string& to = request_.periodTo;
    const auto part = [](const std::string& text, size_t at, size_t length) {
        return text.size() >= at + length ? text.substr(at, length) : std::string();
    };
    std::string year = request_.year;
    bool withYear = true;
    if (request_.annualSettlement) {
        printTitle_ = Text(17735) + activity;
        if (request_.byRegistrationDate) {
            printHeading_ = BlankActivity(request_.activity) ? Text(17736)
                                                             : Formatted(17752, std::string(1, request_.activity));
            printHeading_ += part(from, 6, 2) + "/" + part(from, 4, 2) + "/" + Formatted(17737, from) +
                             part(to, 6, 2) + "/" + part(to, 4, 2) + "/" + part(to, 0, 4);
            withYear = false;
        } else {
            printHeading_ = BlankActivity(request_.activity) ? Text(17757)
                                                             : Formatted(17758, std::string(1, request_.activity));
            printHeading_ += NameOf(17759, std::atoi(part(from, 4, 2).c_str()), 12) + Text(17771) +
                             NameOf(17759, std::atoi(part(to, 4, 2).c_str()), 12);
            year = part(from, 0, 4);
        }
    } else if (request_.monthlyPayer) {
        printTitle_ = Text(17715) + activity;
        printHeading_ = Text(IsBlankText(request_.registrationDateLimit) ? 17716 : 17754) + activity +
                        NameOf(17717, request_.periodNumber, 12);
    } else {
        printTitle_ = Text(17729) + activity;
        printHeading_ = Text(IsBlankText(request_.registrationDateLimit) ? 17730 : 17755) + activity +
                        NameOf(17731, request_.periodNumber, 4);
    }
    if (withYear) {
        printHeading_ += Formatted(17748, year);
        const std::string& limit = request_.registrationDateLimit;
        if (!IsBlankText(limit)) printHeading_ += Formatted(17756, part(limit, 6, 2), part(limit, 4, 2), limit);
    }
    if (amounts_.DualCurrency()) printHeading_ += amounts_.EuroAmounts() ? " (Euro)" : " (Lit.)";
    printHeading_ += Formatted(17738, std::string(company_->RAGSOC));
    if (printHeading_.size() > 132) printHeading_.resize(132);
}

bool QVWVatSettlementComm::RunSettlementPrint() {
    QVDbase* connection = ApplicationState::Current().CompanyConnection();
    const bool euroMode = amounts_.DualCurrency() && amounts_.EuroAmounts();
    printed_ = std::make_unique<QVObjREGIVASettlement>(connection, 0, euroMode ? 10 : 0, request_.cashBasis);
    QVObjREGIVASettlement& s = *printed_;
    const std::string settlementType = BlankActivity(request_.activity) ? "" : std::string(1, request_.activity);
    s.PlafondSection = request_.plafondSection;
    s.SetLinkedRecord(rates_.get(), documentTypes_.get(), nullptr);
    s.ListCashBasisDocuments = request_.listCashBasisDocuments;
    s.SetIgnoreSettlementState(request_.annualSettlement);
    s.CarriedBalance = request_.annualSettlement ? request_.annualBalance : figures_.PreviousCredit;
    s.MonthlyPayer = request_.monthlyPayer;
    s.ProRata = figures_.ProRata;
    s.ProRataPercent = figures_.ProRataPercent;
    s.ProRataPercentByActivity = figures_.ProRataPercentByActivity;
    s.QuarterlyInterest = request_.quarterlyByOption;
    s.RoundToWholeUnits = request_.roundToWholeUnits;

    // The apportionment of receipts rests on the purchases of the year up to the period's end.
    s.NoStateFilter = true;
    const std::string yearStart = request_.periodTo.substr(0, 4) + "0101";
    s.SetPeriod(yearStart.c_str(), request_.periodTo.c_str(), request_.registrationDateLimit.c_str());
    std::snprintf(s.SettlementType, sizeof s.SettlementType, "%s", settlementType.c_str());
    s.SetRegistrationDateMode(request_.byRegistrationDate);
    if (s.SelectVatRows()) s.ComputeApportionment(request_.periodFrom.c_str(), request_.periodTo.c_str());

    s.SetPeriod(request_.periodFrom.c_str(), request_.periodTo.c_str(), request_.registrationDateLimit.c_str());
    s.NoStateFilter = false;
    std::snprintf(s.SettlementType, sizeof s.SettlementType, "%s", settlementType.c_str());
    s.CreditOffset = request_.advance;
    for (int i = 0; i < 5; ++i) s.SetNoteLine(i, request_.noteLines[static_cast<size_t>(i)].c_str());
    s.FinalAdjustment1 = request_.previousPeriodVariations;
    s.FinalAdjustment2 = request_.previousPeriodVat;
    s.SignedCreditOffset = request_.previousYearCredit;
    s.FinalDeduction = request_.taxCredits;
    s.FinalNote1 = request_.refundCredit;
    s.FinalNote2 = request_.offsetCredit;
    s.InterestRate = request_.interestRate;
    s.SetRegistrationDateMode(request_.byRegistrationDate);
    s.SettledRows = false;
    s.DefinitivePrint = Definitive();
    s.RegisterPrint = registerNumbering_;
    hadRows_ = s.SelectVatRows();
    std::snprintf(s.HeadingText, sizeof s.HeadingText, "%-132.132s", printHeading_.c_str());
    s.MinimumPayment = figures_.MinimumPayment;
    if (!PrintJob) return false;
    PrintJob->SetTitle(printTitle_.c_str());
    PrintJob->SetHeadings(1, printTitle_.c_str(), "", "", 1, 0);
    if (registerNumbering_) {
        std::string text = heading_->GetText();
        if (!Definitive() && !request_.annualSettlement) text = "(**PROVA**) " + text;
        if (text.size() > 40) text.resize(40);
        PrintJob->SetCompanyHeading(numberingYear_->GetText().c_str(), firstPage_->GetNumber(), text.c_str(),
                                    company_.get(), 1);
    }
    if (!hadRows_) s.PrepareEmptyPeriodPrint();
    const bool graphicalOff = Options().Flag(NoGraphicalPrintOption);
    const bool graphical = GraphicalReports;
    if (graphicalOff) GraphicalReports = false;
    const int started = PrintJob->Start(this, &s, hadRows_ ? 0 : 1, 0);
    GraphicalReports = graphical;
    printCompleted_ = started == 1 && !PrintJob->Cancelled();

    activeOperations_ = s.Totals().activeOperations;
    passiveOperations_ = s.Totals().passiveOperations;
    // The balance of the print: to pay positive, a credit negative.
    balanceToPay_ = s.AmountDue ? s.SettlementBalance : -s.SettlementBalance;
    if (hadRows_) {
        outputVatPosted_ = s.OutputVatTotal;
        deductible_ = s.DeductibleVat;
        interestPosted_ = figures_.QuarterlyInterest() ? s.InterestAmount : 0;
        if (!s.AmountDue) {
            carryFlag_ = true;
            carryAmount_ = std::fabs(s.SettlementBalance);
        } else if (s.SettlementBalance <= figures_.Minimum) {
            carryFlag_ = true;
            carryAmount_ = -s.SettlementBalance;
        } else {
            carryFlag_ = false;
            carryAmount_ = 0;
        }
    } else {
        outputVatPosted_ = deductible_ = interestPosted_ = 0;
    }
    return true;
}

void QVWVatSettlementComm::PostDefinitive() {
    SettlementPostings::Request r;
    r.companyCode = ApplicationState::Current().CompanyCode();
    r.year = request_.year;
    r.period = request_.periodNumber;
    r.periodTo = request_.periodTo;
    r.registrationDateLimit = request_.registrationDateLimit;
    r.activity = request_.activity;
    r.monthlyPayer = request_.monthlyPayer;
    r.quarterlyByOption = request_.quarterlyByOption;
    r.roundToWholeUnits = request_.roundToWholeUnits;
    r.hadVatRows = hadRows_;
    r.carryFlag = carryFlag_;
    r.carryAmount = carryAmount_;
    r.previousCredit = figures_.PreviousCredit;
    r.previousYearCredit = request_.previousYearCredit;
    r.previousYearCreditBalance = previousYearCreditBalance_;
    r.smallDebtCarried = smallDebtCarried_;
    r.advance = request_.advance;
    r.previousPeriodVariations = request_.previousPeriodVariations;
    r.previousPeriodVat = request_.previousPeriodVat;
    r.taxCredits = request_.taxCredits;
    r.refundCredit = request_.refundCredit;
    r.offsetCredit = request_.offsetCredit;
    r.activeOperations = activeOperations_;
    r.passiveOperations = passiveOperations_;
    r.balanceToPay = balanceToPay_;
    r.outputVat = outputVatPosted_;
    r.deductibleVat = deductible_;
    r.interest = interestPosted_;
    r.communicationAlways = Options().Flag(CommunicationAlwaysOption);
    r.noOperationTotals = Options().Flag(NoOperationTotalsOption);
    r.user = ApplicationState::Current().UserCode();
    r.today = ApplicationState::Current().Today();
    SettlementPostings postings(ApplicationState::Current().CompanyConnection(),
                                ApplicationState::Current().CommonConnection(), amounts_,
                                ApplicationState::Current().Currency());
    const SettlementPostings::Outcome outcome = postings.Post(r, &printed_->CountedRows());
    posted_ = outcome.posted;
    if (!posted_)
        ShowMessage(this, Text(outcome.messages[0]).c_str(), Text(outcome.messages[1]).c_str(),
                    outcome.messages[2] ? Text(outcome.messages[2]).c_str() : " ");
}

void QVWVatSettlementComm::Print() {
    SetWindowCursor(this, 4);
    printCompleted_ = posted_ = false;
    if (!PassesChecks()) {
        SetWindowCursor(this, 0);
        SetFocusedView(print_);
        return;
    }
    BuildPrintHeading();
    RunSettlementPrint();
    // Only a print that ran to its end is posted: a cancelled or failed print changes nothing.
    if (Definitive() && printCompleted_) PostDefinitive();
    if (hadRows_ && !request_.annualSettlement) OfferToCustomisation(HookPrintDone, Definitive());
    printed_.reset();
    SetWindowCursor(this, 0);
    Close();
}

void QVWVatSettlementComm::DoCommand(int id, long argument) {
    switch (id) {
    case NumberingYearId:
        if (registerNumbering_) CheckNumberingYear();
        return;
    case HeadingId:
        if (registerNumbering_) CheckHeading();
        return;
    case FirstPageId:
        if (registerNumbering_) CheckFirstPage();
        return;
    case TrialId:
        ChooseTrial();
        return;
    case DefinitiveId:
        ChooseDefinitive();
        return;
    case CloseCommand:
        Close();
        return;
    case PrintCommand:
        Print();
        return;
    default:
        QVWindow::DoCommand(id, argument);
        return;
    }
}
