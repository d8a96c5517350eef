// The settlement engine on both databases: the selection of a period's VAT rows, the pass that totals
// them into the rate tables, the balance from those totals, the apportionment over the selection and
// the marking of exactly the rows the definitive pass counted.
#include "vat-settlement/QVObjREGIVASettlement.h"

#include "admin/QVObjQVCONFIG.h"
#include "coretables/QVObjREGIVA.h"
#include "db/TableParameters.h"
#include "db/TextAndAmount.h"
#include "vat-settlement/CausalTables.h"
#include "vat-settlement/SettlementTestText.h"
#include "support/GuiTestApplication.h"
#include "support/PrintCapture.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjCLIFO.h"
#include "vat/QVObjDATILIQ.h"
#include "vat/QVObjMOVIVA.h"
#include "vat/QVObjPLAFOND.h"
#include "warehouse/QVObjTABIVA.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Put(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text);
}

struct Code {
    const char* code;
    double rate;
    const char* deductible;
    const char* type;
    const char* applyCode;
    const char* excluded;
};

struct Row {
    const char* number;
    const char* reg;
    const char* code;
    double taxable, tax;
    const char* month;
    // L late, S suspended, T temporary, P split payment, D customs bill, X settled, M cash basis
    const char* flags = "";
};
}  // namespace

using settlement_test::Entries;
using settlement_test::NumberAsText;
using settlement_test::Squeezed;

class SettlementRecordTest : public RecordTest {
protected:
    // A company of one currency with cents.
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        AmountDecimals = 2;
        QVObjREGIVA registers(Db(), false, 10);
        ASSERT_TRUE(registers.CreateTable(0));
        ASSERT_TRUE(CreateCausalTables(Db()));
        for (const char* reg : {"A1", "V1", "C1"}) {
            registers.ClearRecord();
            Put(registers.CODICE, reg);
            Put(registers.DESCRIZ, reg);
            Put(registers.TIPO, std::string(1, reg[0]).c_str());
            Put(registers.TIPO_LIQ, "1");
            ASSERT_TRUE(registers.Append(false));
        }
        QVObjTABIVA codes(Db());
        ASSERT_TRUE(codes.CreateTable(0));
        const Code table[] = {{"22", 22, "S", "0", "22", "N"},  {"10", 10, "S", "0", "10", "N"},
                              {"22ND", 22, "N", "0", "", "N"},  {"N1", 0, "S", "0", "", "N"},
                              {"CORR", 0, "S", "1", "", "N"},   {"R22", 22, "S", "5", "22", "N"},
                              {"R10", 10, "S", "5", "10", "N"}, {"EX22", 22, "S", "0", "", "S"}};
        for (const Code& c : table) {
            codes.ClearRecord();
            Put(codes.CODICE, c.code);
            Put(codes.DESCRIZION, (std::string("Codice ") + c.code).c_str());
            codes.PERCENTIVA = c.rate;
            Put(codes.DETRAIBILE, c.deductible);
            Put(codes.TIPOCODICE, c.type);
            Put(codes.CODIVAVENT, c.applyCode);
            Put(codes.COMLQPE_SN, c.excluded);
            ASSERT_TRUE(codes.Append(false));
        }
        QVObjTIDOIVA types(Db());
        ASSERT_TRUE(types.CreateTable(0));
        for (const char* type : {"FA", "BD"}) {
            types.ClearRecord();
            Put(types.CODICE, type);
            Put(types.BOL_DOG, type[0] == 'B' ? "S" : "N");
            ASSERT_TRUE(types.Append(false));
        }
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        // The configuration table alone, without its default rows.
        QVObjQVCONFIG configuration(Db());
        ASSERT_TRUE(configuration.QVObject::CreateTable(0));
        codes_ = std::make_unique<QVObjTABIVA>(Db());
        types_ = std::make_unique<QVObjTIDOIVA>(Db());
    }

    void Add(const std::vector<Row>& rows, QVDbase* db = nullptr) {
        QVObjMOVIVA record(db ? db : Db());
        for (const Row& r : rows) {
            record.ClearRecord();
            const std::string flags = r.flags;
            Put(record.NUMERO, r.number);
            Put(record.RIGA, "001");
            Put(record.REGISTRO, r.reg);
            Put(record.DATAREG, (std::string("2024") + r.month + "15").c_str());
            Put(record.ANNOCOMPET, "2024");
            Put(record.MESECOMPET, r.month);
            Put(record.CODIVA, r.code);
            Put(record.TIPODOCIVA, flags.find('D') != std::string::npos ? "BD" : "FA");
            Put(record.RITARDO_SN, flags.find('L') != std::string::npos ? "S" : "N");
            Put(record.SOSPESO_SN, flags.find('S') != std::string::npos ? "S" : "N");
            Put(record.TEMPORA_SN, flags.find('T') != std::string::npos ? "S" : "N");
            Put(record.SPLIAC_SN, flags.find('P') != std::string::npos ? "S" : "N");
            Put(record.STLIQ_SN, flags.find('X') != std::string::npos ? "S" : "N");
            Put(record.STAMPAT_SN, flags.find('M') != std::string::npos ? "M" : "N");
            record.IMPONIBILE = r.taxable;
            record.IMPOSTA = r.tax;
            ASSERT_TRUE(record.Append(false));
        }
    }

    // The lines of the settlement print of the selected rows, messages as their numbers.
    static std::vector<std::string> PrintLines(QVObjREGIVASettlement& settlement, bool squeezed, int printKind = 0,
                                               MessageTextHook hook = NumberAsText) {
        settlement_test::NumberedMessages messages(hook);
        std::vector<std::string> lines;
        char buffer[400];
        for (int guard = 0; guard < 500; ++guard) {
            const bool last = settlement.FormatPrintLine(buffer, printKind);
            lines.push_back(squeezed ? Squeezed(buffer) : std::string(buffer));
            if (last) break;
        }
        return lines;
    }

    // The annual settlement of 2024 of a monthly payer, in competence months.
    void PrepareAnnual(QVObjREGIVASettlement& settlement) {
        settlement.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
        settlement.SetRegistrationDateMode(false);
        settlement.SetIgnoreSettlementState(true);
        settlement.MonthlyPayer = true;
        settlement.SetPeriod("20240101", "20241231", "");
    }

    // A settlement of the second quarter over the fixture's rows, in competence months.
    void Prepare(QVObjREGIVASettlement& settlement) {
        settlement.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
        settlement.SetPeriod("20240401", "20240630", "");
        settlement.SetRegistrationDateMode(false);
    }

    void TearDown() override {
        codes_.reset();
        types_.reset();
        AmountDecimals = savedDecimals_;
        RecordTest::TearDown();
    }

    int savedDecimals_ = AmountDecimals;
    std::unique_ptr<QVObjTABIVA> codes_;
    std::unique_ptr<QVObjTIDOIVA> types_;
};

