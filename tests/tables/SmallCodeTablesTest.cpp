// The small code tables of the commercial, VAT and ledger side on both databases, one table of
// classes: indexes under the switch of each table's database, the browses on both keys, the exact
// print line and record text of a row; then the payee types' two-line print and their record text.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjSCONCLIE.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjSPMASTRI.h"
#include "tables/QVObjTABMANS.h"
#include "tables/QVObjTATRIB.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTIDOIVA.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTPAS770.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

struct SmallTable {
    const char* table;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> make;
    const char* codeColumn;
    const char* descriptionColumn;
    size_t codeWidth;
    const char* title;
    bool* uniqueSwitch;
    // Key 1 ordered whatever the ORDER BY switch says.
    bool alwaysOrdered;
    // The print line of the row (code "B", description "Beta", STATO "S", the other columns NULL).
    std::string printLine;
    // The record text after the object id line.
    std::string recordText;
    // Another print kind empties the line (else it leaves it).
    bool otherKindEmpties = false;
};

template <class Record>
std::function<std::unique_ptr<QVObject>(QVDbase*)> Make() {
    return [](QVDbase* db) { return std::make_unique<Record>(db); };
}

const SmallTable Tables[] = {
    {"TABMANS", Make<QVObjTABMANS>(), "CODICE", "DESCRIZION", 3, "Tabella Mansioni", &UniqueCodeIndexes, false,
     "  S     B     " + Padded("Beta", 30), "B  \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"SCONCLIE", Make<QVObjSCONCLIE>(), "CODICE", "DESCRIZION", 3, "Tabella Sconti Clienti", &UniqueIndexes, true,
     "  S     B    " + Padded("Beta", 30), "B  \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"PERIOFA", Make<QVObjPERIOFA>(), "CODICE", "DESCRIZION", 1, "Tabella Periodicit\xE0 di Fatturazione", &UniqueCodeIndexes,
     false, "  S      B    " + Padded("Beta", 25), "B\n" + Padded("Beta", 25) + "\nS\n\n\n"},
    {"TAZOCO", Make<QVObjTAZOCO>(), "CODICE", "DESCRIZION", 2, "Tabella Zone Commerciali", &UniqueCodeIndexes, false,
     "  S     B   " + Padded("Beta", 30), "B \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"TIPCONTR", Make<QVObjTIPCONTR>(), "CODICE", "DESCRIZION", 3, "Tabella Tipi Contratto", &UniqueIndexes, false,
     "  S     B    " + Padded("Beta", 30), "B  \n" + Padded("Beta", 30) + "\nS\n\n\n"},
    {"TIDOIVA", Make<QVObjTIDOIVA>(), "CODICE", "DESCRIZ", 2, "Tabella Tipi Documento IVA", &UniqueCodeIndexes, false,
     "  S     B     " + Padded("Beta", 15) + std::string(37, ' '),
     "B \n" + Padded("Beta", 15) + "\n\n\n\n\nS\n\n\n"},
    {"SPMASTRI", Make<QVObjSPMASTRI>(), "CODICE", "DESCRIZION", 3, "Tabella Mastri", &UniqueIndexes, false,
     "  S     B    " + Padded("Beta", 40) + "  " + Padded("Non definito", 20),
     "B  \n" + Padded("Beta", 40) + "\n\nS\n\n\n"},
    {"TATRIB", Make<QVObjTATRIB>(), "CODTRIB", "DESCRTRIB", 4, "Tabella Codici Tributo", &UniqueIndexes, false,
     Padded("  S  B     " + Padded("Beta", 50) + " " + std::string(10, ' ') + " " + std::string(10, ' ') + " " +
                std::string(30, ' '),
            132),
     "B   \n" + Padded("Beta", 50) + "\n\n\n\nS\n\n\n", true},
    {"SEDIINPS", Make<QVObjSEDIINPS>(), "CODICE", "DESCRIZION", 5, "Tabella Sedi INPS", &UniqueCodeIndexes, false,
     "  S   B      " + Padded("Beta", 50), "B    \n" + Padded("Beta", 50) + "\nS\n\n\n"},
};
}  // namespace

