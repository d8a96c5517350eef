// The settlement summary window offscreen on both databases: the figures it shows for the worked
// cases, the numbering page, the checks and questions before a print, and what a trial, a
// definitive, a vetoed and a failed print leave behind.
#include "vat-settlement-windows/QVWVatSettlementComm.h"

#include "DynamicLibrary.h"
#include "admin/QVObjDITTE.h"
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjREGIVA.h"
#include "db/TableParameters.h"
#include "einvoice/QVObjCOMLQIVA.h"
#include "framework/CustomisationPlugin.h"
#include "framework/FormFixture.h"
#include "framework/QVAmountField.h"
#include "framework/QVLabel.h"
#include "framework/QVTextField.h"
#include "print/QVPrintJob.h"
#include "vat-settlement/CausalTables.h"
#include "support/PluginStandIn.h"
#include "support/PrintCapture.h"
#include "support/RecordTest.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjDATILIQ.h"
#include "vat/QVObjMOVIVA.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Put(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text);
}

int vetoed = 0;
std::vector<int> hookCalls;
bool PluginSave(void*, int code) {
    if (code == 509 || code == 527) hookCalls.push_back(code);
    return code != vetoed;
}
constexpr int Yes = 20003;
constexpr int No = 20004;
}  // namespace

class SettlementSummaryWindowTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        FormTest::StartWindowTest();
        AmountDecimals = 2;
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(Db());
        state.SetCompanyConnection(Db());
        state.SetCompanyCode("TST");
        state.SetUserCode("TESTER");
        state.SetToday("20240716");
        state.SetYear(2024);
        QVObjDITTE company(Db());
        ASSERT_TRUE(company.CreateTable(0));
        company.ClearRecord();
        Put(company.CODDITTA, "TST");
        Put(company.RAGSOC, "DITTA DI PROVA");
        Put(company.PRORATA_SN, "N");
        company.PRORATA = 100;
        for (double& percent : company.PRORATA_N) percent = 100;
        ASSERT_TRUE(company.Append(false));
        QVObjREGIVA registers(Db(), false, 10);
        ASSERT_TRUE(registers.CreateTable(0));
        ASSERT_TRUE(CreateCausalTables(Db()));
        for (const char* reg : {"A1", "V1"}) {
            registers.ClearRecord();
            Put(registers.CODICE, reg);
            Put(registers.TIPO, std::string(1, reg[0]).c_str());
            ASSERT_TRUE(registers.Append(false));
        }
        QVObjTABIVA codes(Db());
        ASSERT_TRUE(codes.CreateTable(0));
        codes.ClearRecord();
        Put(codes.CODICE, "22");
        codes.PERCENTIVA = 22;
        Put(codes.DETRAIBILE, "S");
        Put(codes.TIPOCODICE, "0");
        ASSERT_TRUE(codes.Append(false));
        QVObjTIDOIVA types(Db());
        ASSERT_TRUE(types.CreateTable(0));
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        QVObjDATILIQ data(Db(), true);
        ASSERT_TRUE(data.CreateTable(0));
        QVObjCOMLQIVA communication(Db());
        ASSERT_TRUE(communication.CreateTable(0));
        QVObjQVCONFIG configuration(Db());
        ASSERT_TRUE(configuration.QVObject::CreateTable(0));
        PrintJob = &capture_.job;
        vetoed = 0;
        hookCalls.clear();
        ASSERT_TRUE(LoadPluginStandIn(&PluginSave));
    }
    void TearDown() override {
        UnloadPluginStandIn();
        PrintJob = nullptr;
        FormTest::EndWindowTest();
        ApplicationState::Current().Reset();
        AmountDecimals = savedDecimals_;
        RecordTest::TearDown();
    }

    void AddRow(const char* number, const char* reg, double taxable, double tax) {
        QVObjMOVIVA row(Db());
        row.ClearRecord();
        Put(row.NUMERO, number);
        Put(row.RIGA, "001");
        Put(row.REGISTRO, reg);
        Put(row.DATAREG, "20240515");
        Put(row.ANNOCOMPET, "2024");
        Put(row.MESECOMPET, "05");
        Put(row.CODIVA, "22");
        Put(row.TIPODOCIVA, "FA");
        Put(row.RITARDO_SN, "N");
        Put(row.SOSPESO_SN, "N");
        Put(row.TEMPORA_SN, "N");
        Put(row.STLIQ_SN, "N");
        row.IMPONIBILE = taxable;
        row.IMPOSTA = tax;
        ASSERT_TRUE(row.Append(false));
    }

    static VatSettlementRequest May() {
        VatSettlementRequest request;
        request.periodFrom = "20240501";
        request.periodTo = "20240531";
        request.periodNumber = 5;
        request.year = "2024";
        return request;
    }
    static VatSettlementRequest SecondQuarter() {
        VatSettlementRequest request = May();
        request.periodFrom = "20240401";
        request.periodTo = "20240631";
        request.periodNumber = 2;
        request.monthlyPayer = false;
        request.quarterlyByOption = true;
        request.interestRate = 1;
        return request;
    }
    void SetPreviousCredit(double credit) {
        ASSERT_TRUE(Db()->ExecuteDirect(("UPDATE DITTE SET CRED_IVA=" + std::to_string(credit)).c_str()));
    }
    // A click as the user makes it, and the events it posts.
    static void Click(QVWVatSettlementComm* window, int id) {
        window->ClickButton(id);
        CApplication::ProcessEvents();
    }
    static std::string Caption(QVLabel* label) { return label->GetText(); }
    static std::string Message(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

    PrintCapture capture_;
    int savedDecimals_ = AmountDecimals;
};

