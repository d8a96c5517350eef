// The legal VAT register print on both databases: the lines of the trial and definitive kinds,
// the legend, the summaries by VAT code and competence month, the progressive totals, the
// protocol warnings and the marking of the printed rows.
#include "db/QVDbase.h"
#include "support/PrintCapture.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "vat/QVObjMOVIVA.h"
#include "vat/VatRegisterPrint.h"
#include "vat/VatProtocolCheck.h"
#include "CopyText.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace {
struct Row {
    const char* number;
    const char* protocol;
    const char* date;
    const char* document;
    const char* code;
    double taxable;
    double tax;
    const char* month;
    const char* year;
    const char* flags;  // R late, S suspended, T temporary
    const char* registerCode = "V1";
};
}  // namespace

class VatRegisterPrintTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        for (const char* sql : {"CREATE TABLE PIACON (SOTTOCONTO CHAR(10), DESCRIZION CHAR(50))",
                                "INSERT INTO PIACON VALUES ('S1', 'Rossi Mario')",
                                "CREATE TABLE TIDOIVA (CODICE CHAR(2), DESCRIZ CHAR(15))",
                                "CREATE TABLE TABIVA (CODICE CHAR(4), DESCRIZION CHAR(50))",
                                "INSERT INTO TABIVA VALUES ('22  ', 'Aliquota 22%')",
                                "INSERT INTO TABIVA VALUES ('10  ', 'Aliquota 10%')"})
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    }
    void AddTypes(int count) {
        for (int i = 0; i < count; ++i) {
            char sql[120];
            std::snprintf(sql, sizeof sql, "INSERT INTO TIDOIVA VALUES ('%c%c', 'Tipo %d')", 'A' + i / 10, '0' + i % 10, i);
            ASSERT_TRUE(Db()->ExecuteDirect(sql));
        }
    }
    void Add(const std::vector<Row>& rows, QVDbase* db = nullptr) {
        std::string last;
        QVObjMOVIVA record(db ? db : Db());
        for (const Row& row : rows) {
            if (last != row.number) record.ClearRecord();
            last = row.number;
            Set(record.NUMERO, row.number);
            Set(record.NUMPROTOC, row.protocol);
            Set(record.DATAREG, row.date);
            Set(record.DATADOC, row.document);
            Set(record.REGISTRO, row.registerCode);
            Set(record.SOTTOCONTO, "S1");
            Set(record.TIPODOCIVA, "FV");
            Set(record.TIPONUMERA, "F");
            Set(record.NUMERODOCE, (std::string("D") + row.protocol).c_str());
            Set(record.NUMERODOC, (std::string("D") + row.protocol).c_str());
            Set(record.CODIVA, row.code);
            Set(record.MESECOMPET, row.month);
            Set(record.ANNOCOMPET, row.year);
            Set(record.RITARDO_SN, std::strchr(row.flags, 'R') ? "S" : "N");
            Set(record.SOSPESO_SN, std::strchr(row.flags, 'S') ? "S" : "N");
            Set(record.TEMPORA_SN, std::strchr(row.flags, 'T') ? "S" : "N");
            record.TOTFATTURA = 1220;
            record.IMPONIBILE = row.taxable;
            record.IMPOSTA = row.tax;
            ASSERT_TRUE(record.Insert(false));
        }
    }
    // The lines of a print of the register over March 2024 (trailing blanks dropped).
    static std::vector<std::string> Print(QVObjMOVIVA& rows, int kind, const char* reg = "V1",
                                          const std::function<void(QVObjMOVIVA&)>& options = {}) {
        rows.BeginRegisterPrint(reg, rows.GetConnection());
        if (options) options(rows);
        EXPECT_TRUE(rows.BrowseRange("20240301", "20240331", 0));
        return Lines(rows, kind);
    }
    static std::vector<std::string> Lines(QVObjMOVIVA& rows, int kind) {
        std::vector<std::string> lines;
        char buffer[512];
        for (int guard = 0; guard < 1000; ++guard) {
            const bool last = rows.FormatPrintLine(buffer, kind);
            std::string line = buffer;
            line.erase(line.find_last_not_of(' ') == std::string::npos ? 0 : line.find_last_not_of(' ') + 1);
            lines.push_back(line);
            if (last) break;
        }
        return lines;
    }
    // A registration of three rows (competence of the period, of December before and of January
    // after, one code unknown to the VAT-rate table), a late and suspended one with a blank document
    // date, and a temporary one that no print shows.
    void AddFixture() {
        Add({{"0000001", "0000010", "20240305", "20240301", "22", 1000, 220, "", "", ""},
             {"0000001", "0000010", "20240305", "20240301", "10", 100, 10, "12", "2023", ""},
             {"0000001", "0000010", "20240305", "20240301", "99", 50, 0, "01", "2025", ""},
             {"0000002", "0000011", "20240306", "", "22", 500, 110, "", "", "RS"},
             {"0000003", "0000012", "20240307", "20240306", "22", 7, 1, "", "", "T"}});
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "|\n";
        return text;
    }
};