class SmallCodeTablesTest : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
    bool Add(const SmallTable& t, const char* code, const char* description) {
        return Db()->ExecuteDirect((std::string("INSERT INTO ") + t.table + " (" + t.codeColumn + ", " + t.descriptionColumn +
                                    ", STATO) VALUES ('" + code + "', '" + description + "', 'S')")
                                       .c_str());
    }
};

TEST_P(SmallCodeTablesTest, PatternOnEveryTable) {
    for (const SmallTable& t : Tables) {
        SCOPED_TRACE(t.table);
        Db()->EnableOrderBy(true);
        UniqueIndexes = UniqueCodeIndexes = false;
        auto record = t.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        EXPECT_EQ(IndexCount(t.table), "2");
        ASSERT_TRUE(Add(t, "C", "Alfa"));
        ASSERT_TRUE(Add(t, "A", "Gamma"));
        ASSERT_TRUE(Add(t, "B", "O''Neil"));
        auto key = [&](const char* code) { return Padded(code, t.codeWidth); };
        EXPECT_EQ(Keys(*record, 1, record->BrowseFrom("B", 1)), (List{key("B"), key("C")}));
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("", 0)), (List{key("C"), key("A"), key("B")}));
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("O'Neil", 0)), (List{key("B")}));
        EXPECT_EQ(Keys(*record, 1, record->BrowseRange("A", "B", 1)), (List{key("A"), key("B")}));
        if (t.alwaysOrdered) {
            Db()->EnableOrderBy(false);
            EXPECT_EQ(Keys(*record, 1, record->BrowseFrom("", 1)), (List{key("A"), key("B"), key("C")}));
            EXPECT_EQ(Keys(*record, 0, record->BrowseRange("", "Z", 0)), (List{key("C"), key("A"), key("B")}));
        }
        EXPECT_FALSE(record->BrowseFrom("", 2));
        EXPECT_STREQ(record->GetBrowseTitle(), t.title);
        ASSERT_TRUE(record->FindByCode("B"));
        ASSERT_TRUE(SetFieldValue(record.get(), t.descriptionColumn, "Beta"));
        ASSERT_TRUE(record->Update(false));
        ASSERT_TRUE(record->FindByCode("B"));
        char buffer[300] = "kept";
        EXPECT_TRUE(record->FormatPrintLine(buffer, 2));
        EXPECT_STREQ(buffer, t.otherKindEmpties ? "" : "kept");
        EXPECT_TRUE(record->FormatPrintLine(buffer, 1));
        EXPECT_EQ(std::string(buffer), t.printLine);
        EXPECT_EQ(RecordText(*record), std::to_string(record->GetObjectId()) + "\n" + t.recordText);
        ASSERT_TRUE(record->FindByCode("A"));
        ASSERT_TRUE(record->Delete(false));
        EXPECT_EQ(QueryText(std::string("SELECT COUNT(*) FROM ") + t.table), "2");
        // Unique under the switch of the table's database only.
        for (bool own : {true, false}) {
            UniqueIndexes = UniqueCodeIndexes = !own;
            *t.uniqueSwitch = own;
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("DELETE FROM ") + t.table + " WHERE STATO='D'").c_str()));
            ASSERT_TRUE(record->RebuildIndexes());
            EXPECT_EQ(Db()->ExecuteDirect((std::string("INSERT INTO ") + t.table + " (" + t.codeColumn + ", STATO) VALUES ('B', 'D')").c_str()),
                      !own)
                << "own switch " << own;
            Errors().clear();
        }
        UniqueIndexes = false;
    }
}

TEST_P(SmallCodeTablesTest, LedgerMastersFillTheirReportWithTheTypeInWords) {
    GraphicalReports = true;
    QVObjSPMASTRI masters(Db());
    ASSERT_TRUE(masters.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('001', 'Attivo', 'A', 'S')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('002', 'Ordine', 'O', 'S')"));
    Db()->EnableOrderBy(true);
    std::vector<std::string> lines;
    char buffer[300];
    for (bool more = masters.BrowseFrom("", 1); more; more = masters.Fetch()) {
        EXPECT_TRUE(masters.FormatPrintLine(buffer, 0));
        lines.emplace_back(buffer);
    }
    EXPECT_EQ(lines, (List{"  S     001  " + Padded("Attivo", 40) + "  " + Padded("Attivit\xE0", 20),
                           "  S     002  " + Padded("Ordine", 40) + "  " + Padded("Conti d'ordine", 20)}));
    ReportDatasetFile file = ReportDatasetFile::Assemble(*masters.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 743);
    ASSERT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(1, "CALCOLATO.TipoCostiRicaviOrdine"), "Conti d'ordine");
}