TEST_P(SettlementSummaryWindowTest, ShowsTheFiguresOfTheWorkedCases) {
    struct Case {
        const char* name;
        bool quarterly;
        double p, s, r, previous, advance, previousYear;
        double deductible, periodResult, interest, balance;
        int periodCaption, balanceCaption;
        bool carried;
        double carry;
    } cases[] = {
        {"W1", false, 8000.00, 12345.67, 0, 0, 0, 0, 8000.00, 4345.67, 0, 4345.67, 17741, 17743, false, 0},
        {"W2", false, 10000.00, 7500.00, 1200.00, 500.00, 0, 0, 10000.00, 1300.00, 0, 1800.00, 17742, 17745, true, 1800.00},
        {"W3", false, 1000.00, 1025.82, 0, 0, 0, 0, 1000.00, 25.82, 0, 25.82, 17741, 17743, true, -25.82},
        {"W4", false, 1000.00, 1025.83, 0, 0, 0, 0, 1000.00, 25.83, 0, 25.83, 17741, 17743, false, 0},
        {"W5", true, 4000.00, 10000.00, 0, 1000.00, 0, 0, 4000.00, 6000.00, 50.00, 5000.00, 17741, 17743, false, 0},
        {"W7", true, 2000.00, 3234.50, 0, 0, 0, 0, 2000.00, 1234.50, 12.35, 1234.50, 17741, 17743, false, 0},
        {"W13", false, 10000.00, 15000.00, 0, 0, 6000.00, 0, 10000.00, 5000.00, 0, 1000.00, 17741, 17745, true, 1000.00},
        {"W14", false, 2000.00, 5000.00, 0, 0, 0, 1200.00, 2000.00, 3000.00, 0, 1800.00, 17741, 17743, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPreviousCredit(c.previous);
        VatSettlementRequest request = c.quarterly ? SecondQuarter() : May();
        request.advance = c.advance;
        request.previousYearCredit = c.previousYear;
        auto* window = new QVWVatSettlementComm(request);
        window->Compute(c.p, c.s, c.r);
        window->Show();
        EXPECT_DOUBLE_EQ(window->DeductibleVatField()->GetNumber(), c.deductible);
        EXPECT_DOUBLE_EQ(window->PeriodResultField()->GetNumber(), c.periodResult);
        EXPECT_EQ(Caption(window->PeriodResultCaption()), Message(c.periodCaption));
        EXPECT_EQ(Caption(window->SignLabel()), c.periodCaption == 17741 ? "-" : "+");
        EXPECT_DOUBLE_EQ(window->BalanceField()->GetNumber(), c.balance);
        EXPECT_EQ(Caption(window->BalanceCaption()), Message(c.balanceCaption));
        if (c.quarterly) {
            ASSERT_NE(window->InterestField(), nullptr);
            EXPECT_DOUBLE_EQ(window->InterestField()->GetNumber(), c.interest);
            EXPECT_EQ(window->InterestField()->IsVisible(), c.interest != 0);
        } else {
            EXPECT_EQ(window->InterestField(), nullptr);
        }
        EXPECT_EQ(window->CarryFlag(), c.carried);
        EXPECT_DOUBLE_EQ(window->CarryAmount(), c.carry);
        EXPECT_EQ(window->DeductibleVatField()->GetDecimals(), 2);
        window->Close();
    }
}

// The company's deduction percentage and the rounding to whole units, at the company's decimals.
TEST_P(SettlementSummaryWindowTest, ProRataAndWholeUnits) {
    struct Case {
        const char* name;
        double percent;
        bool wholeUnits;
        double p, s;
        double deductible, periodResult, minimum;
    } cases[] = {
        {"W10", 80, false, 1234.53, 2000.00, 987.63, 1012.37, 25.82},
        {"W11", 80, false, -1234.53, 0, -987.63, 987.63, 25.82},
        {"pro-rata 0", 0, false, 1234.53, 2000.00, 0, 2000.00, 25.82},
        {"W15", 100, true, 4000.40, 10000.49, 4000.00, 6000.00, 26.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Db()->ExecuteDirect(
            ("UPDATE DITTE SET PRORATA_SN='S', PRORATA=" + std::to_string(c.percent)).c_str()));
        VatSettlementRequest request = May();
        request.roundToWholeUnits = c.wholeUnits;
        auto* window = new QVWVatSettlementComm(request);
        window->Compute(c.p, c.s, 0);
        window->Show();
        EXPECT_DOUBLE_EQ(window->DeductibleVatField()->GetNumber(), c.deductible);
        EXPECT_DOUBLE_EQ(window->PeriodResultField()->GetNumber(), c.periodResult);
        EXPECT_DOUBLE_EQ(window->MinimumPayment(), c.minimum);
        window->Close();
    }
}

TEST_P(SettlementSummaryWindowTest, SmallDebtAndMinimumFromTheCompany) {
    ApplicationState::Current().CompanyOptions().SetNumber(10906, 5000);
    SetPreviousCredit(-30.00);
    auto* window = new QVWVatSettlementComm(May());
    EXPECT_DOUBLE_EQ(window->MinimumPayment(), 50.00);
    EXPECT_DOUBLE_EQ(window->SmallDebtCarried(), 30.00);
    window->Close();
    ApplicationState::Current().CompanyOptions().SetNumber(10906, 0);
    window = new QVWVatSettlementComm(May());
    EXPECT_DOUBLE_EQ(window->SmallDebtCarried(), 0);
    window->Close();
}

TEST_P(SettlementSummaryWindowTest, NumberingFieldsFollowTheDefinitiveChoiceAndRefuseBlanks) {
    ApplicationState::Current().CompanyOptions().SetFlag(10119, true);
    auto* window = new QVWVatSettlementComm(May());
    window->Compute(0, 0, 0);
    window->Show();
    EXPECT_FALSE(window->HeadingField()->IsEnabled());
    Click(window, QVWVatSettlementComm::DefinitiveId);
    EXPECT_TRUE(window->HeadingField()->IsEnabled());
    EXPECT_TRUE(window->FirstPageField()->IsEnabled());
    struct Case {
        const char* year;
        const char* heading;
        double firstPage;
        int message;
    } cases[] = {{"", "", 0, 17788}, {"2024", " ", 0, 17790}, {"2024", "REGISTRO", 0, 17792}};
    for (const Case& c : cases) {
        window->NumberingYearField()->SetText(c.year);
        window->HeadingField()->SetText(c.heading);
        window->FirstPageField()->SetNumber(c.firstPage);
        ModalScript::Begin();
        ModalScript::Answer({ModalAction::Button(20001)});
        window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
        ASSERT_FALSE(ModalScript::Shown().empty());
        EXPECT_TRUE(ModalScript::Shown().back().Shows(Message(c.message))) << c.message;
    }
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM DATILIQ"), 0);
    Click(window, QVWVatSettlementComm::TrialId);
    EXPECT_FALSE(window->HeadingField()->IsEnabled());
    window->Close();
}

TEST_P(SettlementSummaryWindowTest, QuestionsAndTheVetoStopThePrint) {
    AddRow("0000001", "V1", 1000.00, 220.00);
    struct Case {
        const char* name;
        char activity;
        const char* limit;
        bool rounding;
        int veto;
    } cases[] = {{"activity", '2', "", false, 0},
                 {"limit date", ' ', "20240610", false, 0},
                 {"rounding", ' ', "", true, 0},
                 {"plug-in veto", ' ', "", false, 509}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vetoed = c.veto;
        VatSettlementRequest request = May();
        request.activity = c.activity;
        request.registrationDateLimit = c.limit;
        request.roundToWholeUnits = c.rounding;
        const int before = OpenWindowCount;
        auto* window = new QVWVatSettlementComm(request);
        window->Compute(0, 220.00, 0);
        window->Show();
        Click(window, QVWVatSettlementComm::DefinitiveId);
        ModalScript::Begin();
        ModalScript::Answer({ModalAction::Button(No)});
        window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
        EXPECT_EQ(OpenWindowCount, before + 1) << "the window stays open";
        EXPECT_FALSE(window->PrintCompleted());
        EXPECT_EQ(QueryText("SELECT STLIQ_SN FROM MOVIVA"), "N");
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM DATILIQ"), 0);
        window->Close();
    }
}

// Suspended VAT that became chargeable by the period's end: a question on every print, a second one
// on a definitive print whose "yes" stops it.
TEST_P(SettlementSummaryWindowTest, SuspendedVatNowChargeableIsAskedAbout) {
    ApplicationState::Current().CompanyOptions().SetFlag(10253, true);
    AddRow("0000001", "V1", 1000.00, 220.00);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET SOSPESO_SN='S', PAGATA_SN='N', IVACALC_SN='N', "
                                    "DATAMAXLIQ='20240520'"));
    AddRow("0000002", "V1", 500.00, 110.00);
    struct Case {
        const char* name;
        bool definitive;
        std::vector<int> answers;
        bool printed;
    } cases[] = {{"trial, no", false, {No}, false},
                 {"definitive, yes and stop", true, {Yes, Yes}, false},
                 {"trial, yes", false, {Yes}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = OpenWindowCount;
        auto* window = new QVWVatSettlementComm(May());
        window->Compute(0, 110.00, 0);
        window->Show();
        if (c.definitive) Click(window, QVWVatSettlementComm::DefinitiveId);
        ModalScript::Begin();
        for (int answer : c.answers) ModalScript::Answer({ModalAction::Button(answer)});
        window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
        EXPECT_EQ(ModalScript::Shown().size(), c.answers.size());
        EXPECT_EQ(OpenWindowCount, c.printed ? before : before + 1);
        if (!c.printed) window->Close();
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM DATILIQ"), 0);
    }
}