TEST_P(SettlementRecordTest, SelectionConditions) {
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    settlement.SetRegistrationDateMode(false);
    settlement.SetPeriod("20240501", "20240531", " ");
    EXPECT_EQ(settlement.SelectionCondition(),
              "MOVIVA.ANNOCOMPET='2024' AND MOVIVA.MESECOMPET='05' AND MOVIVA.SOSPESO_SN<>'S' AND "
              "REGIVA.CODICE=MOVIVA.REGISTRO AND MOVIVA.TEMPORA_SN='N' AND MOVIVA.STLIQ_SN='N' AND "
              "((REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN<>'S') OR (REGIVA.TIPO='V') OR (REGIVA.TIPO='C'))");
    settlement.SetPeriod("20240401", "20250630", "20240705");
    Put(settlement.SettlementType, "2");
    settlement.SetIgnoreSettlementState(true);
    EXPECT_EQ(settlement.SelectionCondition(),
              "MOVIVA.ANNOCOMPET='2024' AND MOVIVA.MESECOMPET>='04' AND MOVIVA.MESECOMPET<='06' AND "
              "MOVIVA.DATAREG<='20240705' AND MOVIVA.SOSPESO_SN<>'S' AND REGIVA.CODICE=MOVIVA.REGISTRO AND "
              "MOVIVA.TEMPORA_SN='N' AND REGIVA.TIPO_LIQ='2' AND "
              "((REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN<>'S') OR (REGIVA.TIPO='V') OR (REGIVA.TIPO='C'))");

    // The settlement window's totals always filter on the settled state.
    QVObjREGIVASettlement totals(Db(), 0, 2, false);
    totals.SetPeriod("20240101", "20240131", "");
    totals.SetIgnoreSettlementState(true);
    EXPECT_NE(totals.SelectionCondition().find("MOVIVA.STLIQ_SN='N'"), std::string::npos);

    QVObjREGIVASettlement summary(Db(), 0, 1, false);
    Put(summary.RegisterPeriodFrom, "20240101");
    Put(summary.RegisterPeriodTo, "20240331");
    Put(summary.SalesRegister, "V'");
    const std::string condition = summary.SelectionCondition();
    EXPECT_NE(condition.find("((REGIVA.TIPO='A') OR (REGIVA.CODICE='V''' AND REGIVA.TIPO='V') OR (REGIVA.TIPO='C'))"),
              std::string::npos)
        << condition;
    EXPECT_EQ(condition.find("RITARDO_SN"), std::string::npos);
}

TEST_P(SettlementRecordTest, NoteLinesKeepTheirLimit) {
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    settlement.SetNoteLine(0, "Prima nota");
    settlement.SetNoteLine(5, "fuori");
    settlement.SetNoteLine(1, std::string(61, 'x').c_str());
    settlement.SetNoteLine(2, std::string(60, 'y').c_str());
    EXPECT_EQ(settlement.NoteLines[0], "Prima nota");
    EXPECT_EQ(settlement.NoteLines[1], "");
    EXPECT_EQ(settlement.NoteLines[2], std::string(60, 'y'));
    EXPECT_DOUBLE_EQ(settlement.MinimumPayment, 25.82);
    settlement.MinimumPayment = 30;
    settlement.ClearRecord();
    EXPECT_DOUBLE_EQ(settlement.MinimumPayment, 30);
    EXPECT_EQ(settlement.NoteLines[0], "");
    EXPECT_TRUE(settlement.ByRegistrationDate);
}

TEST_P(SettlementRecordTest, PassTotalsTheQuarterIntoTheRateTables) {
    Add({{"0000001", "A1", "22", 10000.00, 2200.00, "04"},
         {"0000002", "A1", "10", 3000.00, 300.00, "05"},
         {"0000003", "A1", "22ND", 500.00, 110.00, "05"},
         {"0000004", "A1", "N1", 700.00, 0, "06"},
         {"0000005", "A1", "22", 1000.00, 220.00, "06", "P"},
         {"0000006", "A1", "22", 400.00, 88.00, "06", "D"},
         {"0000007", "V1", "22", 40000.00, 8800.00, "04"},
         {"0000008", "V1", "EX22", 1000.00, 220.00, "04"},
         {"0000009", "V1", "10", 2000.00, 200.00, "06"},
         {"0000010", "V1", "ZZ", 50.00, 0, "06"},
         // Left out: late purchase, suspended, temporary, already settled, another quarter.
         {"0000011", "A1", "22", 100.00, 22.00, "05", "L"},
         {"0000012", "V1", "22", 100.00, 22.00, "05", "S"},
         {"0000013", "V1", "22", 100.00, 22.00, "05", "T"},
         {"0000014", "V1", "22", 100.00, 22.00, "05", "X"},
         {"0000015", "V1", "22", 100.00, 22.00, "07"}});
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    Prepare(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    ASSERT_TRUE(settlement.AccumulateSelection());
    const SettlementPeriodTotals& totals = settlement.Totals();
    EXPECT_DOUBLE_EQ(totals.periodDeductiblePurchases.tax, 2200.00 + 300.00 + 220.00 + 88.00);
    EXPECT_DOUBLE_EQ(totals.periodNonDeductiblePurchases.tax, 110.00);
    EXPECT_DOUBLE_EQ(totals.periodSales.tax, 8800.00 + 220.00 + 200.00);
    EXPECT_DOUBLE_EQ(totals.splitPaymentVat, 220.00);
    ASSERT_EQ(totals.tables.deductiblePurchases.size(), 2u);
    EXPECT_DOUBLE_EQ(totals.tables.deductiblePurchases[0].rate, 10);
    EXPECT_DOUBLE_EQ(totals.tables.deductiblePurchases[1].taxable, 11400.00);
    ASSERT_EQ(totals.tables.sales.size(), 2u);
    EXPECT_DOUBLE_EQ(totals.tables.sales[1].taxable, 41000.00);
    ASSERT_EQ(totals.tables.customsBills.size(), 1u);
    EXPECT_DOUBLE_EQ(totals.tables.customsBills[0].extra, 1);
    // The excluded code counts in the rate table but not in the operations of the communication.
    EXPECT_DOUBLE_EQ(totals.activeOperations, 42000.00);
    EXPECT_DOUBLE_EQ(totals.passiveOperations, 10000.00 + 3000.00 + 500.00 + 700.00 + 1000.00 + 400.00);
    // Zero-rate purchases and the unknown code among the zero-rate operations.
    ASSERT_EQ(totals.tables.nonTaxable.size(), 2u);
    EXPECT_EQ(totals.tables.nonTaxable[1].code, "ZZ");

    settlement.MonthlyPayer = false;
    settlement.QuarterlyInterest = true;
    settlement.InterestRate = 1;
    settlement.CarriedBalance = 1000.00;
    settlement.ComputeBalance();
    EXPECT_DOUBLE_EQ(settlement.DeductibleVat, 2808.00);
    EXPECT_DOUBLE_EQ(settlement.OutputVatTotal, 9220.00);
    EXPECT_TRUE(settlement.AmountDue);
    EXPECT_DOUBLE_EQ(settlement.InterestAmount, 54.12);
    EXPECT_DOUBLE_EQ(settlement.SettlementBalance, 5412.00 + 54.12);
}

// Two customs bills of one code: one line with the number of bills, right-aligned.
TEST_P(SettlementRecordTest, PrintsTheCustomsBills) {
    Add({{"0000001", "A1", "22", 400.00, 88.00, "05", "D"}, {"0000002", "A1", "22", 600.00, 132.00, "05", "D"}});
    const bool italian = ItalianNumberFormat;
    ItalianNumberFormat = true;
    SetMessageTextHook(NumberAsText);
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    Prepare(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    std::vector<std::string> lines = PrintLines(settlement, false);
    SetMessageTextHook(nullptr);
    ItalianNumberFormat = italian;
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("24043") != std::string::npos;
    });
    ASSERT_NE(heading, lines.end());
    const std::string& bills = *(heading + 2);
    EXPECT_EQ(bills.size(), 132u);
    EXPECT_NE(bills.find("       2         1.000,00    22.00%           220,00"), std::string::npos) << bills;
    EXPECT_EQ(Squeezed(*(heading + 4)), "1.000,00 220,00");
}

// The definitive pass keeps the rows it counted; a row registered into the period by another
// connection after the pass is not marked; the undo clears the marks of the period.
TEST_P(SettlementRecordTest, MarksExactlyTheCountedRows) {
    Add({{"0000001", "A1", "22", 1000.00, 220.00, "05"}, {"0000002", "V1", "22", 3000.00, 660.00, "05"}});
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    Prepare(settlement);
    settlement.DefinitivePrint = true;
    ASSERT_TRUE(settlement.SelectVatRows());
    ASSERT_TRUE(settlement.AccumulateSelection());
    EXPECT_EQ(settlement.CountedRows().Count(), 2);
    std::unique_ptr<QVDbase> other = OpenConnection();
    Add({{"0000003", "V1", "22", 500.00, 110.00, "05"}}, other.get());
    ASSERT_TRUE(settlement.MarkRowsSettled(false));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM MOVIVA WHERE STLIQ_SN='S'"), 2);
    EXPECT_EQ(QueryText("SELECT STLIQ_SN FROM MOVIVA WHERE NUMERO='0000003'"), "N");
    ASSERT_TRUE(settlement.MarkRowsSettled(true));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM MOVIVA WHERE STLIQ_SN='S'"), 0);
}

