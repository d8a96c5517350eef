// The accounting causals and the VAT registers on both databases: tables and indexes, the pattern's
// selections, the record texts (two records in one stream), the accrual kinds, the use check that
// refuses when its selection fails, the cash-basis selection, the deactivation and the exact print
// lines with their report datasets.
#include "accounting/QVObjMOVCO.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjTIDOIVA.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
std::string Right(const std::string& text, size_t width) { return Blanks(width - text.size()) + text; }
using List = std::vector<std::string>;

struct Causal {
    const char* code;
    const char* description;
    const char* documentType = "";
    const char* vatRegister = "";
    const char* salesRegister = "";
    const char* selfInvoice = "N";
    const char* accrual = "N";
    const char* deferral = "N";
    const char* accrualType = "N";
    const char* cashBasis = "N";
};
}  // namespace

class CausalsAndRegistersTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        causals_ = std::make_unique<QVObjCAUSCONT>(Db(), Db());
        ASSERT_TRUE(causals_->CreateTable(0));
        QVObjREGIVA registers(Db(), true, 6);
        ASSERT_TRUE(registers.CreateTable(0));
        QVObjPIACON accounts(Db(), true, 6, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        QVObjMOVCO movements(Db(), "2024", "20240101", "", false, false);
        ASSERT_TRUE(movements.CreateTable(0));
        QVObjTIDOIVA documentTypes(Db());
        ASSERT_TRUE(documentTypes.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TIDOIVA (CODICE, DESCRIZ) VALUES ('FT', 'Fattura')"));
    }
    void TearDown() override {
        causals_.reset();
        RecordTest::TearDown();
    }

    bool AddCausal(const Causal& c) {
        QVObjCAUSCONT& r = *causals_;
        r.ClearRecord();
        std::snprintf(r.CODICE, sizeof r.CODICE, "%s", c.code);
        std::snprintf(r.DESCRIZION, sizeof r.DESCRIZION, "%s", c.description);
        std::snprintf(r.TIPODOCIVA, sizeof r.TIPODOCIVA, "%s", c.documentType);
        std::snprintf(r.REGISTRIVA, sizeof r.REGISTRIVA, "%s", c.vatRegister);
        std::snprintf(r.REGIVAVEND, sizeof r.REGIVAVEND, "%s", c.salesRegister);
        std::snprintf(r.RIVA_AF_SN, sizeof r.RIVA_AF_SN, "%s", c.selfInvoice);
        std::snprintf(r.RATEI_SN, sizeof r.RATEI_SN, "%s", c.accrual);
        std::snprintf(r.RISCONT_SN, sizeof r.RISCONT_SN, "%s", c.deferral);
        std::snprintf(r.TIPORATRIS, sizeof r.TIPORATRIS, "%s", c.accrualType);
        std::snprintf(r.IVAXCAS_SN, sizeof r.IVAXCAS_SN, "%s", c.cashBasis);
        return r.Append(false);
    }
    bool AddRegister(const char* code, const char* description, const char* type, const char* account = "") {
        QVObjREGIVA r(Db(), true, 6);
        std::snprintf(r.CODICE, sizeof r.CODICE, "%s", code);
        std::snprintf(r.DESCRIZ, sizeof r.DESCRIZ, "%s", description);
        std::snprintf(r.TIPO, sizeof r.TIPO, "%s", type);
        std::snprintf(r.CODSOTIVA, sizeof r.CODSOTIVA, "%s", account);
        std::snprintf(r.NUMFAT, sizeof r.NUMFAT, "01");
        return r.Append(false);
    }
    std::string AccountKey(const char* number) {
        QVObjPIACON accounts(Db(), true, 6, "", false);
        return accounts.AccountKey(number);
    }
    bool AddAccount(const char* number, const char* description) {
        QVObjPIACON row(Db(), true, 6, "", false);
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", row.AccountKey(number));
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        return row.Append(false);
    }
    // Every line of the print of the selection, with the answer of each call.
    static std::vector<std::pair<std::string, bool>> PrintLines(QVObject& record, bool selected) {
        std::vector<std::pair<std::string, bool>> lines;
        char buffer[400];
        for (bool more = selected; more; more = record.Fetch()) {
            bool last = false;
            while (!last) {
                last = record.FormatPrintLine(buffer, 0);
                lines.emplace_back(buffer, last);
            }
        }
        return lines;
    }

    std::unique_ptr<QVObjCAUSCONT> causals_;
};

