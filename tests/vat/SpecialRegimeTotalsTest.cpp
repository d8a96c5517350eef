// The special-regime totals of the VAT rows: the conditions of the selection modes, and on both
// databases the sums by VAT code of intra-EU and reverse-charge purchases, late purchases,
// suspended VAT, sales by the customer's VAT status and the plafond used with its yearly ceiling.
#include "vat/QVObjMOVIVA.h"
#include "vat/QVObjMOVIVASpecialRegime.h"
#include "vat/QVObjPLAFOND.h"

#include "db/QVDbase.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Put(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text);
}

struct Row {
    const char* number;
    const char* reg;
    const char* code;
    double taxable, tax;
    const char* account;
    // L late, S suspended, T temporary, P split payment, X settled, F plafond month 03
    const char* flags;
};
}

TEST(SpecialRegimeConditionTest, PeriodsStatesAndCodes) {
    QVObjMOVIVASpecialRegime totals(nullptr, 2, false);
    totals.ByRegistrationDate = false;
    EXPECT_EQ(totals.SelectionCondition("20240501", "20240531", 1),
              "MOVIVA.ANNOCOMPET='2024' AND MOVIVA.MESECOMPET='05' AND REGIVA.CODICE=MOVIVA.REGISTRO AND "
              "MOVIVA.TEMPORA_SN='N' AND REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN='S' AND MOVIVA.SOSPESO_SN<>'S' AND "
              "MOVIVA.STLIQ_SN='N' GROUP BY MOVIVA.CODIVA ORDER BY MOVIVA.CODIVA");
    totals.ByRegistrationDate = true;
    totals.SetIgnoreSettlementState(true);
    Put(totals.SettlementCode, "3");
    Put(totals.RegistrationDateLimit, "20240710");
    EXPECT_EQ(totals.SelectionCondition("20240401", "20240630", 2),
              "MOVIVA.DATAREG>='20240401' AND MOVIVA.DATAREG<='20240630' AND MOVIVA.DATAREG<='20240710' AND "
              "REGIVA.CODICE=MOVIVA.REGISTRO AND MOVIVA.TEMPORA_SN='N' AND REGIVA.TIPO_LIQ='3' AND "
              "MOVIVA.SOSPESO_SN='S' GROUP BY REGIVA.TIPO,MOVIVA.CODIVA,MOVIVA.SPLITPA_SN ORDER BY "
              "REGIVA.TIPO,MOVIVA.CODIVA,MOVIVA.SPLITPA_SN");
    totals.ByRegistrationDate = false;
    totals.SetIgnoreSettlementState(false);
    totals.SettledRows = true;
    EXPECT_EQ(totals.SelectionCondition("20240401", "20240630", 13),
              "MOVCO.NUMERO=MOVIVA.NUMERO AND MOVCO.RIGA='00000' AND MOVCO.CAUSALE=CAUSCONT.CODICE AND "
              "CAUSCONT.REVERSE_SN='S' AND CAUSCONT.SPSURGVEN='S' AND MOVIVA.ANNOCOMPET='2024' AND "
              "MOVIVA.MESECOMPET>='04' AND MOVIVA.MESECOMPET<='06' AND MOVIVA.DATAREG<='20240710' AND "
              "REGIVA.CODICE=MOVIVA.REGISTRO AND MOVIVA.TEMPORA_SN='N' AND REGIVA.TIPO='A' AND "
              "MOVIVA.RITARDO_SN<>'S' AND REGIVA.TIPO_LIQ='3' AND MOVIVA.SOSPESO_SN<>'S' AND "
              "MOVIVA.STLIQ_SN='S' GROUP BY MOVIVA.CODIVA ORDER BY MOVIVA.CODIVA");
    // A quote in a setting stays inside its literal.
    Put(totals.RegistrationDateLimit, "2024'--");
    EXPECT_NE(totals.SelectionCondition("20240401", "20240630", 1).find("DATAREG<='2024''--'"), std::string::npos);
    EXPECT_EQ(totals.SelectionCondition("2024", "12", 7), "");
}

class SpecialRegimeTotalsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* sql :
             {"CREATE TABLE REGIVA (CODICE CHAR(2), TIPO CHAR(1), TIPO_LIQ CHAR(1))",
              "INSERT INTO REGIVA VALUES ('A1','A','1')", "INSERT INTO REGIVA VALUES ('A2','A','2')",
              "INSERT INTO REGIVA VALUES ('V1','V','1')",
              "CREATE TABLE CAUSCONT (CODICE CHAR(3), ACQINTRACO CHAR(1), RIVA_AF_SN CHAR(1), QVFLAG1 CHAR(1), "
              "REVERSE_SN CHAR(1), SPSURGVEN CHAR(1))",
              "INSERT INTO CAUSCONT VALUES ('INT','S','N','0','N','N')",
              "INSERT INTO CAUSCONT VALUES ('REV','N','N','0','S','N')",
              "INSERT INTO CAUSCONT VALUES ('RSE','N','N','0','S','S')",
              "INSERT INTO CAUSCONT VALUES ('FAC','N','N','0','N','N')",
              "CREATE TABLE MOVCO (NUMERO CHAR(7), RIGA CHAR(5), CAUSALE CHAR(3), IVAXCAS_SN CHAR(1))",
              "CREATE TABLE CLIFO (CODICE CHAR(10), COD_NAZION CHAR(3), SOGGIVA_SN CHAR(1))",
              "INSERT INTO CLIFO VALUES ('F001','DE','S')", "INSERT INTO CLIFO VALUES ('C001','IT','S')",
              "INSERT INTO CLIFO VALUES ('C002','IT','N')"})
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        QVObjPLAFOND plafond(Db());
        ASSERT_TRUE(plafond.CreateTable(0));
        Put(plafond.ANNOIVA, "2024");
        plafond.PLAFOND8 = 100000.00;
        plafond.PLAFOND8_[2] = 40000.00;
        ASSERT_TRUE(plafond.Append(false));

        const struct {
            const char* number;
            const char* causal;
            const char* cash;
        } documents[] = {{"0000001", "INT", "N"}, {"0000002", "REV", "N"}, {"0000003", "RSE", "N"},
                         {"0000004", "FAC", "N"}, {"0000005", "FAC", "S"}, {"0000006", "FAC", "N"},
                         {"0000007", "FAC", "N"}};
        for (const auto& d : documents)
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO MOVCO VALUES ('") + d.number + "','00000','" +
                                             d.causal + "','" + d.cash + "')").c_str()));
        Add({{"0000001", "A1", "22", 1000.00, 220.00, "F001", ""},
             {"0000001", "A1", "22ND", 500.00, 110.00, "F001", ""},
             {"0000001", "A1", "22", 300.00, 66.00, "F001", "T"},
             {"0000002", "A1", "22", 2000.00, 440.00, "F002", ""},
             {"0000002", "A1", "22", 100.00, 22.00, "F002", "X"},
             {"0000003", "A2", "10", 700.00, 70.00, "F003", ""},
             {"0000004", "A1", "22", 400.00, 88.00, "F004", "L"},
             {"0000004", "A1", "10", 50.00, 5.00, "F004", "L"},
             {"0000005", "A1", "N8", 1500.00, 0, "F005", "SF"},
             {"0000006", "A1", "N8", 2500.00, 0, "F005", "F"},
             {"0000006", "V1", "22", 800.00, 176.00, "C001", "SP"},
             {"0000007", "V1", "22", 600.00, 132.00, "C001", ""},
             {"0000007", "V1", "N3", 900.00, 0, "C002", ""}});
    }

    void Add(const std::vector<Row>& rows) {
        QVObjMOVIVA record(Db());
        int line = 0;
        for (const Row& r : rows) {
            record.ClearRecord();
            const std::string flags = r.flags;
            auto has = [&flags](char flag) { return flags.find(flag) != std::string::npos; };
            Put(record.NUMERO, r.number);
            std::snprintf(record.RIGA, sizeof record.RIGA, "%03d", ++line);
            Put(record.REGISTRO, r.reg);
            Put(record.DATAREG, "20240515");
            Put(record.ANNOCOMPET, "2024");
            Put(record.MESECOMPET, "05");
            Put(record.CODIVA, r.code);
            Put(record.SOTTOCONTO, r.account);
            Put(record.C_F, r.reg[0] == 'V' ? "C" : "F");
            Put(record.RITARDO_SN, has('L') ? "S" : "N");
            Put(record.SOSPESO_SN, has('S') ? "S" : "N");
            Put(record.TEMPORA_SN, has('T') ? "S" : "N");
            Put(record.SPLITPA_SN, has('P') ? "S" : "N");
            Put(record.STLIQ_SN, has('X') ? "S" : "N");
            Put(record.ANNOPLAFO, has('F') ? "2024" : "");
            Put(record.MESEPLAFO, has('F') ? "03" : "");
            record.IMPONIBILE = r.taxable;
            record.IMPOSTA = r.tax;
            ASSERT_TRUE(record.Append(false));
        }
    }

    // The rows of a selection: "code taxable tax" and the layout's extra columns.
    static std::vector<std::string> Read(QVObjMOVIVASpecialRegime& totals, int mode, const char* from = "20240501",
                                         const char* to = "20240531") {
        std::vector<std::string> rows;
        for (bool more = totals.BrowseRange(from, to, mode); more && !totals.IsEOF(); more = totals.Fetch()) {
            char line[128];
            std::snprintf(line, sizeof line, "%s %.2f %.2f", TrimmedCode(totals.VatCode).c_str(), totals.Taxable,
                          totals.Tax);
            std::string text = line;
            if (totals.LayoutType == 3) text += std::string(" ") + totals.RegisterKind + totals.SplitPayment;
            if (totals.LayoutType == 4) text += std::string(" ") + totals.PlafondMonth;
            rows.push_back(text);
        }
        return rows;
    }

    static std::string TrimmedCode(const char* code) {
        std::string text = code;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
};