TEST_P(VatRegisterPrintTest, TrialAndDefinitiveLines) {
    AddTypes(3);
    AddFixture();
    QVObjMOVIVA trial(Db(), nullptr, true);
    EXPECT_EQ(Joined(Print(trial, 0)), R"(0000010 05/03/2024 FV D0000010             Rossi Mario                                                    1,220|
           03/2024    01/03/2024                                                                            1,000 22                 220|
                                                                                                              100 10                  10|
                                                                                                               50 99                   0|
|
0000011v06/03/2024 FV*D0000011             Rossi Mario                                                    1,220|
           03/2024      /  /                                                                                  500 22                 110|
|
Legenda Tipi Documento: A0=Tipo 0          A1=Tipo 1          A2=Tipo 2|
*** FINE STAMPA REGISTRO IVA *** (STAMPA DI PROVA)|
|
RIEPILOGO PER CODICE IVA|
                     1,500 22   Aliquota 22%                                                     330|
                       100 10   Aliquota 10%                                                      10|
                        50 99                    CODICE IVA NON TROVATO IN TABELLA                 0|
|
Riepilogo operazioni di competenza del mese 12/2023|
                  Imponibile Cod. Descrizione                                                  Imposta|
                       100 10   Aliquota 10%                                                      10|
|
Riepilogo operazioni di competenza del mese 01/2025|
                  Imponibile Cod. Descrizione                                                  Imposta|
                        50 99                                                                      0|
|
|
)");
    QVObjMOVIVA definitive(Db(), nullptr, true);
    EXPECT_EQ(Joined(Print(definitive, 11)), R"(0000010 05/03/2024 FV D0000010             Rossi Mario                                                    1,220|
           03/2024    01/03/2024                                                                            1,000 22                 220|
                                                                                                              100 10                  10|
                                                                                                               50 99                   0|
0000011 06/03/2024 FV*D0000011             Rossi Mario                                                    1,220|
           03/2024      /  /                                                                                  500 22                 110|
|
Legenda Tipi Documento: A0=Tipo 0          A1=Tipo 1          A2=Tipo 2|
*** FINE STAMPA REGISTRO IVA ***|
|
RIEPILOGO PER CODICE IVA|
                     1,500 22   Aliquota 22%                                                     330|
                       100 10   Aliquota 10%                                                      10|
                        50 99                                                                      0|
|
Riepilogo operazioni di competenza del mese 12/2023|
                  Imponibile Cod. Descrizione                                                  Imposta|
                       100 10   Aliquota 10%                                                      10|
|
Riepilogo operazioni di competenza del mese 01/2025|
                  Imponibile Cod. Descrizione                                                  Imposta|
                        50 99                                                                      0|
|
|
)");
    for (int kind : {998, 999}) {
        QVObjMOVIVA emptyRegister(Db(), nullptr, true);
        QVObjMOVIVA eleven(Db(), nullptr, true);
        EXPECT_EQ(Joined(Print(emptyRegister, kind)), Joined(Print(eleven, 11))) << "without graphical reports";
    }
    QVObjMOVIVA compact(Db(), nullptr, true);
    std::vector<std::string> lines = Print(compact, 10);
    EXPECT_EQ(lines[4].substr(0, 8), "0000011v") << "kind 10: no blank line between registrations";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(VatRegisterPrintTest, OtherKindsPrintNothing) {
    AddFixture();
    for (int kind : {2, 500, 13}) {
        QVObjMOVIVA rows(Db(), nullptr, true);
        rows.BeginRegisterPrint("V1", Db());
        ASSERT_TRUE(rows.BrowseRange("20240301", "20240331", 0));
        char buffer[512] = "x";
        EXPECT_TRUE(rows.FormatPrintLine(buffer, kind)) << kind;
        EXPECT_STREQ(buffer, "");
    }
}

TEST(VatProtocolCheckTest, InitialTestAgainstThePreviousPeriod) {
    struct Case {
        const char* protocol;
        const char* warning;
    } cases[] = {
        {"0000121", ""},
        {"0000120", "* * * * *   COLLISIONE PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE 0000120"},
        {"0000119", "* * * * *   PROTOCOLLO INIZIALE FATTURE FUORI SEQUENZA ULTIMO N.PROT. PERIODO PRECEDENTE. 0000120"},
        {"0000123", "* * * * *   SALTO DEL PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE. 0000120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        VatProtocolCheck check;
        check.SetReferences('F', "0000121", "0000120");
        std::string warning;
        EXPECT_EQ(check.InitialTest('F', (std::string(c.protocol) + " 01/03/2024").c_str(),
                                    VatProtocolCheck::Wording::RegisterPrint, warning),
                  c.warning[0] != '\0');
        EXPECT_EQ(warning, c.warning);
        EXPECT_FALSE(check.HasReferences('F')) << "tested once";
    }
    VatProtocolCheck single;
    single.singleNumbering = true;
    single.SetReferences('D', "5", "9");
    single.SetReferences('F', "5", "9");
    std::string warning;
    EXPECT_TRUE(single.InitialTest('D', "      9", VatProtocolCheck::Wording::CheckLater, warning));
    EXPECT_EQ(warning, "##########   COLLISIONE PROTOCOLLO INIZIALE ULTIMO N.PROT. PERIODO PRECEDENTE       9 ##########");
    EXPECT_FALSE(single.HasReferences('F')) << "single numbering tests only the first registration";
}

TEST_P(VatRegisterPrintTest, TrialPrintWarnsOfProtocolBreaks) {
    struct Case {
        std::vector<const char*> protocols;
        const char* warning;
    } cases[] = {
        {{"0000010", "0000011", "0000013"}, "* * * * *   SALTO DI NUMERAZIONE PRIMA DEL PROTOCOLLO      13"},
        {{"0000010", "0000010"}, "* * * * *   PROTOCOLLO      10 DUPLICATO"},
        {{"0000010", "0000009"}, "* * * * *   PROTOCOLLO       9 FUORI SEQUENZA"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM MOVIVA"));
        std::vector<Row> rows;
        int number = 0;
        for (const char* protocol : c.protocols) {
            char text[8];
            std::snprintf(text, sizeof text, "%07d", ++number);
            // Later registrations on later days: the print orders by date before protocol.
            char date[9];
            std::snprintf(date, sizeof date, "202403%02d", 10 + number);
            rows.push_back({strdup(text), protocol, strdup(date), "20240305", "22", 100, 22, "", "", ""});
        }
        Add(rows);
        for (const Row& row : rows) {
            std::free(const_cast<char*>(row.number));
            std::free(const_cast<char*>(row.date));
        }
        QVObjMOVIVA print(Db(), nullptr, true);
        const std::vector<std::string> lines = Print(print, 0);
        const std::string text = Joined(lines);
        SCOPED_TRACE(text);
        // The warning follows the last registration's rows after an empty line; the error note
        // closes the print.
        const size_t at = text.find(std::string(c.warning) + "|");
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(text.find("|\n|\n" + std::string(c.warning)), std::string::npos);
        EXPECT_EQ(lines.back(), GetMessageText(25311));
        EXPECT_EQ(lines[lines.size() - 5], "\f");
        QVObjMOVIVA definitive(Db(), nullptr, true);
        EXPECT_EQ(Joined(Print(definitive, 1)).find(c.warning), std::string::npos);
    }
}

TEST_P(VatRegisterPrintTest, CheckPrintShowsTheRegistrationsAroundABreak) {
    Add({{"0000001", "0000010", "20240305", "20240305", "22", 100, 22, "", "", ""},
         {"0000002", "0000011", "20240305", "20240305", "22", 100, 22, "", "", ""},
         {"0000003", "0000013", "20240305", "20240305", "22", 100, 22, "", "", ""}});
    QVObjMOVIVA rows(Db(), nullptr, true);
    const std::vector<std::string> lines = Print(rows, 12, "V1", [](QVObjMOVIVA& r) {
        r.RegisterPrint().Protocol().SetReferences('F', "0000010", "0000008");
    });
    SCOPED_TRACE(Joined(lines));
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0].substr(0, 7), "0000011");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].substr(0, 7), "0000013");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "* * * * *   SALTO DI NUMERAZIONE PRIMA DEL PROTOCOLLO      13");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[9],
              "##########   SALTO DEL PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE 0000008 ##########");
    EXPECT_EQ(lines.back(), GetMessageText(25314));
}