TEST_P(CausalsAndRegistersTest, CausalPatternAndUniqueCodeIndex) {
    Db()->EnableOrderBy(true);
    QVObjCAUSCONT& r = *causals_;
    ASSERT_TRUE(AddCausal({"VE", "Vendite"}));
    ASSERT_TRUE(AddCausal({"AC", "Acquisti"}));
    ASSERT_TRUE(AddCausal({"O'K", "D'accordo"}));
    EXPECT_EQ(Keys(r, 1, r.BrowseFrom("B", 1)), (List{"O'K", "VE "}));
    EXPECT_EQ(Keys(r, 0, r.BrowseFrom("", 0)), (List{"AC ", "O'K", "VE "}));
    EXPECT_EQ(Keys(r, 1, r.BrowseRange("AC", "O'K", 1)), (List{"AC ", "O'K"}));
    ASSERT_TRUE(r.FindByCode("O'K"));
    EXPECT_EQ(BrowseLine(r, 0), std::make_pair("O'K " + Padded("D'accordo", 15), std::string("O'K")));
    EXPECT_STREQ(r.GetKeyMask(0), "XXXXXXXXXXXXXXX");
    EXPECT_STREQ(r.GetKeyMask(1), "XXX");
    EXPECT_STREQ(r.GetBrowseTitle(), "Tabella Causali Contabili");
    UniqueIndexes = true;
    ASSERT_TRUE(r.RebuildIndexes());
    EXPECT_FALSE(AddCausal({"VE", "Doppia"}));
    Errors().clear();
    UniqueIndexes = false;
    ASSERT_TRUE(r.RebuildIndexes());
    EXPECT_TRUE(AddCausal({"VE", "Doppia"}));
}

TEST_P(CausalsAndRegistersTest, ClearedCausalAndTwoRecordsInOneStream) {
    QVObjCAUSCONT& r = *causals_;
    r.ClearRecord();
    EXPECT_STREQ(r.STATO, "S");
    EXPECT_STREQ(r.TIPONUMERA, "F");
    EXPECT_STREQ(r.PAGAMVERSA, "P");
    EXPECT_STREQ(r.INCLGIO_SN, "S");
    EXPECT_STREQ(r.SEGNOPERPA, "N");
    EXPECT_STREQ(r.TIPOCAUSAL, "");
    EXPECT_STREQ(r.QVFLAG1, "");

    ASSERT_TRUE(AddCausal({"VE", "Vendite", "FT", "V1"}));
    ASSERT_TRUE(AddCausal({"AC", "Acquisti", "", "A1"}));
    FILE* stream = std::tmpfile();
    ASSERT_TRUE(r.FindByCode("VE"));
    std::snprintf(r.INCLGIO_SN, sizeof r.INCLGIO_SN, "N");
    ASSERT_TRUE(r.WriteRecord(stream));
    ASSERT_TRUE(r.FindByCode("AC"));
    ASSERT_TRUE(r.WriteRecord(stream));
    std::rewind(stream);
    QVObjCAUSCONT read(Db(), Db());
    ASSERT_TRUE(read.ReadRecord(stream));
    EXPECT_STREQ(read.CODICE, "VE ");
    EXPECT_STREQ(read.TIPODOCIVA, "FT");
    EXPECT_STREQ(read.INCLGIO_SN, "N") << "the journal flag travels";
    EXPECT_STREQ(read.IVASOSP_SN, "N");
    ASSERT_TRUE(read.ReadRecord(stream)) << "the second record begins where the first ended";
    EXPECT_STREQ(read.CODICE, "AC ");
    EXPECT_STREQ(read.DESCRIZION, Padded("Acquisti", 15).c_str());
    EXPECT_STREQ(read.REGISTRIVA, "A1");
    EXPECT_STREQ(read.INCLGIO_SN, "S");
    EXPECT_FALSE(read.ReadRecord(stream));
    std::fclose(stream);
    std::string text = RecordText(r);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 35) << "the object id and 34 columns";
}

