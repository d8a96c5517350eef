// The postings of a definitive settlement on both databases: the company credit by currency and
// activity, the previous year's credit, the settled marks, the settlement data and the
// communication row; and that a failure anywhere posts nothing at all.
#include "vat-settlement/SettledRowKeys.h"
#include "vat-settlement/SettlementPostings.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjDITTE.h"
#include "einvoice/QVObjCOMLQIVA.h"
#include "support/RecordTest.h"
#include "vat/QVObjDATILIQ.h"
#include "vat/QVObjMOVIVA.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {
template <size_t N>
void Put(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text);
}
}  // namespace

class SettlementPostingsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        currency_.SetBaseCurrency("EUR", 1936.27);
        QVObjDITTE company(Db());
        ASSERT_TRUE(company.CreateTable(0));
        company.ClearRecord();
        Put(company.CODDITTA, "TST");
        Put(company.RAGSOC, "DITTA DI PROVA");
        company.ECREDIVAAP = 300.00;
        ASSERT_TRUE(company.Append(false));
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        QVObjDATILIQ data(Db(), true);
        ASSERT_TRUE(data.CreateTable(0));
        QVObjCOMLQIVA communication(Db());
        ASSERT_TRUE(communication.CreateTable(0));
    }

    void AddRow(const char* number, const char* date, const char* month) {
        QVObjMOVIVA row(Db());
        row.ClearRecord();
        Put(row.NUMERO, number);
        Put(row.RIGA, "001");
        Put(row.REGISTRO, "V1");
        Put(row.DATAREG, date);
        Put(row.ANNOCOMPET, "2024");
        Put(row.MESECOMPET, month);
        Put(row.CODIVA, "22");
        Put(row.STLIQ_SN, "N");
        Put(row.TEMPORA_SN, "N");
        row.IMPONIBILE = 1000;
        row.IMPOSTA = 220;
        ASSERT_TRUE(row.Append(false));
    }

    SettlementPostings::Request Quarter2() const {
        SettlementPostings::Request request;
        request.companyCode = "TST";
        request.year = "2024";
        request.period = 2;
        request.periodTo = "20240630";
        request.monthlyPayer = false;
        request.quarterlyByOption = true;
        request.previousCredit = 1000.00;
        request.activeOperations = 45454.55;
        request.passiveOperations = 18181.82;
        request.outputVat = 10000.00;
        request.deductibleVat = 4000.00;
        request.interest = 50.00;
        request.balanceToPay = 5050.00;
        request.user = "ADMIN";
        request.today = "20240716";
        return request;
    }
    SettlementPostings::Request May(double balance, double carry) const {
        SettlementPostings::Request request = Quarter2();
        request.monthlyPayer = true;
        request.quarterlyByOption = false;
        request.period = 5;
        request.periodTo = "20240531";
        request.previousCredit = 500.00;
        request.interest = 0;
        request.balanceToPay = balance;
        request.carryFlag = carry != 0;
        request.carryAmount = carry;
        return request;
    }

    SettlementPostings::Outcome Post(const SettlementPostings::Request& request, SettledRowKeys* keys,
                                     bool dual = true) {
        SettlementPostings postings(Db(), Db(), SettlementAmounts(dual, true, 2), currency_);
        return postings.Post(request, keys);
    }
    double Number(const std::string& sql) { return QueryNumber(sql); }
    std::string Text(const std::string& sql) {
        std::string text = QueryText(sql);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    QVCurrency currency_{true};
};