// A definitive January looks for the previous year's December among the settlement data.
TEST_P(SettlementSummaryWindowTest, APreviousPeriodNotPrintedIsAskedAbout) {
    ApplicationState::Current().CompanyOptions().SetFlag(10368, true);
    VatSettlementRequest january = May();
    january.periodFrom = "20240101";
    january.periodTo = "20240131";
    january.periodNumber = 1;
    for (bool printed : {false, true}) {
        SCOPED_TRACE(printed ? "December printed" : "December missing");
        if (printed) {
            QVObjDATILIQ data(Db(), true);
            data.ClearRecord();
            Put(data.ANNOIVA, "2023");
            Put(data.MESE_TRIM, "12");
            ASSERT_TRUE(data.Append(false));
        }
        const int before = OpenWindowCount;
        auto* window = new QVWVatSettlementComm(january);
        window->Compute(0, 0, 0);
        window->Show();
        Click(window, QVWVatSettlementComm::DefinitiveId);
        ModalScript::Begin();
        ModalScript::Answer({ModalAction::Button(No)});
        window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
        if (!printed) {
            ASSERT_EQ(ModalScript::Shown().size(), 1u);
            EXPECT_TRUE(ModalScript::Shown()[0].Shows("Il periodo precedente"));
            EXPECT_EQ(OpenWindowCount, before + 1);
            window->Close();
        } else {
            EXPECT_TRUE(ModalScript::Shown().empty());
            EXPECT_EQ(OpenWindowCount, before);
            EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM DATILIQ WHERE ANNOIVA='2024'"), 1);
        }
    }
}