TEST_P(CausalsAndRegistersTest, AccrualKinds) {
    struct Case {
        const char* accrual;
        const char* deferral;
        const char* type;
        long expected;
    } cases[] = {{"S", "N", "N", 'A'}, {"S", "N", "I", 'B'}, {"S", "N", "F", 'C'}, {"N", "S", "N", 'D'},
                 {"N", "S", "I", 'E'}, {"N", "S", "F", 'F'}, {"S", "S", "I", 'B'}, {"S", "N", "X", -999},
                 {"N", "N", "I", -999}, {"N", "S", "", -999}};
    int n = 0;
    for (const Case& c : cases) {
        std::string code = "R" + std::to_string(n++);
        ASSERT_TRUE(AddCausal({.code = code.c_str(), .description = "Rateo", .accrual = c.accrual,
                               .deferral = c.deferral, .accrualType = c.type}));
        EXPECT_EQ(causals_->GetAccrualKind(code.c_str()), c.expected) << code;
        EXPECT_EQ(causals_->GetAccrualKind(nullptr), c.expected) << "the current causal";
    }
    ASSERT_EQ(causals_->GetAccrualKind("R0"), 'A');
    EXPECT_EQ(causals_->GetAccrualKind("ZZ"), -999) << "a missing causal is not the one loaded before";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CausalsAndRegistersTest, UseCheckRefusesWhenItCannotLook) {
    ASSERT_TRUE(AddCausal({"VE", "Vendite"}));
    EXPECT_TRUE(causals_->IsFreeOfMovements("VE"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO MOVCO (CAUSALE) VALUES ('VE ')"));
    EXPECT_FALSE(causals_->IsFreeOfMovements("VE "));
    EXPECT_TRUE(causals_->IsFreeOfMovements("AC "));
    EXPECT_TRUE(causals_->IsFreeOfMovements("X' OR '1'='1"));
    EXPECT_TRUE(Errors().empty());
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVCO"));
    EXPECT_FALSE(causals_->IsFreeOfMovements("AC ")) << "a failed selection answers in use";
    EXPECT_FALSE(Errors().empty()) << "and the layer showed why";
    Errors().clear();
}

TEST_P(CausalsAndRegistersTest, CashBasisSelectionAndDeactivation) {
    ASSERT_TRUE(AddCausal({.code = "ZC", .description = "Cassa 2", .cashBasis = "S"}));
    ASSERT_TRUE(AddCausal({.code = "AC", .description = "Cassa 1", .cashBasis = "S"}));
    ASSERT_TRUE(AddCausal({.code = "VE", .description = "Vendite"}));
    ASSERT_TRUE(AddCausal({.code = "O'", .description = "Apice"}));
    EXPECT_EQ(Keys(*causals_, 1, causals_->SelectCashBasisCausals()), (List{"AC ", "ZC "}));
    ASSERT_TRUE(causals_->Deactivate("VE DITTA"));
    EXPECT_EQ(QueryText("SELECT STATO FROM CAUSCONT WHERE CODICE='VE '"), "N");
    ASSERT_TRUE(causals_->Deactivate("O' OR '1'='1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CAUSCONT WHERE STATO='N'"), "2") << "only the row of the first three";
    EXPECT_EQ(QueryText("SELECT STATO FROM CAUSCONT WHERE CODICE='O'' '"), "N");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CausalsAndRegistersTest, CausalPrintsTwoLinesAndItsDataset) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(AddRegister("V1", "Registro vendite Italia", "V"));
    ASSERT_TRUE(AddRegister("R1", "Reverse charge", "V"));
    ASSERT_TRUE(AddCausal({"FA", "Fattura vendita", "FT", "V1", "R1", "N"}));
    ASSERT_TRUE(AddCausal({"RC", "Autofattura", "", "XX", "R1", "S"}));
    QVObjCAUSCONT print(Db(), Db());
    auto lines = PrintLines(print, print.BrowseRange("", "ZZZ", 1));
    ASSERT_EQ(lines.size(), 4u);
    const std::string first = "  S   FA   Fattura vendita   N   V1  Registro vendit   FT  " + Right("", 40 - 15) +
                              Padded("Fattura", 15) + "  " + Padded("Fisso", 15) + "  " + Padded("Nessuno", 13);
    EXPECT_EQ(lines[0], std::make_pair(Padded(first, 132), false));
    const std::string second = "   N   N     " + Blanks(15) + "  N  R1 Reverse charge   N   N  N   N  N  N  " +
                               Right("Normale", 8) + "  N   N    N     N      " + Blanks(2) + " " + Blanks(7) +
                               "  N   N    N     N  S";
    EXPECT_EQ(lines[1], std::make_pair(Padded(second, 140), true));
    // Blank document type: 15 blanks for the numbering; a missing register prints blank; the sales
    // register of a self-invoice only in the reverse-charge column.
    const std::string third = "  S   RC   " + Padded("Autofattura", 15) + "   N   XX" + Blanks(66) + Blanks(15) + "  " +
                              Padded("Nessuno", 13);
    EXPECT_EQ(lines[2], std::make_pair(Padded(third, 132), false));
    const std::string fourth = "   N   N     " + Blanks(15) + "  N     " + Blanks(15) + "  N   N  N   N  N  N  " +
                               Right("Normale", 8) + "  N   N    N     N      R1 Reverse  N   N    N     N  S";
    EXPECT_EQ(lines[3], std::make_pair(Padded(fourth, 140), true));
    char buffer[200] = "x";
    EXPECT_TRUE(print.FormatPrintLine(buffer, 2));
    EXPECT_STREQ(buffer, "");

    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*print.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 713);
    EXPECT_EQ(dataset.Title(), "Tabella Causali Contabili");
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DescrizioneTipoDocumentoIVA"), "Fattura");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DescrizioneRegistroIVA"), "Registro vendite Italia");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DescrizioneTipoNumeratore"), "Fisso");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.CodiceRegistroIVAVendite"), "R1");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.CodiceRegistroIVAVenditeReverseCharge"), "");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.CodiceRegistroIVAVendite"), "");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.CodiceRegistroIVAVenditeReverseCharge"), "R1");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DescrizioneRegistroIVAVendite1"), "Reverse charge");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DescrizioneTipoCausale"), "Normale");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CausalsAndRegistersTest, RegisterRangesRecordTextAndPrint) {
    Db()->EnableOrderBy(false);
    ASSERT_TRUE(AddAccount("401", "IVA su vendite"));
    ASSERT_TRUE(AddRegister("05", "Acquisti", "A", AccountKey("401").c_str()));
    ASSERT_TRUE(AddRegister("01", "Vendite", "V", AccountKey("401").c_str()));
    ASSERT_TRUE(AddRegister("03", "Corrispettivi", "V", AccountKey("999").c_str()));
    ASSERT_TRUE(AddRegister("09", "Altro", "V"));
    QVObjREGIVA r(Db(), true, 6);
    EXPECT_EQ(Keys(r, 1, r.BrowseRange("01", "05", 0)), (List{"01", "03", "05"})) << "codes, not descriptions";
    EXPECT_EQ(Keys(r, 1, r.BrowseRange("01", "05", 1)), (List{"01", "03", "05"}));
    EXPECT_EQ(Keys(r, 1, r.BrowseRange("V", "", 2)), (List{"01", "03", "09"}));
    EXPECT_EQ(Keys(r, 1, r.BrowseRange("V' OR '1'='1", "", 2)), List{});
    EXPECT_FALSE(r.BrowseRange("01", "09", 3));
    EXPECT_STREQ(r.GetBrowseTitle(), "Registri IVA");

    ASSERT_TRUE(r.FindByCode("01"));
    std::string text = RecordText(r);
    EXPECT_EQ(text, "10114\n01\n" + Padded("Vendite", 40) + "\nV\n" + AccountKey("401") + "\n01\n\n\nS\n\n\n\n");
    r.ClearRecord();
    EXPECT_STREQ(r.SPEXML_SN, "S");
    ASSERT_TRUE(ReadText(r, text));
    EXPECT_STREQ(r.CODSOTIVA, AccountKey("401").c_str());
    EXPECT_STREQ(r.SPEXML_SN, "S") << "not in the text";

    GraphicalReports = true;
    auto lines = PrintLines(r, r.BrowseRange("01", "03", 0));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair("S  V    01 " + Right(Padded("Vendite", 40), 40) + "  " + AccountKey("401") + " " +
                                           Padded("IVA su vendite", 50) + "  01" + Blanks(12),
                                       true));
    EXPECT_EQ(lines[1].first.substr(64, 50), Blanks(50)) << "a missing account prints blank";
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*r.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 745);
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DescrizioneSottoconto"), "IVA su vendite");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DescrizioneSottoconto"), "");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(CausalsAndRegistersTest);