TEST_P(SettlementRecordTest, ApportionmentOverTheYearsPurchases) {
    Add({{"0000001", "A1", "R10", 3000.00, 300.00, "02"},
         {"0000002", "A1", "R22", 5000.00, 1100.00, "05"},
         {"0000003", "C1", "CORR", 6000.00, 0, "04"},
         {"0000004", "C1", "CORR", 4000.00, 0, "06"},
         {"0000005", "C1", "CORR", 9999.00, 0, "03"}});
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    settlement.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
    settlement.SetRegistrationDateMode(false);
    settlement.SetPeriod("20240101", "20240630", "");
    settlement.NoStateFilter = true;
    ASSERT_TRUE(settlement.SelectVatRows());
    settlement.ComputeApportionment("20240401", "20240630");
    const SettlementApportionment& apportionment = settlement.Apportionment();
    EXPECT_DOUBLE_EQ(apportionment.ReceiptsToApportion(), 10000.00);
    EXPECT_DOUBLE_EQ(apportionment.Gross(), 9400.00);
    ASSERT_EQ(apportionment.Results().size(), 2u);
    EXPECT_DOUBLE_EQ(apportionment.Share(0), 3510.64);
    EXPECT_DOUBLE_EQ(apportionment.Share(1), 6489.36);

    // The period's pass merges the apportioned receipts into the receipts at their rates.
    settlement.SetPeriod("20240401", "20240630", "");
    settlement.NoStateFilter = false;
    ASSERT_TRUE(settlement.SelectVatRows());
    ASSERT_TRUE(settlement.AccumulateSelection());
    EXPECT_DOUBLE_EQ(settlement.Totals().periodReceipts.tax, apportionment.ApportionedTax());
    EXPECT_EQ(settlement.Totals().tables.receipts.size(), 2u);
}