// The annual settlement prints at once with the annual balance carried, without the plug-in's veto
// and notice, and writes nothing.
TEST_P(SettlementSummaryWindowTest, TheAnnualSettlementPrintsWithoutThePlugIn) {
    AddRow("0000001", "V1", 1000.00, 220.00);
    VatSettlementRequest request = May();
    request.annualSettlement = true;
    request.periodFrom = "20240101";
    request.periodTo = "20241231";
    request.annualBalance = 300.00;
    request.advance = 50.00;
    const int before = OpenWindowCount;
    auto* window = new QVWVatSettlementComm(request);
    window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
    EXPECT_EQ(OpenWindowCount, before);
    EXPECT_TRUE(hookCalls.empty());
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM DATILIQ"), 0);
    EXPECT_EQ(QueryText("SELECT STLIQ_SN FROM MOVIVA"), "N");
}

TEST_P(SettlementSummaryWindowTest, ATrialPrintWritesNothingAndCloses) {
    AddRow("0000001", "V1", 1000.00, 220.00);
    const int before = OpenWindowCount;
    auto* window = new QVWVatSettlementComm(May());
    window->Compute(0, 220.00, 0);
    window->Show();
    window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
    EXPECT_EQ(OpenWindowCount, before);
    EXPECT_EQ(QueryText("SELECT STLIQ_SN FROM MOVIVA"), "N");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM DATILIQ"), 0);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM COMLQIVA"), 0);
    EXPECT_EQ(hookCalls, (std::vector<int>{509, 527}));
}