TEST_P(SpecialRegimeTotalsTest, SumsByVatCodePerMode) {
    const struct {
        int layout;
        int mode;
        std::vector<std::string> rows;
    } cases[] = {
        {1, 0, {"22 1000.00 220.00", "22ND 500.00 110.00"}},
        {1, 11, {"22 2000.00 440.00"}},
        {1, 12, {"10 700.00 70.00", "22 2000.00 440.00"}},
        {1, 13, {"10 700.00 70.00"}},
        {2, 1, {"10 50.00 5.00", "22 400.00 88.00"}},
        {3, 2, {"N8 1500.00 0.00 AN", "22 800.00 176.00 VS"}},
        {6, 5, {"N3 900.00 0.00"}},
        {6, 6, {"22 600.00 132.00"}},
    };
    for (const auto& c : cases) {
        QVObjMOVIVASpecialRegime totals(Db(), c.layout, false);
        EXPECT_EQ(Read(totals, c.mode), c.rows) << "mode " << c.mode;
    }
    QVObjMOVIVASpecialRegime settled(Db(), 1, false);
    settled.SettledRows = true;
    EXPECT_EQ(Read(settled, 11), std::vector<std::string>{"22 100.00 22.00"});
    QVObjMOVIVASpecialRegime registerTwo(Db(), 1, false);
    Put(registerTwo.SettlementCode, "1");
    EXPECT_EQ(Read(registerTwo, 12), std::vector<std::string>{"22 2000.00 440.00"});
    // A mode of another layout runs nothing.
    QVObjMOVIVASpecialRegime late(Db(), 2, false);
    EXPECT_FALSE(late.BrowseRange("20240501", "20240531", 0));
}

TEST_P(SpecialRegimeTotalsTest, IntraEuPurchasesBySupplierAndNation) {
    QVObjMOVIVASpecialRegime totals(Db(), 5, false);
    ASSERT_TRUE(totals.BrowseRange("20240501", "20240531", 4));
    std::vector<std::string> rows;
    do {
        char line[96];
        std::snprintf(line, sizeof line, "%s %s %s %.2f", TrimmedCode(totals.VatCode).c_str(),
                      TrimmedCode(totals.Account).c_str(), TrimmedCode(totals.NationCode).c_str(), totals.Taxable);
        rows.push_back(line);
    } while (totals.Fetch());
    EXPECT_EQ(rows, (std::vector<std::string>{"22 F001 DE 1000.00", "22ND F001 DE 500.00"}));
}

TEST_P(SpecialRegimeTotalsTest, PlafondUsedByMonthWithTheCeiling) {
    QVObjMOVIVASpecialRegime totals(Db(), 4, false);
    // The suspended row counts only under VAT on cash basis.
    EXPECT_EQ(Read(totals, 3, "2024", "06"), std::vector<std::string>{"N8 4000.00 0.00 03"});
    EXPECT_DOUBLE_EQ(totals.PlafondAmount, 100000.00);
    EXPECT_STREQ(totals.PlafondFromYear, "2024");
    EXPECT_STREQ(totals.PlafondToMonth, "06");
    Put(totals.SettlementCode, "2");
    EXPECT_TRUE(Read(totals, 3, "2024", "02").empty());
    EXPECT_DOUBLE_EQ(totals.PlafondAmount, 40000.00);
    QVObjMOVIVASpecialRegime noYear(Db(), 4, false);
    EXPECT_TRUE(Read(noYear, 3, "2023", "12").empty());
    EXPECT_DOUBLE_EQ(noYear.PlafondAmount, 0);
}