TEST_P(SmallCodeTablesTest, PayeeTypesPrintTwoLinesAndCarryEveryColumnInTheirRecordText) {
    QVObjTPAS770 types(Db());
    ASSERT_TRUE(types.CreateTable(0));
    char buffer[300];
    EXPECT_FALSE(types.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Padded("  S          " + std::string(20, ' ') + "  100.00      100.00      100.00      "
                                                                                  "100.00      100.00      100.00",
                                          132));
    EXPECT_TRUE(types.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer),
              Padded("    0.00        0.00        0.00        0.00        0.00        0.00", 132));

    // Two records in one stream read back field by field.
    QVObjTPAS770 first(Db());
    std::snprintf(first.CODICE, sizeof first.CODICE, "P");
    std::snprintf(first.DESCRIZION, sizeof first.DESCRIZION, "Professionisti");
    first.PERC_IRPEF = 12.345;
    first.IMP_INPSS = 66.6667;
    std::snprintf(first.SOTTINPSD, sizeof first.SOTTINPSD, "0500010001");
    std::snprintf(first.CODQUADRO, sizeof first.CODQUADRO, "SC");
    std::snprintf(first.ST_770, sizeof first.ST_770, "S");
    std::snprintf(first.CODTRIB, sizeof first.CODTRIB, "1040");
    std::snprintf(first.UTENTE, sizeof first.UTENTE, "ROSSI");
    QVObjTPAS770 second(Db());
    std::snprintf(second.CODICE, sizeof second.CODICE, "A");
    std::snprintf(second.DESCRIZION, sizeof second.DESCRIZION, "Agenti");
    second.PERC_ENASD = 8.5;
    std::snprintf(second.CODTRIB, sizeof second.CODTRIB, "1038");
    std::snprintf(second.ULT_AGG, sizeof second.ULT_AGG, "20240131");
    std::string text = RecordText(first) + RecordText(second);
    EXPECT_NE(text.find("\n12.345000\n"), std::string::npos) << "rates are written whole";

    FILE* stream = std::tmpfile();
    std::fputs(text.c_str(), stream);
    std::rewind(stream);
    QVObjTPAS770 readBack(Db());
    ASSERT_TRUE(readBack.ReadRecord(stream));
    EXPECT_STREQ(readBack.DESCRIZION, "Professionisti");
    EXPECT_DOUBLE_EQ(readBack.PERC_IRPEF, 12.345);
    EXPECT_DOUBLE_EQ(readBack.IMP_INPSS, 66.6667);
    EXPECT_DOUBLE_EQ(readBack.IMP_IRPEF, 100);
    EXPECT_STREQ(readBack.SOTTINPSD, "0500010001");
    EXPECT_STREQ(readBack.CODQUADRO, "SC");
    EXPECT_STREQ(readBack.ST_770, "S");
    EXPECT_STREQ(readBack.CODTRIB, "1040");
    EXPECT_STREQ(readBack.STATO, "S");
    EXPECT_STREQ(readBack.UTENTE, "ROSSI");
    ASSERT_TRUE(readBack.ReadRecord(stream));
    EXPECT_STREQ(readBack.CODICE, "A");
    EXPECT_STREQ(readBack.DESCRIZION, "Agenti");
    EXPECT_DOUBLE_EQ(readBack.PERC_ENASD, 8.5);
    EXPECT_STREQ(readBack.CODTRIB, "1038");
    EXPECT_STREQ(readBack.ULT_AGG, "20240131");
    std::fclose(stream);

    readBack.PERC_CAP = 12.5;
    EXPECT_FALSE(readBack.FormatPrintLine(buffer, 1));
    EXPECT_TRUE(readBack.FormatPrintLine(buffer, 1));
    EXPECT_EQ(std::string(buffer, 68), "    0.00        8.50        0.00        0.00        0.00       12.50");
}

TELVO_DB_TEST_SUITE(SmallCodeTablesTest);