TEST_P(SettlementSummaryWindowTest, ADefinitivePrintPostsAndAFailedOneDoesNot) {
    AddRow("0000001", "A1", 10000.00, 2200.00);
    AddRow("0000002", "V1", 5000.00, 1100.00);
    SetPreviousCredit(500.00);
    // The printer refuses the first page: nothing is posted.
    capture_.refusedPage = 1;
    auto* window = new QVWVatSettlementComm(May());
    window->Compute(2200.00, 1100.00, 0);
    window->Show();
    Click(window, QVWVatSettlementComm::DefinitiveId);
    window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM DATILIQ"), 0);
    EXPECT_EQ(QueryText("SELECT STLIQ_SN FROM MOVIVA WHERE NUMERO='0000001'"), "N");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CRED_IVA FROM DITTE"), 500.00);

    capture_.refusedPage = 0;
    window = new QVWVatSettlementComm(May());
    window->Compute(2200.00, 1100.00, 0);
    window->Show();
    Click(window, QVWVatSettlementComm::DefinitiveId);
    window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
    // A credit of 1,100.00 + 500.00 carried, to pay negative.
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CRED_IVA FROM DITTE"), 1600.00);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IVA_CALC FROM DATILIQ WHERE ANNOIVA='2024' AND MESE_TRIM='05'"), -1600.00);
    EXPECT_EQ(QueryText("SELECT MESE FROM COMLQIVA"), "05");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CREDPREC FROM COMLQIVA"), 500.00);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM MOVIVA WHERE STLIQ_SN='S'"), 2);
}

// A month without VAT rows closes with the credit carried: settlement data and communication
// record it, the company keeps its credit.
TEST_P(SettlementSummaryWindowTest, ADefinitiveMonthWithoutRows) {
    SetPreviousCredit(500.00);
    auto* window = new QVWVatSettlementComm(May());
    window->Compute(0, 0, 0);
    window->Show();
    Click(window, QVWVatSettlementComm::DefinitiveId);
    window->DoCommand(QVWVatSettlementComm::PrintCommand, 0);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IVA_CALC FROM DATILIQ WHERE MESE_TRIM='05'"), -500.00);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IVA_CALC FROM COMLQIVA WHERE MESE='05'"), -500.00);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CRED_IVA FROM DITTE"), 500.00);
    EXPECT_TRUE(hookCalls.empty() || hookCalls == std::vector<int>{509});
}

TELVO_DB_TEST_SUITE(SettlementSummaryWindowTest);