// The plafond used by customer (sales with an exemption in active sales data) and by supplier
// (purchases carrying a plafond year), with the ceiling of the year and the sales data's columns.
TEST_P(SpecialRegimeTotalsTest, PlafondUsedByCustomerAndSupplier) {
    for (const char* sql : {"CREATE TABLE CFVEN (TIPO CHAR(1), CODCF CHAR(10), ASSFIS CHAR(4), EIMPPLAFON DOUBLE "
                            "PRECISION, STATO CHAR(1), DATA_FINE CHAR(8))",
                            "INSERT INTO CFVEN VALUES ('C','C001','A1',50000,'S','20241231')",
                            "INSERT INTO CFVEN VALUES ('C','C002','',0,'S','')",
                            "INSERT INTO CFVEN VALUES ('C','C003',NULL,0,'S','')",
                            "INSERT INTO CFVEN VALUES ('C','C004','A4',0,'N','')",
                            "INSERT INTO CFVEN VALUES ('F','F005','',0,'S','')",
                            "INSERT INTO MOVCO VALUES ('0000008','00000','FAC','N')"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    Add({{"0000008", "V1", "N3", 300.00, 0, "C003", ""},
         {"0000008", "V1", "N3", 200.00, 0, "C004", ""},
         {"0000008", "V1", "N3", 150.00, 0, "C001", "T"}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET ANNOIVA='2024'"));
    auto read = [](QVObjMOVIVASpecialRegime& totals, int mode, const char* to) {
        std::vector<std::string> rows;
        for (bool more = totals.BrowseRange("2024", to, mode); more && !totals.IsEOF(); more = totals.Fetch()) {
            char line[128];
            std::snprintf(line, sizeof line, "%s %s %.2f %.2f %s %s", TrimmedCode(totals.Account).c_str(),
                          TrimmedCode(totals.VatCode).c_str(), totals.Taxable, totals.SalesPlafond, totals.SalesStatus,
                          TrimmedCode(totals.SalesEndDate).c_str());
            rows.push_back(TrimmedCode(line));
        }
        return rows;
    };
    QVObjMOVIVASpecialRegime totals(Db(), 7, false);
    ASSERT_NE(totals.IntentLetters, nullptr);
    // The customers with an exemption and active sales data; the suspended sale is not under cash
    // basis, the temporary row never counts.
    EXPECT_EQ(read(totals, 33, "C"), std::vector<std::string>{"C001 22 600.00 50000.00 S 20241231"});
    EXPECT_STREQ(totals.CustomerSide, "C");
    EXPECT_DOUBLE_EQ(totals.PlafondAmount, 100000.00);
    // The suppliers' purchases against the plafond of the year, the suspended one under cash basis.
    EXPECT_EQ(read(totals, 33, "F"), std::vector<std::string>{"F005 N8 4000.00 0.00 S"});
    EXPECT_STREQ(totals.CustomerSide, "F");
    // One account: a customer without exemption is read too, one supplier on the supplier side.
    EXPECT_EQ(read(totals, 333, "C002"), std::vector<std::string>{"C002 N3 900.00 0.00 S"});
    EXPECT_STREQ(totals.CustomerSide, "");
    totals.SupplierSide = true;
    Put(totals.SettlementCode, "2");
    EXPECT_TRUE(read(totals, 333, "F005").empty());
    EXPECT_DOUBLE_EQ(totals.PlafondAmount, 40000.00);
    totals.SettlementCode[0] = '\0';
    EXPECT_EQ(read(totals, 333, "F005"), std::vector<std::string>{"F005 N8 4000.00 0.00 S"});
    // A quote in the account stays inside its literal; the modes belong to layout 7 only.
    EXPECT_NE(totals.SelectionCondition("2024", "C0'--", 333).find("SOTTOCONTO='C0''--'"), std::string::npos);
    QVObjMOVIVASpecialRegime monthly(Db(), 4, false);
    EXPECT_FALSE(monthly.BrowseRange("2024", "C", 33));
    EXPECT_FALSE(totals.BrowseRange("2024", "06", 3));
}

TELVO_DB_TEST_SUITE(SpecialRegimeTotalsTest);