TEST_P(SettlementPostingsTest, QuarterWithInterestPostsDataCommunicationAndMarks) {
    AddRow("0000001", "20240415", "04");
    AddRow("0000002", "20240610", "06");
    SettledRowKeys keys;
    keys.Add("0000001", "001");
    keys.Add("0000002", "001");
    // Registered into the period by someone else after the print: not counted, not marked.
    AddRow("0000003", "20240620", "06");
    ASSERT_TRUE(Post(Quarter2(), &keys).posted);

    EXPECT_DOUBLE_EQ(Number("SELECT ECRED_IVA FROM DITTE"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT CRED_IVA FROM DITTE"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT IVA_CALC FROM DATILIQ WHERE ANNOIVA='2024' AND MESE_TRIM='02'"), 5050.00);
    EXPECT_DOUBLE_EQ(Number("SELECT CRED_UTIL FROM DATILIQ"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT ACCONTO FROM DATILIQ"), 0);
    EXPECT_EQ(Text("SELECT TIPOIMM FROM DATILIQ"), "L");
    EXPECT_EQ(Text("SELECT TRIMESTRE FROM COMLQIVA"), "2");
    EXPECT_EQ(Text("SELECT PERIODO FROM COMLQIVA"), "2");
    EXPECT_EQ(Text("SELECT COALESCE(MESE,'') FROM COMLQIVA"), "");
    struct Column {
        const char* name;
        double value;
    } columns[] = {{"TOTOPATT", 45454.55}, {"TOTOPPAS", 18181.82}, {"IVAESIGIB", 10000.00}, {"IVADETRAT", 4000.00},
                   {"CREDPREC", 1000.00},  {"INTIVATRIM", 50.00},  {"IVA_CALC", 5050.00},   {"DEBPRINF25", 0}};
    for (const Column& column : columns)
        EXPECT_DOUBLE_EQ(Number(std::string("SELECT ") + column.name + " FROM COMLQIVA"), column.value) << column.name;
    EXPECT_EQ(Text("SELECT STLIQ_SN FROM MOVIVA WHERE NUMERO='0000001'"), "S");
    EXPECT_EQ(Text("SELECT STLIQ_SN FROM MOVIVA WHERE NUMERO='0000002'"), "S");
    EXPECT_EQ(Text("SELECT STLIQ_SN FROM MOVIVA WHERE NUMERO='0000003'"), "N");
}

TEST_P(SettlementPostingsTest, CreditsByCurrencyAndActivity) {
    struct Case {
        const char* name;
        double balance, carry;
        char activity;
        const char* euroColumn;
        const char* nationalColumn;
        double euro, national;
        bool dataWritten;
    } cases[] = {
        {"credit", -1800.00, 1800.00, ' ', "ECRED_IVA", "CRED_IVA", 1800.00, 3485286, true},
        {"small debt", 25.82, -25.82, ' ', "ECRED_IVA", "CRED_IVA", -25.82, -49994, true},
        {"activity 2", -700.00, 700.00, '2', "ECRED_IV_2", "CRED_IVA_2", 700.00, 1355389, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM DATILIQ"));
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM COMLQIVA"));
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE DITTE SET ECRED_IVA=0, CRED_IVA=0"));
        SettlementPostings::Request request = May(c.balance, c.carry);
        request.activity = c.activity;
        ASSERT_TRUE(Post(request, nullptr).posted);
        EXPECT_DOUBLE_EQ(Number(std::string("SELECT ") + c.euroColumn + " FROM DITTE"), c.euro);
        EXPECT_DOUBLE_EQ(Number(std::string("SELECT ") + c.nationalColumn + " FROM DITTE"), c.national);
        EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DATILIQ"), c.dataWritten ? 1 : 0);
        EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM COMLQIVA"), c.dataWritten ? 1 : 0);
        if (c.activity != ' ') EXPECT_DOUBLE_EQ(Number("SELECT ECRED_IVA FROM DITTE"), 0);
    }
    // The credit period's rows: to pay positive, a credit negative, in both tables.
    SettlementPostings::Request request = May(-1800.00, 1800.00);
    ASSERT_TRUE(Post(request, nullptr).posted);
    EXPECT_DOUBLE_EQ(Number("SELECT IVA_CALC FROM DATILIQ WHERE MESE_TRIM='05'"), -1800.00);
    EXPECT_DOUBLE_EQ(Number("SELECT IVA_CALC FROM COMLQIVA"), -1800.00);
    EXPECT_EQ(Text("SELECT MESE FROM COMLQIVA"), "05");
    EXPECT_EQ(Text("SELECT PERIODO FROM COMLQIVA"), "2");
    EXPECT_DOUBLE_EQ(Number("SELECT CREDPREC FROM COMLQIVA"), 500.00);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DATILIQ"), 1);  // posted again: the row is updated

    // The month after a small debt: it is reported as such, not as a previous credit.
    SettlementPostings::Request june = May(100.00, 0);
    june.period = 6;
    june.smallDebtCarried = 25.82;
    june.previousCredit = 0;
    ASSERT_TRUE(Post(june, nullptr).posted);
    EXPECT_DOUBLE_EQ(Number("SELECT DEBPRINF25 FROM COMLQIVA WHERE MESE='06'"), 25.82);
    EXPECT_DOUBLE_EQ(Number("SELECT CREDPREC FROM COMLQIVA WHERE MESE='06'"), 0);
}

TEST_P(SettlementPostingsTest, YearEndCreditGoesToTheNextYear) {
    SettlementPostings::Request request = May(-1000.00, 1000.00);
    request.period = 12;
    request.periodTo = "20241231";
    request.previousYearCredit = 100.00;
    request.previousYearCreditBalance = 300.00;
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE DITTE SET ECRED_IVA=55, CRED_IVA=106495"));
    ASSERT_TRUE(Post(request, nullptr).posted);
    EXPECT_DOUBLE_EQ(Number("SELECT ECRED_IVA FROM DITTE"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT CRED_IVA FROM DITTE"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT ECREDIVAAP FROM DITTE"), 1200.00);
}

TEST_P(SettlementPostingsTest, LimitDateAndRoundingWriteNoCommunication) {
    for (int variant = 0; variant < 2; ++variant) {
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM DATILIQ"));
        SettlementPostings::Request request = Quarter2();
        if (variant == 0) request.registrationDateLimit = "20240705";
        else request.roundToWholeUnits = true;
        ASSERT_TRUE(Post(request, nullptr).posted);
        EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DATILIQ"), 1);
        EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM COMLQIVA"), 0);
    }
}

TEST_P(SettlementPostingsTest, FourthQuarterByOptionReplacesTheYearsFourthPeriod) {
    QVObjCOMLQIVA earlier(Db());
    earlier.ClearRecord();
    Put(earlier.ANNOIVA, "2024");
    Put(earlier.PERIODO, "4");
    Put(earlier.TRIMESTRE, "4");
    ASSERT_TRUE(earlier.Append(false));
    Put(earlier.ANNOIVA, "2023");
    ASSERT_TRUE(earlier.Append(false));
    SettlementPostings::Request request = Quarter2();
    request.period = 4;
    request.periodTo = "20241231";
    ASSERT_TRUE(Post(request, nullptr).posted);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM COMLQIVA WHERE ANNOIVA='2024'"), 1);
    EXPECT_EQ(Text("SELECT TRIMESTRE FROM COMLQIVA WHERE ANNOIVA='2024'"), "5");
    EXPECT_EQ(Text("SELECT PERIODO FROM COMLQIVA WHERE ANNOIVA='2024'"), "4");
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM COMLQIVA WHERE ANNOIVA='2023'"), 1);
}

// A failure in the last posting undoes the first ones: credit, marks and settlement data as before.
TEST_P(SettlementPostingsTest, AFailurePostsNothing) {
    AddRow("0000001", "20240510", "05");
    SettledRowKeys keys;
    keys.Add("0000001", "001");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE COMLQIVA"));
    const SettlementPostings::Outcome outcome = Post(May(-1800.00, 1800.00), &keys);
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(outcome.messages[0], SettlementPostings::NothingPostedMessage);
    EXPECT_DOUBLE_EQ(Number("SELECT ECRED_IVA FROM DITTE"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DATILIQ"), 0);
    EXPECT_EQ(Text("SELECT STLIQ_SN FROM MOVIVA"), "N");
    Errors().clear();
}

// The communication row held by another user: the postings wait for it, fail and undo the rest.
TEST_P(SettlementPostingsTest, ARowHeldByAnotherUserPostsNothing) {
    AddRow("0000001", "20240510", "05");
    SettledRowKeys keys;
    keys.Add("0000001", "001");
    QVObjCOMLQIVA module(Db());
    module.ClearRecord();
    Put(module.ANNOIVA, "2024");
    Put(module.PERIODO, "2");
    Put(module.MESE, "05");
    ASSERT_TRUE(module.Append(false));
    std::unique_ptr<QVDbase> other = OpenConnection();
    other->EnableTransactions(true);
    ASSERT_TRUE(other->ExecuteDirect("UPDATE COMLQIVA SET STATO='S' WHERE ANNOIVA='2024'"));
    const SettlementPostings::Outcome outcome = Post(May(-1800.00, 1800.00), &keys);
    EXPECT_TRUE(other->RollbackTransaction());
    EXPECT_FALSE(outcome.posted);
    EXPECT_DOUBLE_EQ(Number("SELECT ECRED_IVA FROM DITTE"), 0);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DATILIQ"), 0);
    EXPECT_EQ(Text("SELECT STLIQ_SN FROM MOVIVA"), "N");
    Errors().clear();
}

TEST_P(SettlementPostingsTest, MissingCompanyPostsNothing) {
    SettlementPostings::Request request = May(-1800.00, 1800.00);
    request.companyCode = "XX'";
    const SettlementPostings::Outcome outcome = Post(request, nullptr);
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(outcome.messages[0], SettlementPostings::CompanyMissingMessage);
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DATILIQ"), 0);
}

TELVO_DB_TEST_SUITE(SettlementPostingsTest);