// The quarter of the worked case printed through the print job: the balance on its lines, and a
// dataset row of each line with its group.
TEST_P(SettlementRecordTest, PrintsTheBalanceThroughTheJob) {
    Add({{"0000001", "A1", "22", 18181.82, 4000.00, "04"}, {"0000002", "V1", "22", 45454.55, 10000.00, "05"}});
    const bool italian = ItalianNumberFormat;
    ItalianNumberFormat = true;
    SetMessageTextHook(NumberAsText);
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    Prepare(settlement);
    settlement.MonthlyPayer = false;
    settlement.InterestRate = 1;
    settlement.CarriedBalance = 1000.00;
    std::snprintf(settlement.HeadingText, sizeof settlement.HeadingText, "%-132.132s", "LIQUIDAZIONE II TRIMESTRE");
    ASSERT_TRUE(settlement.SelectVatRows());
    PrintCapture capture;
    capture.job.SetHeadings(1, "LIQUIDAZIONE", "", "");
    std::vector<std::string> lines;
    for (const auto& page : capture.PrintPages(settlement))
        for (const std::string& op : page) {
            // "x,y [text]"
            std::string text = op.substr(op.find(' ') + 1);
            if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
            lines.push_back(Squeezed(text));
        }
    SetMessageTextHook(nullptr);
    ItalianNumberFormat = italian;
    for (const char* expected : {"LIQUIDAZIONE II TRIMESTRE", "24008 4.000,00", "24009 10.000,00", "24010 6.000,00",
                                 "24007 1.000,00", "24014 5.000,00", "24013 5.000,00 50,00", "24285 5.050,00",
                                 "24089 5.050,00", "24015 5.050,00", "24016", "24017"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << [&] {
            std::string all;
            for (const std::string& line : lines) all += line + "|\n";
            return all;
        }();
    EXPECT_TRUE(settlement.AmountDue);
    EXPECT_DOUBLE_EQ(settlement.SettlementBalance, 5050.00);
    EXPECT_DOUBLE_EQ(settlement.Totals().activeOperations, 45454.55);
    EXPECT_DOUBLE_EQ(settlement.Totals().passiveOperations, 18181.82);
    EXPECT_TRUE(Errors().empty());
}

// The tables around the balance and the apportionment section, as dataset rows with their groups.
TEST_P(SettlementRecordTest, PrintsTheTablesAndTheApportionment) {
    Add({{"0000001", "V1", "22", 1000.00, 220.00, "05"},
         {"0000002", "A1", "N1", 300.00, 0, "05"},
         {"0000003", "V1", "N1", 500.00, 0, "05"},
         {"0000004", "A1", "R22", 5000.00, 1100.00, "02"},
         {"0000005", "C1", "CORR", 1000.00, 0, "05"}});
    const bool italian = ItalianNumberFormat;
    ItalianNumberFormat = true;
    SetMessageTextHook(NumberAsText);
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    settlement.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
    settlement.SetRegistrationDateMode(false);
    settlement.NoStateFilter = true;
    settlement.SetPeriod("20240101", "20240531", "");
    ASSERT_TRUE(settlement.SelectVatRows());
    settlement.ComputeApportionment("20240501", "20240531");
    settlement.NoStateFilter = false;
    settlement.SetPeriod("20240501", "20240531", "");
    ASSERT_TRUE(settlement.SelectVatRows());
    PrintCapture capture;
    const std::string path = capture.DatasetFile(settlement);
    SetMessageTextHook(nullptr);
    ItalianNumberFormat = italian;
    ASSERT_FALSE(path.empty());
    const ReportDatasetFile file = ReportDatasetFile::Read(path);
    ASSERT_TRUE(file.Error().empty()) << file.Error();
    EXPECT_EQ(file.ReportId(0), 762);
    std::vector<std::string> lines;
    std::vector<std::string> groups;
    for (size_t row = 0; row < file.Rows(0).size(); ++row) {
        lines.push_back(Squeezed(file.Value(row, "CALCOLATO.RigaStampa")));
        groups.push_back(file.Value(row, "CALCOLATO.Gruppo"));
    }
    auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    EXPECT_TRUE(has("1.000,00 22.00% 220,00 819,67 22.00% 180,33")) << [&] {
        std::string all;
        for (const std::string& line : lines) all += line + "|\n";
        return all;
    }();
    EXPECT_TRUE(has("1.000,00 220,00 819,67 180,33 0,00 0,00"));
    EXPECT_TRUE(has("500,00 N1 Codice N1 300,00"));
    EXPECT_TRUE(has("22,00 % ((1.000,00 X 100)/122) = 819,67 180,33"));
    EXPECT_EQ(groups.front(), "00");
    EXPECT_EQ(groups.back(), "02");
    EXPECT_DOUBLE_EQ(settlement.OutputVatTotal, 400.33);
    EXPECT_TRUE(Errors().empty());
}

// The VAT summary of a quarter: type headings, one line per register and code (an unknown code with
// its message), the register and type totals.
TEST_P(SettlementRecordTest, PrintsTheVatSummary) {
    Add({{"0000001", "A1", "22", 10000.00, 2200.00, "04"},
         {"0000002", "A1", "10", 3000.00, 300.00, "05"},
         {"0000003", "A1", "22", 500.00, 110.00, "06", "L"},
         {"0000004", "V1", "22", 2000.00, 440.00, "05"},
         {"0000005", "V1", "ZZ", 50.00, 0, "05"}});
    const bool italian = ItalianNumberFormat;
    ItalianNumberFormat = true;
    SetMessageTextHook(NumberAsText);
    QVObjREGIVASettlement summary(Db(), 0, 1, false);
    summary.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
    summary.SetRegistrationDateMode(false);
    std::snprintf(summary.RegisterPeriodFrom, sizeof summary.RegisterPeriodFrom, "%s", "20240401");
    std::snprintf(summary.RegisterPeriodTo, sizeof summary.RegisterPeriodTo, "%s", "20240630");
    ASSERT_TRUE(summary.SelectVatRows());
    std::vector<std::string> lines;
    char buffer[400];
    for (int guard = 0; guard < 200; ++guard) {
        const bool last = summary.FormatPrintLine(buffer, 0);
        lines.push_back(Squeezed(buffer));
        if (last) break;
    }
    SetMessageTextHook(nullptr);
    ItalianNumberFormat = italian;
    const std::vector<std::string> expected = {
        "24018", "",
        "A1 A1 22 Codice 22 10.500,00 2.310,00",
        "10 Codice 10 3.000,00 300,00",
        "----------------- -----------------", "24021A1 13.500,00 2.610,00", "",
        "================= =================", "2402124022 13.500,00 2.610,00", "",
        "24019", "",
        "V1 V1 ZZ 24093 50,00 0,00",
        "22 Codice 22 2.000,00 440,00",
        "----------------- -----------------", "24021V1 2.050,00 440,00", "",
        "================= =================", "2402124023 2.050,00 440,00"};
    EXPECT_EQ(lines, expected);
}

// VAT on cash basis: the share of the rows that became chargeable by rate, and the list of their
// documents by register type with its totals.
TEST_P(SettlementRecordTest, PrintsTheCashBasisTableAndDocuments) {
    Add({{"0000001", "A1", "22", 1000.00, 220.00, "05", "M"},
         {"0000002", "V1", "22", 2000.00, 440.00, "05", "M"},
         {"0000003", "V1", "10", 500.00, 50.00, "05", "M"},
         {"0000004", "V1", "22", 3000.00, 660.00, "05"}});
    const bool italian = ItalianNumberFormat;
    ItalianNumberFormat = true;
    SetMessageTextHook(NumberAsText);
    QVObjREGIVASettlement settlement(Db(), 0, 0, true);
    settlement.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
    settlement.SetRegistrationDateMode(false);
    settlement.SetPeriod("20240501", "20240531", "");
    settlement.ListCashBasisDocuments = true;
    ASSERT_TRUE(settlement.SelectVatRows());
    std::vector<std::string> lines = PrintLines(settlement, true);
    SetMessageTextHook(nullptr);
    ItalianNumberFormat = italian;
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    const size_t heading = static_cast<size_t>(at("2405024051"));
    ASSERT_LT(heading + 5, lines.size());
    EXPECT_EQ(lines[heading + 2], "500,00 10.00% 50,00 1.000,00 22.00% 220,00");
    EXPECT_EQ(lines[heading + 3], "2.000,00 22.00% 440,00");
    EXPECT_EQ(lines[heading + 5], "2.500,00 490,00 1.000,00 220,00");
    const auto list = at("24057");
    ASSERT_LT(list, static_cast<long>(lines.size()));
    EXPECT_EQ(lines[static_cast<size_t>(list) + 4], "0,00 1.000,00 22.00% 220,00");
    EXPECT_LT(list, at("24058"));
    EXPECT_NE(at("2.500,00 490,00"), static_cast<long>(lines.size()));
    EXPECT_TRUE(Errors().empty());
}

// The replays print a text file as it stands (mode 2, up to the 220 characters of a print line) or
// in 80 columns (mode 20); the rest of a longer line is not printed as a line of its own.
TEST_P(SettlementRecordTest, ReplaysATextFile) {
    struct Case {
        int mode;
        std::vector<std::string> expected;
    } cases[] = {{2, {std::string(220, 'x'), "seconda riga", ""}},
                 {20, {std::string(80, 'x'), "seconda riga" + std::string(68, ' '), ""}}};
    for (const Case& c : cases) {
        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fputs((std::string(400, 'x') + "\nseconda riga\n").c_str(), file);
        std::rewind(file);
        QVObjREGIVASettlement replay(Db(), 0, c.mode, false);
        replay.ReplayFile = file;
        std::vector<std::string> lines;
        char buffer[400];
        for (int guard = 0; guard < 10; ++guard) {
            const bool last = replay.FormatPrintLine(buffer, 0);
            lines.push_back(buffer);
            if (last) break;
        }
        std::fclose(file);
        EXPECT_EQ(lines, c.expected) << c.mode;
        EXPECT_TRUE(replay.IsEOF());
    }
}

// The invoice-data check: the rows of flagged document types of customers and registers in the
// communication, sales with a linked register left out; a dataset row per code line.
TEST_P(SettlementRecordTest, PrintsTheInvoiceDataCheck) {
    QVObjCLIFO partners(Db(), "C", false, 7, false);
    ASSERT_TRUE(partners.CreateTable(0));
    partners.ClearRecord();
    Put(partners.CODICE, "C000001");
    Put(partners.SPEXML_SN, "S");
    ASSERT_TRUE(partners.Append(false));
    Add({{"0000001", "V1", "22", 1000.00, 220.00, "05"},
         {"0000002", "V1", "22", 500.00, 110.00, "05"},
         {"0000003", "V1", "10", 300.00, 30.00, "05", "D"},
         {"0000004", "A1", "22", 200.00, 44.00, "05"}});
    for (const char* sql : {"UPDATE MOVIVA SET SOTTOCONTO='C000001', SPESXML_SN='S', STATO='S', EIMPONIBIL=IMPONIBILE, "
                            "EIMPOSTA=IMPOSTA",
                            "UPDATE MOVIVA SET REGCOLLEG='V2' WHERE NUMERO='0000002'",
                            "UPDATE REGIVA SET SPEXML_SN='S'", "UPDATE TIDOIVA SET SPEXML_SN='S' WHERE CODICE='FA'",
                            "UPDATE TIDOIVA SET SPEXML_SN='N' WHERE CODICE='BD'"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    const bool italian = ItalianNumberFormat;
    ItalianNumberFormat = true;
    QVObjREGIVASettlement check(Db(), 0, 21, false);
    check.XmlCommSelection = true;
    check.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
    check.SetRegistrationDateMode(false);
    std::snprintf(check.RegisterPeriodFrom, sizeof check.RegisterPeriodFrom, "%s", "20240501");
    std::snprintf(check.RegisterPeriodTo, sizeof check.RegisterPeriodTo, "%s", "20240531");
    ASSERT_TRUE(check.SelectVatRows());
    PrintCapture capture;
    const std::string path = capture.DatasetFile(check, 30);
    ItalianNumberFormat = italian;
    ASSERT_FALSE(path.empty());
    const ReportDatasetFile file = ReportDatasetFile::Read(path);
    ASSERT_TRUE(file.Error().empty()) << file.Error();
    EXPECT_EQ(file.ReportId(0), 3570);
    ASSERT_EQ(file.Rows(0).size(), 2u) << [&] {
        std::string all;
        const auto rows = file.Rows(0);
        for (size_t r = 0; r < rows.size(); ++r)
            for (const auto& cell : rows[r]) all += std::to_string(r) + " " + cell.first + "=" + cell.second + "\n";
        return all;
    }();
    EXPECT_EQ(file.Value(0, "CALCOLATO.RegistroIvaRiepilogo"), "A1");
    EXPECT_EQ(file.Value(1, "CALCOLATO.CodiceIvaRiepilogo"), "22");
    EXPECT_EQ(std::stod(file.Value(1, "CALCOLATO.TotImponibileRiepilogo")), 1000.0);

    // The same rows printed as text.
    check.ClearRecord();
    ASSERT_TRUE(check.SelectVatRows());
    ItalianNumberFormat = true;
    std::vector<std::string> lines;
    char buffer[400];
    for (int guard = 0; guard < 100; ++guard) {
        const bool last = check.FormatPrintLine(buffer, 30);
        lines.push_back(Squeezed(buffer));
        if (last) break;
    }
    ItalianNumberFormat = italian;
    const std::vector<std::string> expected = {
        "A1 A1", "22 Codice 22 22.00 N1 200,00 44,00", "-------------------------------------", "200,00 44,00",
        "V1 V1", "22 Codice 22 22.00 N1 1.000,00 220,00", "", "-------------------------------------", "1.000,00 220,00"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(Errors().empty());
}

// The annual settlement ends with the year's settlements: to pay in the first column, a credit in
// the second, the advance on the December line.
TEST_P(SettlementRecordTest, TheAnnualSettlementListsTheYearsSettlements) {
    Add({{"0000001", "V1", "22", 1000.00, 220.00, "05"}});
    QVObjDATILIQ data(Db(), true);
    ASSERT_TRUE(data.CreateTable(0));
    struct Stored {
        const char* month;
        double vat, advance;
    } stored[] = {{"01", 500.00, 0}, {"02", -300.00, 0}, {"12", 100.00, 80.00}};
    for (const Stored& row : stored) {
        data.ClearRecord();
        Put(data.ANNOIVA, "2024");
        Put(data.MESE_TRIM, row.month);
        data.IVA_CALC = row.vat;
        data.ACCONTO = row.advance;
        ASSERT_TRUE(data.Append(false));
    }
    const bool italian = ItalianNumberFormat;
    ItalianNumberFormat = true;
    SetMessageTextHook(NumberAsText);
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    PrepareAnnual(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    std::vector<std::string> lines = PrintLines(settlement, true);
    SetMessageTextHook(nullptr);
    ItalianNumberFormat = italian;
    const auto heading = std::find(lines.begin(), lines.end(), "24254");
    ASSERT_NE(heading, lines.end());
    ASSERT_GE(lines.end() - heading, 7);
    const std::vector<std::string> rows(heading + 4, heading + 7);
    EXPECT_EQ(rows, (std::vector<std::string>{"24256 500,00", "24257 300,00", "24267 100,00 Acconto: 80,00"}));
    // The annual settlement has no adjustments.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "24082 0,00"), lines.end());
}

TEST_P(SettlementRecordTest, LatePurchasesAndSuspendedVatFromTheirTotals) {
    Add({{"0000101", "A1", "22", 1000.00, 220.00, "05", "L"},
         {"0000102", "A1", "22ND", 500.00, 110.00, "05", "L"},
         {"0000102", "A1", "22", 250.00, 55.00, "06", "LX"},
         {"0000103", "A1", "22", 200.00, 44.00, "05", ""},
         {"0000104", "A1", "10", 300.00, 30.00, "05", "S"},
         {"0000105", "V1", "22", 800.00, 176.00, "05", "S"},
         {"0000106", "V1", "22", 100.00, 22.00, "07", "S"}});
    QVObjREGIVASettlement settlement(Db(), 0, 0, true);
    Prepare(settlement);
    ASSERT_TRUE(settlement.LoadDelayedPurchases());
    const auto& delayed = settlement.SpecialRegimes().delayed;
    ASSERT_EQ(delayed.size(), 2u);
    EXPECT_EQ(delayed[0].code, "22");
    EXPECT_DOUBLE_EQ(delayed[0].taxable, 1000.00);
    EXPECT_DOUBLE_EQ(delayed[0].tax, 220.00);
    EXPECT_FALSE(delayed[0].nonDeductible);
    EXPECT_EQ(delayed[1].code, "22ND");
    EXPECT_TRUE(delayed[1].nonDeductible);

    ASSERT_TRUE(settlement.LoadSuspendedVat());
    const auto& regimes = settlement.SpecialRegimes();
    ASSERT_EQ(regimes.suspendedPurchases.size(), 1u);
    EXPECT_DOUBLE_EQ(regimes.suspendedPurchases[0].taxable, 300.00);
    ASSERT_EQ(regimes.suspendedSales.size(), 1u);
    EXPECT_DOUBLE_EQ(regimes.suspendedSales[0].tax, 176.00);
    EXPECT_DOUBLE_EQ(settlement.Totals().passiveOperations, 300.00);
    EXPECT_DOUBLE_EQ(settlement.Totals().activeOperations, 800.00);

    QVObjREGIVASettlement accrual(Db(), 0, 0, false);
    Prepare(accrual);
    EXPECT_FALSE(accrual.LoadSuspendedVat());
    settlement.SetPeriod("20240701", "20240731", "");
    EXPECT_FALSE(settlement.LoadDelayedPurchases());
    EXPECT_TRUE(settlement.SpecialRegimes().delayed.empty());
}

// Suspended VAT (cash basis) prints sales beside purchases, then the split-payment sales; a late
// non-deductible purchase prints "ND" after its rate.
TEST_P(SettlementRecordTest, PrintsSuspendedVatAndLatePurchases) {
    Add({{"0000001", "A1", "22ND", 500.00, 110.00, "05", "L"},
         {"0000002", "A1", "10", 300.00, 30.00, "05", "S"},
         {"0000003", "V1", "22", 800.00, 176.00, "05", "S"},
         {"0000004", "V1", "22", 1000.00, 220.00, "05"}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET SPLITPA_SN='S' WHERE NUMERO='0000003'"));
    QVObjREGIVASettlement settlement(Db(), 0, 0, true);
    Prepare(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    const std::vector<std::string> lines = PrintLines(settlement, false);
    const auto suspended = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("24060", 0) == 0;
    });
    ASSERT_NE(suspended, lines.end());
    EXPECT_EQ(*suspended, "24060" + std::string(86, ' ') + "24061" + std::string(36, ' '));
    EXPECT_EQ(*(suspended + 2), " " + std::string("        800,00    22.00%           176,00") + std::string(49, ' ') +
                                    "        300,00    10.00%            30,00");
    const std::vector<std::string> expected = {"24060 24061", "24062 24063", "800,00 22.00% 176,00 300,00 10.00% 30,00",
                                               "-------------- -------------- -------------- --------------",
                                               "800,00 176,00 300,00 30,00", "24073", "24062", "800,00 22.00% 176,00",
                                               "-------------- --------------", "800,00 176,00", "", "24047", "24048",
                                               "500,00 22.00%ND 110,00", "-------------- --------------",
                                               "500,00 110,00"};
    std::vector<std::string> printed;
    for (auto line = suspended; line != lines.end() && printed.size() < expected.size(); ++line)
        printed.push_back(Squeezed(*line));
    EXPECT_EQ(printed, expected);
    const auto late = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("22.00%ND") != std::string::npos;
    });
    ASSERT_NE(late, lines.end());
    EXPECT_EQ(late->size(), 132u);
}

// Intra-EU purchases at 22 % deductible and not: one left line with both, one right line with the
// deductible one; the non-deductible part lists the other alone.
TEST_P(SettlementRecordTest, PrintsTheIntraEuPurchases) {
    Add({{"0000201", "A1", "22", 1000.00, 220.00, "05"}, {"0000202", "A1", "22ND", 500.00, 110.00, "05"}});
    ASSERT_TRUE(AddRegistration(Db(), "0000201", "INT"));
    ASSERT_TRUE(AddRegistration(Db(), "0000202", "INT"));
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    Prepare(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    const std::vector<std::string> lines = PrintLines(settlement, true);
    EXPECT_TRUE(Errors().empty());
    const auto section = std::find(lines.begin(), lines.end(), "24094 24039");
    ASSERT_NE(section, lines.end());
    ASSERT_GT(lines.end() - section, 4);
    EXPECT_EQ(*(section + 2), "1.500,00 22.00% 330,00 1.000,00 22.00% 220,00");
    EXPECT_EQ(*(section + 4), "1.500,00 330,00 1.000,00 220,00");
    const auto nonDeductible = std::find(lines.begin(), lines.end(), "24041");
    ASSERT_NE(nonDeductible, lines.end());
    ASSERT_GT(lines.end() - nonDeductible, 2);
    EXPECT_EQ(*(nonDeductible + 2), "500,00 22.00% 110,00");
    EXPECT_LT(section, nonDeductible);
}

namespace {
// Messages as their numbers, the plafond's formats keeping their conversions and the month names.
bool PlafondTexts(char* text) {
    const int number = std::atoi(text);
    if (number == 24074)
        std::snprintf(text, 64, "GENFEBMARAPRMAGGIULAGOSETOTTNOVDIC");
    else if (number == 24075)
        std::snprintf(text, 64, "%d %%s", number);
    else if (number >= 24065 && number <= 24070 && number != 24067)
        std::snprintf(text, 64, "%d%%s%%s", number);
    return false;
}
}  // namespace

// The plafond section: the year's allowance, the use of the earlier months with their detail, the
// use of the period by VAT code and what remains; monthly and quarterly payers.
TEST_P(SettlementRecordTest, PrintsThePlafondUsage) {
    Add({{"0000301", "A1", "N1", 2000.00, 0, "02"},
         {"0000302", "A1", "N1", 1000.00, 0, "03"},
         {"0000303", "A1", "N1", 1500.00, 0, "05"},
         {"0000304", "A1", "22", 500.00, 110.00, "05"}});
    for (const char* number : {"0000301", "0000302", "0000303", "0000304"})
        ASSERT_TRUE(AddRegistration(Db(), number, "FAC"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET ANNOPLAFO='2024', MESEPLAFO=MESECOMPET"));
    QVObjPLAFOND plafond(Db());
    ASSERT_TRUE(plafond.CreateTable(0));
    std::snprintf(plafond.ANNOIVA, sizeof plafond.ANNOIVA, "2024");
    plafond.PLAFOND8 = 100000.00;
    ASSERT_TRUE(plafond.Append(false));

    const struct {
        bool monthly;
        std::vector<std::string> detail;
    } cases[] = {
        {true, {"24066 3.000,0024067 2.000,00 FEB", "1.000,00 MAR"}},
        {false, {"24066 3.000,0024067 3.000,00 GEN/MAR"}},
    };
    for (const auto& c : cases) {
        QVObjREGIVASettlement settlement(Db(), 0, 0, false);
        settlement.SetLinkedRecord(codes_.get(), types_.get(), nullptr);
        settlement.SetPeriod("20240501", "20240531", "");
        settlement.SetRegistrationDateMode(false);
        settlement.PlafondSection = true;
        settlement.MonthlyPayer = c.monthly;
        ASSERT_TRUE(settlement.SelectVatRows());
        const std::vector<std::string> lines = PrintLines(settlement, false, 0, PlafondTexts);
        EXPECT_TRUE(Errors().empty());
        const auto start = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == '\f'; });
        ASSERT_NE(start, lines.end());
        std::vector<std::string> section;
        for (auto line = start + 1; line != lines.end() && section.size() < 14 + c.detail.size(); ++line)
            section.push_back(Squeezed(*line));
        std::vector<std::string> expected = {"*----------------------------------------------------------------------*",
                                             "24075 Euro",
                                             "*----------------------------------------------------------------------*",
                                             "", "", "24065 100.000,00", ""};
        expected.insert(expected.end(), c.detail.begin(), c.detail.end());
        for (const char* line : {"", "24068 97.000,00", "", "24069 2.000,0024067 500,00 22 Codice 22",
                                 "1.500,00 N1 Codice N1", "", "24070 95.000,00"})
            expected.push_back(line);
        EXPECT_EQ(section, expected) << c.monthly;
        EXPECT_EQ(start->size(), 132u);
    }
}

// The annual summary box: the year's receipts and the sales to final consumers with their totals,
// then the sales to VAT subjects; codes reported apart are left out.
TEST_P(SettlementRecordTest, PrintsTheAnnualSummaryBox) {
    QVObjDATILIQ data(Db(), true);
    ASSERT_TRUE(data.CreateTable(0));
    QVObjCLIFO partners(Db(), "C", false, 7, false);
    ASSERT_TRUE(partners.CreateTable(0));
    for (const char* code : {"C000001", "C000002"}) {
        partners.ClearRecord();
        Put(partners.CODICE, code);
        Put(partners.SOGGIVA_SN, code[6] == '1' ? "N" : "S");
        ASSERT_TRUE(partners.Append(false));
    }
    Add({{"0000401", "V1", "22", 1000.00, 220.00, "03"},
         {"0000402", "V1", "22", 2000.00, 440.00, "04"},
         {"0000403", "V1", "EX22", 50.00, 11.00, "04"},
         {"0000404", "C1", "22", 300.00, 66.00, "05"}});
    for (const char* sql : {"UPDATE MOVIVA SET C_F='C', SOTTOCONTO='C000001' WHERE NUMERO='0000401'",
                            "UPDATE MOVIVA SET C_F='C', SOTTOCONTO='C000002' WHERE NUMERO IN ('0000402','0000403')",
                            "UPDATE TABIVA SET RIPSOGIVA='S' WHERE CODICE='EX22'"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    PrepareAnnual(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    const std::vector<std::string> lines = PrintLines(settlement, true);
    EXPECT_TRUE(Errors().empty());
    const auto box = std::find(lines.begin(), lines.end(), "24098");
    ASSERT_NE(box, lines.end());
    ASSERT_GE(lines.end() - box, 12);
    EXPECT_EQ(std::vector<std::string>(box, box + 12),
              (std::vector<std::string>{"24098", "24099",
                                        "*----------------------------------------------------------------------*", "",
                                        "24250", "24251 300,00 66,00", "24252 1.000,00 220,00",
                                        "------------------ -------------------", "1.300,00 286,00", "", "24253",
                                        "24252 2.000,00 440,00"}));
    QVObjREGIVASettlement periodic(Db(), 0, 0, false);
    Prepare(periodic);
    double taxable = -1, tax = -1;
    EXPECT_FALSE(periodic.SumCustomerSales(5, taxable, tax));
    EXPECT_DOUBLE_EQ(taxable, -1);
}

// A period without VAT rows prints its zero tables and, under cash basis, the period's suspended VAT
// between the rate table and the zero-rate operations.
TEST_P(SettlementRecordTest, PrintsSuspendedVatOfAPeriodWithoutRows) {
    Add({{"0000501", "V1", "22", 800.00, 176.00, "05", "S"}});
    QVObjREGIVASettlement settlement(Db(), 0, 0, true);
    Prepare(settlement);
    std::snprintf(settlement.HeadingText, sizeof settlement.HeadingText, "LIQUIDAZIONE");
    ASSERT_FALSE(settlement.SelectVatRows());
    settlement.PrepareEmptyPeriodPrint();
    const std::vector<std::string> lines = PrintLines(settlement, true, 1);
    EXPECT_TRUE(Errors().empty());
    const std::string separator = Squeezed(SettlementPrintLayout::Separator());
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 20),
              (std::vector<std::string>{separator, "", "24060", "24062", "800,00 22.00% 176,00",
                                        "-------------- --------------", "800,00 176,00", "", separator, "", "24004",
                                        "24005"}));
}

// Reverse-charge purchases of both kinds and self-invoices: every entry by rate on the left, the
// deductible ones on the right; the non-deductible ones indented in their part.
TEST_P(SettlementRecordTest, PrintsTheReverseChargeSections) {
    Add({{"0000601", "A1", "22", 1000.00, 220.00, "05"},
         {"0000602", "A1", "22ND", 400.00, 88.00, "05"},
         {"0000603", "A1", "22", 200.00, 44.00, "05"},
         {"0000604", "A1", "10", 300.00, 30.00, "05"}});
    const char* const causals[][2] = {{"0000601", "REV"}, {"0000602", "REV"}, {"0000603", "RSE"}, {"0000604", "SAF"}};
    for (const auto& c : causals) ASSERT_TRUE(AddRegistration(Db(), c[0], c[1]));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TABIVA SET REV_CHARGE='S' WHERE CODICE IN ('22','22ND')"));
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    Prepare(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    const std::vector<std::string> lines = PrintLines(settlement, true);
    EXPECT_TRUE(Errors().empty());
    const std::string dashes = "-------------- -------------- -------------- --------------";
    const auto section = std::find(lines.begin(), lines.end(), "24272 24273");
    ASSERT_NE(section, lines.end());
    ASSERT_GE(lines.end() - section, 15);
    EXPECT_EQ(std::vector<std::string>(section, section + 15),
              (std::vector<std::string>{"24272 24273", "24040 24040", "1.400,00 22.00% 308,00 1.000,00 22.00% 220,00",
                                        dashes, "1.400,00 308,00 1.000,00 220,00", "24287 24288", "24040 24040",
                                        "200,00 22.00% 44,00 200,00 22.00% 44,00", dashes, "200,00 44,00 200,00 44,00",
                                        "24096 24097", "24040 24040", "300,00 10.00% 30,00 300,00 10.00% 30,00", dashes,
                                        "300,00 30,00 300,00 30,00"}));
    const auto nonDeductible = std::find(lines.begin(), lines.end(), "24286");
    ASSERT_NE(nonDeductible, lines.end());
    ASSERT_GE(lines.end() - nonDeductible, 5);
    EXPECT_EQ(std::vector<std::string>(nonDeductible, nonDeductible + 5),
              (std::vector<std::string>{"24286", "24040", "400,00 22.00% 88,00", "-------------- --------------",
                                        "400,00 88,00"}));
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "24289"), lines.end());
    // The reverse-charge purchases leave the active operations of the communication.
    EXPECT_DOUBLE_EQ(settlement.Totals().activeOperations, -1600.00);
}

// Under cash basis the zero-rate operations of the cash-basis rows follow those of the period, a
// sale and a purchase of one code on one line.
TEST_P(SettlementRecordTest, PrintsTheCashBasisZeroRateOperations) {
    Add({{"0000701", "V1", "N1", 400.00, 0, "05", "M"},
         {"0000702", "A1", "N1", 150.00, 0, "05", "M"},
         {"0000703", "V1", "N1", 100.00, 0, "05"}});
    QVObjREGIVASettlement settlement(Db(), 0, 0, true);
    Prepare(settlement);
    ASSERT_TRUE(settlement.SelectVatRows());
    const std::vector<std::string> lines = PrintLines(settlement, true);
    const auto block = std::find(lines.begin(), lines.end(), "24055");
    ASSERT_NE(block, lines.end());
    ASSERT_GE(lines.end() - block, 4);
    EXPECT_EQ(std::vector<std::string>(block, block + 4),
              (std::vector<std::string>{"24055", "24005", "400,00 N1 Codice N1 150,00", ""}));
}

// Once the end of cash basis is recorded (configuration row 12001), or by the application option,
// the cash-basis prints name the registration each collection or payment is linked to: their
// headings change, a purchase line carries the linked registration and '§' marks the VAT taken in
// by force; the list ends with the legend of the mark.
TEST_P(SettlementRecordTest, CashBasisPrintsShowTheLinkedRegistrations) {
    Add({{"0000001", "A1", "22", 1000.00, 220.00, "05", "M"},
         {"0000009", "A1", "10", 500.00, 50.00, "05", "M"},
         {"0000002", "V1", "22", 2000.00, 440.00, "05", "M"},
         {"0000003", "V1", "N1", 400.00, 0, "05", "M"},
         {"0000004", "V1", "22", 800.00, 176.00, "05", "S"},
         {"0000005", "A1", "10", 300.00, 30.00, "05", "S"}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET NUMERO='0000001', RIGA='002' WHERE NUMERO='0000009'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET DATADOC='20240510', NUMERODOCE='FT-77', NUMREGCOLL='0000090', "
                                    "ANNOREGCOL='2023', REGCOLLEG='A1', IVACALC_SN='S', TOTFATTURA=1770 "
                                    "WHERE NUMERO='0000001'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET DATADOC='20240512', NUMERODOCE='V-12', NUMREGCOLL='0000091', "
                                    "ANNOREGCOL='2023', REGCOLLEG='V1', IVACALC_SN='N', TOTFATTURA=2440 "
                                    "WHERE NUMERO='0000002'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET DATADOC='20240520' WHERE NUMERO='0000003'"));
    QVObjQVCONFIG configuration(Db());
    configuration.ClearRecord();
    configuration.CODICE = 12001;
    ASSERT_TRUE(configuration.Append(false));

    struct Case {
        const char* cashBasisEnd;
        bool option;
        bool shown;
        const char* legend;
    };
    const Case cases[] = {{"", false, false, nullptr},
                          {"20240430", false, true, "24292"},
                          {"", true, true, "24291"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("end '") + c.cashBasisEnd + "' option " + (c.option ? "on" : "off"));
        char update[128];
        std::snprintf(update, sizeof update, "UPDATE QVCONFIG SET DATA='%s' WHERE CODICE=12001", c.cashBasisEnd);
        ASSERT_TRUE(Db()->ExecuteDirect(update));
        QVObjREGIVASettlement::LinkedRegistrationOption = c.option;
        QVObjREGIVASettlement settlement(Db(), 0, 0, true);
        QVObjREGIVASettlement::LinkedRegistrationOption = false;
        EXPECT_EQ(settlement.ShowLinkedRegistration, c.shown);
        Prepare(settlement);
        settlement.ListCashBasisDocuments = true;
        ASSERT_TRUE(settlement.SelectVatRows());
        const std::vector<std::string> lines = PrintLines(settlement, false);
        std::vector<std::string> squeezed;
        for (const std::string& line : lines) squeezed.push_back(Squeezed(line));
        auto has = [&](const std::string& text) {
            return std::find(squeezed.begin(), squeezed.end(), text) != squeezed.end();
        };
        EXPECT_EQ(has("2427524276"), c.shown);
        EXPECT_EQ(has("2405024051"), !c.shown);
        EXPECT_EQ(has("24277"), c.shown);
        EXPECT_EQ(has("24280 24281"), c.shown);
        EXPECT_EQ(has("24060 24061"), !c.shown);
        const auto purchases = std::find(squeezed.begin(), squeezed.end(), c.shown ? "24278" : "24057");
        ASSERT_NE(purchases, squeezed.end());
        const size_t at = static_cast<size_t>(purchases - squeezed.begin());
        ASSERT_LT(at + 8, lines.size());
        const std::string box = c.shown ? "*" + std::string(83, '-') + "*" : "*" + std::string(77, '-') + "*";
        EXPECT_EQ(squeezed[at - 1], box);
        EXPECT_EQ(squeezed[at + 1], box);
        EXPECT_EQ(squeezed[at + 3], c.shown ? "24282" : "24059");
        const size_t head = c.shown ? 68 : 52;
        const std::string first = lines[at + 4];
        const std::string expectedStart = c.shown ? "10/05/2024 FT-77" + std::string(16, ' ') + "0000090 2023 A1 \xA7"
                                                  : "10/05/2024 FT-77" + std::string(17, ' ');
        EXPECT_EQ(first.substr(0, expectedStart.size()), expectedStart);
        EXPECT_EQ(Squeezed(first.substr(expectedStart.size())), "1.770,00 500,00 10.00% 50,00");
        EXPECT_EQ(lines[at + 5].substr(0, head), std::string(head, ' '));
        EXPECT_EQ(Squeezed(lines[at + 5]), "1.000,00 22.00% 220,00");
        EXPECT_EQ(lines[at + 6], std::string(head, ' ') + std::string(17, '-') + std::string(11, ' ') +
                                     std::string(17, '-') + std::string(132 - head - 45, ' '));
        EXPECT_EQ(Squeezed(lines[at + 7]), "1.500,00 270,00");
        const auto sales = std::find(squeezed.begin(), squeezed.end(), c.shown ? "24279" : "24058");
        ASSERT_NE(sales, squeezed.end());
        ASSERT_LT(static_cast<size_t>(sales - squeezed.begin()) + 4, lines.size());
        const std::string sale = lines[static_cast<size_t>(sales - squeezed.begin()) + 4];
        const std::string saleStart = "12/05/2024 V-12" + std::string(18, ' ');
        EXPECT_EQ(sale.substr(0, saleStart.size()), saleStart);
        EXPECT_EQ(Squeezed(sale.substr(saleStart.size(), 52 - saleStart.size())), "2.440,00");
        if (c.legend) {
            ASSERT_GE(squeezed.size(), 2u);
            EXPECT_EQ(squeezed[squeezed.size() - 2], "");
            EXPECT_EQ(squeezed.back(), c.legend);
        } else {
            EXPECT_FALSE(has("24291") || has("24292"));
        }
        EXPECT_TRUE(Errors().empty());
    }
    // A configuration that cannot be read leaves the linked registrations off, without a box.
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE QVCONFIG"));
    QVObjREGIVASettlement unconfigured(Db(), 0, 0, true);
    EXPECT_FALSE(unconfigured.ShowLinkedRegistration);
    EXPECT_TRUE(Errors().empty());
}

// The purchases from San Marino and Vatican suppliers under intra-EU causals: summed in the periodic
// settlement, by VAT code in the annual data; other countries, a home or unknown country, codes of
// intra-EU kind 'S' and other causals are left out.
TEST_P(SettlementRecordTest, SanMarinoAndVaticanPurchases) {
    for (const char* sql : {"CREATE TABLE CLIFO (CODICE CHAR(10), COD_NAZION CHAR(3))",
                            "INSERT INTO CLIFO VALUES ('F801',' 37')", "INSERT INTO CLIFO VALUES ('F802',' 45')",
                            "INSERT INTO CLIFO VALUES ('F803','  4')", "INSERT INTO CLIFO VALUES ('F804','  0')",
                            "INSERT INTO CLIFO VALUES ('F805','999')",
                            "UPDATE TABIVA SET TIPOINTRA='S' WHERE CODICE='10'"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    QVObjSTATIEST countries(Db());
    ASSERT_TRUE(countries.CreateTable(0));
    for (const auto& country : {std::pair<const char*, const char*>{" 37", "SM"}, {" 45", "VA"}, {"  4", "DE"}, {"  0", ""}}) {
        countries.ClearRecord();
        Put(countries.CODICE, country.first);
        Put(countries.STATOINTRA, country.second);
        ASSERT_TRUE(countries.Append(false));
    }
    Add({{"0000801", "A1", "22", 1000.00, 220.00, "05"}, {"0000802", "A1", "22ND", 500.00, 110.00, "05"},
         {"0000803", "A1", "22", 300.00, 66.00, "05"},   {"0000804", "A1", "22", 200.00, 44.00, "05"},
         {"0000805", "A1", "22", 700.00, 154.00, "05"},  {"0000806", "A1", "10", 400.00, 40.00, "05"},
         {"0000807", "A1", "22", 100.00, 22.00, "05"},   {"0000808", "A1", "22", 50.00, 11.00, "07"}});
    const char* const suppliers[][3] = {{"0000801", "F801", "INT"}, {"0000802", "F802", "INT"}, {"0000803", "F803", "INT"},
                                        {"0000804", "F804", "INT"}, {"0000805", "F805", "INT"}, {"0000806", "F801", "INT"},
                                        {"0000807", "F801", "FAC"}, {"0000808", "F801", "INT"}};
    for (const auto& s : suppliers) {
        ASSERT_TRUE(AddRegistration(Db(), s[0], s[2]));
        ASSERT_TRUE(Db()->ExecuteDirect(
            (std::string("UPDATE MOVIVA SET SOTTOCONTO='") + s[1] + "' WHERE NUMERO='" + s[0] + "'").c_str()));
    }
    QVObjREGIVASettlement settlement(Db(), 0, 0, false);
    Prepare(settlement);
    settlement.SetLinkedRecord(codes_.get(), types_.get(), &countries);
    EXPECT_TRUE(settlement.LoadSanMarinoVaticanPurchases());
    EXPECT_DOUBLE_EQ(settlement.CashBasisTaxable, 1500.00);
    EXPECT_DOUBLE_EQ(settlement.CashBasisTax, 330.00);
    EXPECT_TRUE(settlement.SpecialRegimes().intraEuExcludingS.empty());
    settlement.SetPeriod("20240801", "20240831", "");
    EXPECT_FALSE(settlement.LoadSanMarinoVaticanPurchases());
    EXPECT_DOUBLE_EQ(settlement.CashBasisTaxable, 0);

    // The annual data read the loaders of a settlement object in annual mode.
    QVObjREGIVASettlement annual(Db(), 0, 10, false);
    PrepareAnnual(annual);
    annual.AnnualMode = true;
    annual.SetLinkedRecord(codes_.get(), types_.get(), &countries);
    ASSERT_TRUE(annual.LoadSanMarinoVaticanPurchases());
    const auto& entries = annual.SpecialRegimes().intraEuExcludingS;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].code, "22");
    EXPECT_DOUBLE_EQ(entries[0].taxable, 1050.00);
    EXPECT_DOUBLE_EQ(entries[0].tax, 231.00);
    EXPECT_FALSE(entries[0].nonDeductible);
    EXPECT_EQ(entries[1].code, "22ND");
    EXPECT_DOUBLE_EQ(entries[1].taxable, 500.00);
    EXPECT_TRUE(entries[1].nonDeductible);
    EXPECT_DOUBLE_EQ(annual.CashBasisTaxable, 0);
    // Without the country record nothing can be told apart.
    QVObjREGIVASettlement blind(Db(), 0, 0, false);
    Prepare(blind);
    EXPECT_FALSE(blind.LoadSanMarinoVaticanPurchases());
    EXPECT_TRUE(Errors().empty());
}

// The annual data load the reverse-charge purchases of every reverse-charge causal by VAT code,
// with their zero-rate codes, and the self-invoices by rate with their zero-rate codes.
TEST_P(SettlementRecordTest, AnnualReverseChargeByCode) {
    Add({{"0000901", "A1", "22", 1000.00, 220.00, "03"},
         {"0000902", "A1", "22ND", 400.00, 88.00, "05"},
         {"0000903", "A1", "22", 200.00, 44.00, "09"},
         {"0000904", "A1", "N1", 150.00, 0, "10"},
         {"0000905", "A1", "10", 300.00, 30.00, "05"},
         {"0000906", "A1", "N1", 80.00, 0, "06"}});
    const char* const causals[][2] = {{"0000901", "REV"}, {"0000902", "REV"}, {"0000903", "RSE"},
                                      {"0000904", "REV"}, {"0000905", "SAF"}, {"0000906", "SAF"}};
    for (const auto& c : causals) ASSERT_TRUE(AddRegistration(Db(), c[0], c[1]));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TABIVA SET REV_CHARGE='S' WHERE CODICE IN ('22','22ND','N1')"));
    QVObjREGIVASettlement annual(Db(), 0, 10, false);
    PrepareAnnual(annual);
    annual.AnnualMode = true;
    annual.LoadReverseCharge();
    const SettlementSpecialRegimes& regimes = annual.SpecialRegimes();
    EXPECT_EQ(Entries(regimes.reverseCharge),
              (std::vector<std::string>{"N1 0 150.00 0.00", "22 22 1200.00 264.00", "22ND 22 400.00 88.00 ND"}));
    EXPECT_TRUE(regimes.otherReverseCharge.empty());
    EXPECT_EQ(Entries(regimes.selfInvoices),
              (std::vector<std::string>{"N1 0 80.00 0.00", "10 10 300.00 30.00"}));
    EXPECT_DOUBLE_EQ(annual.Totals().activeOperations, -1750.00);

    // The periodic settlement of the same year keeps the sectors' own rule apart and no zero rate.
    QVObjREGIVASettlement periodic(Db(), 0, 0, false);
    PrepareAnnual(periodic);
    periodic.LoadReverseCharge();
    EXPECT_EQ(Entries(periodic.SpecialRegimes().reverseCharge),
              (std::vector<std::string>{"22 22 1000.00 220.00", "22ND 22 400.00 88.00 ND"}));
    EXPECT_EQ(Entries(periodic.SpecialRegimes().otherReverseCharge), std::vector<std::string>{"22 22 200.00 44.00"});
    EXPECT_EQ(Entries(periodic.SpecialRegimes().selfInvoices), std::vector<std::string>{"10 10 300.00 30.00"});
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(SettlementRecordTest);