TEST_P(VatRegisterPrintTest, ProgressiveTotalsPrintAheadAndAddUp) {
    Add({{"0000009", "0000009", "20240302", "20240302", "22", 40, 8, "", "", ""}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET STAMPAT_SN='S'"));
    Add({{"0000010", "0000010", "20240305", "20240305", "22", 100, 22, "", "", ""}});
    QVObjMOVIVA rows(Db(), nullptr, true);
    rows.BeginRegisterPrint("V1", Db());
    ASSERT_TRUE(rows.BrowseRange("20240301", "20240331", 100));
    do rows.AccumulateVatTotals();
    while (rows.Fetch());
    ASSERT_TRUE(rows.BrowseRange("20240301", "20240331", 0));
    rows.RegisterPrint().StartWithProgressiveTotals();
    const std::string text = Joined(Lines(rows, 1));
    EXPECT_EQ(text.substr(0, text.find("0000010")),
              "|\n" + std::string(GetMessageText(25316)) + "|\n" + GetMessageText(25313) +
                  "|\n                        40 22   Aliquota 22%                                                       8|\n|\n");
    EXPECT_NE(text.find("                       140 22   Aliquota 22%                                                      30|"),
              std::string::npos)
        << text;
}

TEST_P(VatRegisterPrintTest, ReceiptsRegisterBlanksItsNumbers) {
    Add({{"0000001", "0000010", "20240305", "20240301", "22", 1000, 220, "", "", "", "C1"}});
    QVObjMOVIVA rows(Db(), nullptr, true);
    const std::vector<std::string> lines = Print(rows, 1, "C1", [](QVObjMOVIVA& r) { r.RegisterPrint().receiptsRegister = true; });
    EXPECT_EQ(lines[0].substr(0, 43), "        05/03/2024 FV                      ");
}

TEST_P(VatRegisterPrintTest, ALegendLongerThanALineContinues) {
    AddTypes(12);
    AddFixture();
    QVObjMOVIVA rows(Db(), nullptr, true);
    const std::string text = Joined(Print(rows, 11));
    const size_t legend = text.find(GetMessageText(25304));
    ASSERT_NE(legend, std::string::npos);
    const size_t next = text.find('\n', legend) + 1;
    EXPECT_EQ(text.substr(next, 13), "         A5=T") << text;
}

// The marking after a definitive print: a row that another connection registers into the period
// while the print runs stays unprinted; a failed statement answers false.
TEST_P(VatRegisterPrintTest, MarkingLeavesRowsThePrintDidNotShow) {
    AddFixture();
    QVObjMOVIVA rows(Db(), nullptr, true);
    rows.BeginRegisterPrint("V1", Db());
    ASSERT_TRUE(rows.BrowseRange("20240301", "20240331", 0));
    std::unique_ptr<QVDbase> other = OpenConnection();
    ASSERT_TRUE(other);
    Add({{"0000004", "0000013", "20240308", "20240308", "22", 10, 2, "", "", ""}}, other.get());
    Lines(rows, 1);
    EXPECT_TRUE(rows.SetRegisterPrinted("20240301", "20240331", true));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA WHERE STAMPAT_SN='S'"), "4");
    EXPECT_EQ(QueryText("SELECT STAMPAT_SN FROM MOVIVA WHERE NUMERO='0000004'"), "N");
    EXPECT_EQ(QueryText("SELECT STAMPAT_SN FROM MOVIVA WHERE NUMERO='0000003'"), "N") << "temporary";
    EXPECT_TRUE(rows.SetRegisterPrinted("20240301", "20240331", false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA WHERE STAMPAT_SN='S'"), "0");
    QVObjMOVIVA again(Db(), nullptr, true);
    again.BeginRegisterPrint("V1", Db());
    ASSERT_TRUE(again.BrowseRange("20240301", "20240331", 0));
    Lines(again, 1);
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVIVA"));
    EXPECT_FALSE(again.SetRegisterPrinted("20240301", "20240331", true));
    Errors().clear();
}

TEST_P(VatRegisterPrintTest, UnprintedRowsBeforeThePeriod) {
    AddFixture();
    QVObjMOVIVA rows(Db(), nullptr, true);
    rows.BeginRegisterPrint("V1", Db());
    EXPECT_TRUE(rows.HasNoUnprintedRowsBefore("20240301"));
    EXPECT_FALSE(rows.HasNoUnprintedRowsBefore("20240306"));
    EXPECT_STREQ(rows.NUMERO, "0000001");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE PIACON"));
    EXPECT_FALSE(rows.HasNoUnprintedRowsBefore("20240301")) << "a failed selection";
    Errors().clear();
}

TEST_P(VatRegisterPrintTest, GraphicalDatasetOfTheRegister) {
    AddTypes(3);
    AddFixture();
    QVObjMOVIVA rows(Db(), nullptr, true);
    rows.BeginRegisterPrint("V1", Db());
    ASSERT_TRUE(rows.BrowseRange("20240301", "20240331", 0));
    PrintCapture capture;
    const std::string path = capture.DatasetFile(rows, 0);
    ASSERT_FALSE(path.empty());
    const ReportDatasetFile file = ReportDatasetFile::Read(path);
    ASSERT_TRUE(file.Error().empty()) << file.Error();
    EXPECT_EQ(file.ReportId(0), 700);
    ASSERT_EQ(file.Rows(0).size(), 2u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.NumeroProtocolloStampa"), "0000010");
    EXPECT_EQ(file.Value(0, "CALCOLATO.MeseCompetenzaStampa"), "03");
    EXPECT_EQ(file.Value(1, "CALCOLATO.MovimentoRitardoSiNo"), "v");
    EXPECT_EQ(file.Value(1, "CALCOLATO.MovimentoSospesoSiNo"), "*");
    EXPECT_EQ(file.Value(1, "CALCOLATO.EtichettaNDocReg"), "Numero Documento---");
    ASSERT_EQ(file.Rows(1).size(), 1u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.StringaLegenda", 1).substr(0, 7), "Legenda");
    EXPECT_EQ(file.Value(0, "CALCOLATO.TipoDocumentoIVA3", 1), "A2");
    EXPECT_EQ(file.Value(0, "CALCOLATO.DescrizioneTipoDocumentoIVA3", 1).substr(0, 6), "Tipo 2");
    ASSERT_EQ(file.Rows(2).size(), 5u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.CodiceRotturaRiepilogo", 2), "000000");
    EXPECT_EQ(file.Value(0, "CALCOLATO.CodiceIVARiepilogo", 2).substr(0, 2), "22");
    EXPECT_EQ(std::stod(file.Value(0, "CALCOLATO.ImponibileRiepilogo", 2)), 1500.0);
    EXPECT_EQ(file.Value(3, "CALCOLATO.CodiceRotturaRiepilogo", 2), "122023");
    EXPECT_EQ(file.Value(4, "CALCOLATO.CodiceRotturaRiepilogo", 2), "012025");
    std::remove(path.c_str());

    QVObjMOVIVA empty(Db(), nullptr, true);
    empty.BeginRegisterPrint("V1", Db());
    ASSERT_TRUE(empty.BrowseRange("20240301", "20240331", 0));
    const std::string declared = capture.DatasetFile(empty, 998);
    ASSERT_FALSE(declared.empty());
    const ReportDatasetFile definitive = ReportDatasetFile::Read(declared);
    EXPECT_EQ(definitive.ReportId(0), 699);
    EXPECT_EQ(definitive.Value(0, "CALCOLATO.NumeroProtocolloStampa"), "") << "declared, no registration written";
    std::remove(declared.c_str());
}

TEST_P(VatRegisterPrintTest, CheckPrintDatasetTakesThePrintedLines) {
    Add({{"0000001", "0000010", "20240305", "20240305", "22", 100, 22, "", "", ""},
         {"0000002", "0000012", "20240306", "20240306", "22", 100, 22, "", "", ""}});
    QVObjMOVIVA rows(Db(), nullptr, true);
    rows.BeginRegisterPrint("V1", Db());
    rows.RegisterPrint().Protocol().SetReferences('F', "0000010", "0000010");
    ASSERT_TRUE(rows.BrowseRange("20240301", "20240331", 0));
    PrintCapture capture;
    const std::string path = capture.DatasetFile(rows, 12);
    ASSERT_FALSE(path.empty());
    const ReportDatasetFile file = ReportDatasetFile::Read(path);
    ASSERT_TRUE(file.Error().empty()) << file.Error();
    EXPECT_EQ(file.ReportId(0), 702);
    ASSERT_EQ(file.Rows(0).size(), 3u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.NumeroProtocolloStampa"), "0000010");
    EXPECT_EQ(file.Value(0, "CALCOLATO.DataRegistrazioneStampa"), "05/03/2024");
    EXPECT_EQ(file.Value(1, "CALCOLATO.NumeroProtocolloStampa"), "0000012");
    EXPECT_EQ(file.Value(1, "CALCOLATO.TipoDocumentoIVAStampa"), "FV");
    EXPECT_EQ(file.Value(2, "CALCOLATO.StringaSaltoNumerazioneFuoriSequenza"),
              "##########   COLLISIONE PROTOCOLLO INIZIALE FATTURE ULTIMO N.PROT. PERIODO PRECEDENTE 0000010 ##########");
    std::remove(path.c_str());
}

// Amounts at the company's national decimals, or the euro columns at 2 decimals with euro entry.
TEST_P(VatRegisterPrintTest, AmountsTakeTheirDecimals) {
    Add({{"0000001", "0000010", "20240305", "20240305", "22", 1000.25, 220.11, "", "", ""}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET EIMPONIBIL=516.46, EIMPOSTA=103.29, ETOTFATTUR=619.75"));
    struct Case {
        int decimals;
        bool euro;
        const char* total;
        const char* row;
    } cases[] = {
        {0, false, "            1,220", "            1,000 22                 220"},
        {2, false, "         1,220.00", "         1,000.25 22              220.11"},
        {0, true, "           619.75", "           516.46 22              103.29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        NationalDecimals = c.decimals;
        QVObjMOVIVA rows(Db(), nullptr, true);
        const std::vector<std::string> lines = Print(rows, 1, "V1", [&](QVObjMOVIVA& r) { r.SetEuroEntry(c.euro); });
        EXPECT_EQ(lines[0].substr(94, 17), c.total);
        EXPECT_EQ(lines[1].substr(96), c.row);
    }
}

TELVO_DB_TEST_SUITE(VatRegisterPrintTest);
