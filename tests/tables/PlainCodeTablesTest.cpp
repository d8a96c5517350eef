// The plain code tables on both databases, one table of classes: indexes under the switch of each
// table's database, the pattern's selections (a typed quote stays a value), find, update and delete,
// the record text and the exact print line with its report; then the departures of each.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjCARTELLE.h"
#include "tables/QVObjGENAZION.h"
#include "tables/QVObjMOTESITI.h"
#include "tables/QVObjTABCONT.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTACLIA.h"
#include "tables/QVObjTCLASSIF.h"
#include "tables/QVObjUNIMISUR.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

struct PlainTable {
    const char* table;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> make;
    size_t codeWidth;
    size_t descriptionWidth;
    const char* title;
    bool* uniqueSwitch;
    int indexes;
    // The print line of the row (code "B2", description "Beta").
    std::string printLine;
    // The record text after the object id line; empty: the class writes none.
    std::string recordText;
    int reportId;  // 0: the class leaves its dataset to the print job
};

template <class Record>
std::function<std::unique_ptr<QVObject>(QVDbase*)> Make() {
    return [](QVDbase* db) { return std::make_unique<Record>(db); };
}

const PlainTable Tables[] = {
    {"UNIMISUR", Make<QVObjUNIMISUR>(), 3, 40, "Tabella Unita' di Misura", &UniqueCodeIndexes, 1,
     "  S   B2     " + Padded("Beta", 40), "", 51},
    {"TCLASSIF", Make<QVObjTCLASSIF>(), 3, 40, "Schemi di classificazione", &UniqueCodeIndexes, 2,
     "  S     B2   " + Padded("Beta", 40) + "         ", "B2 \n" + Padded("Beta", 40) + "\n\nS\n\n\n", 0},
    {"CARTELLE", Make<QVObjCARTELLE>(), 10, 40, "Cartelle", &UniqueIndexes, 2,
     "  S     " + Padded("B2", 10) + "  " + Padded("Beta", 40), Padded("B2", 10) + "\n" + Padded("Beta", 40) + "\nS\n\n\n", 0},
    {"GENAZION", Make<QVObjGENAZION>(), 3, 50, "Sorgenti Azioni Commerciali", &UniqueCodeIndexes, 2,
     "  S   B2     " + Padded("Beta", 50), "B2 \n" + Padded("Beta", 50) + "\nS\n\n\n", 1220},
    {"MOTESITI", Make<QVObjMOTESITI>(), 3, 70, "Motivazione Esiti", &UniqueCodeIndexes, 2,
     "  S   B2     " + Padded("Beta", 70), "B2 \n" + Padded("Beta", 70) + "\nS\n\n\n", 1210},
    {"TABPORTI", Make<QVObjTABPORTI>(), 3, 60, "Porti", &UniqueCodeIndexes, 2, "  S       B2     " + Padded("Beta", 60),
     "B2 \n" + Padded("Beta", 60) + "\nS\n\n\n\n\n", 0},
};
}  // namespace

class PlainCodeTablesTest : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
    bool Add(const char* table, const char* code, const char* description) {
        return Db()->ExecuteDirect(
            (std::string("INSERT INTO ") + table + " (CODICE, DESCRIZION, STATO) VALUES ('" + code + "', " +
             (description ? "'" + std::string(description) + "'" : std::string("NULL")) + ", 'S')")
                .c_str());
    }
    std::string IndexCount(std::string table) {
        std::string lower = table;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return QueryText(IsPostgres() ? "SELECT COUNT(*) FROM pg_indexes WHERE tablename='" + lower +
                                            "' AND schemaname=current_schema()"
                                      : "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='" + table + "'");
    }
};

TEST_P(PlainCodeTablesTest, PatternOnEveryTable) {
    Db()->EnableOrderBy(true);
    for (const PlainTable& t : Tables) {
        SCOPED_TRACE(t.table);
        UniqueIndexes = UniqueCodeIndexes = false;
        auto record = t.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        EXPECT_EQ(IndexCount(t.table), std::to_string(t.indexes));
        ASSERT_TRUE(Add(t.table, "C3", "Alfa"));
        ASSERT_TRUE(Add(t.table, "A1", "Gamma"));
        ASSERT_TRUE(Add(t.table, "B2", "O''Neil"));
        auto key = [&](const char* code) { return Padded(code, t.codeWidth); };
        EXPECT_EQ(Keys(*record, 1, record->BrowseFrom("B", 1)), (List{key("B2"), key("C3")}));
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("", 0)), (List{key("C3"), key("A1"), key("B2")}));
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("O'Neil", 0)), (List{key("B2")}));
        EXPECT_EQ(Keys(*record, 1, record->BrowseRange("A1", "B2", 1)), (List{key("A1"), key("B2")}));
        EXPECT_FALSE(record->BrowseFrom("", 2));
        EXPECT_EQ(record->GetKeyMask(2), nullptr);
        EXPECT_STREQ(record->GetBrowseTitle(), t.title);
        EXPECT_FALSE(record->FindByCode("A1' OR '1'='1"));
        ASSERT_TRUE(record->FindByCode("B2"));
        ASSERT_TRUE(SetFieldValue(record.get(), "DESCRIZION", "Beta"));
        ASSERT_TRUE(record->Update(false));
        ASSERT_TRUE(record->FindByCode("B2"));
        char buffer[300] = "kept";
        EXPECT_TRUE(record->FormatPrintLine(buffer, 2));
        EXPECT_STREQ(buffer, "kept");
        EXPECT_TRUE(record->FormatPrintLine(buffer, 1));
        EXPECT_EQ(std::string(buffer), t.printLine);
        std::string text = RecordText(*record);
        EXPECT_EQ(text, t.recordText.empty() ? "" : std::to_string(record->GetObjectId()) + "\n" + t.recordText);
        ASSERT_TRUE(record->FindByCode("A1"));
        ASSERT_TRUE(record->Delete(false));
        EXPECT_EQ(QueryText(std::string("SELECT COUNT(*) FROM ") + t.table), "2");
        // Unique under the switch of the table's database only.
        for (bool own : {true, false}) {
            UniqueIndexes = UniqueCodeIndexes = !own;
            *t.uniqueSwitch = own;
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("DELETE FROM ") + t.table + " WHERE DESCRIZION='Doppio'").c_str()));
            ASSERT_TRUE(record->RebuildIndexes());
            EXPECT_EQ(Add(t.table, "B2", "Doppio"), !own) << "own switch " << own;
            Errors().clear();
        }
        UniqueIndexes = false;
    }
}

TEST_P(PlainCodeTablesTest, ReportsOfTheTablesThatFillTheirOwn) {
    GraphicalReports = true;
    for (const PlainTable& t : Tables) {
        SCOPED_TRACE(t.table);
        auto record = t.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(Add(t.table, ("K" + std::to_string(i)).c_str(), "Voce"));
        ASSERT_TRUE(record->BrowseRange("", "ZZZ", 1));
        char buffer[300];
        int rows = 0;
        do {
            EXPECT_TRUE(record->FormatPrintLine(buffer, 0));
            ++rows;
        } while (record->Fetch());
        EXPECT_EQ(rows, 10);
        QVReportDataset* dataset = record->GetReportDataset();
        if (t.reportId == 0) {
            EXPECT_TRUE(dataset->IsAutomatic()) << "left to the print job";
            continue;
        }
        ReportDatasetFile file = ReportDatasetFile::Assemble(*dataset);
        ASSERT_EQ(file.Error(), "");
        EXPECT_EQ(file.ReportId(), t.reportId);
        ASSERT_EQ(file.Rows().size(), 10u);
        EXPECT_EQ(file.Value(9, std::string(t.table) + ".CODICE"), Padded("K9", 3).substr(0, 2));
    }
}

TEST_P(PlainCodeTablesTest, UnitsOfMeasureKeepTheAuditColumnsWhenCleared) {
    QVObjUNIMISUR units(Db());
    ASSERT_TRUE(units.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO UNIMISUR VALUES ('KG', 'Chilogrammi', 'KGM', 'S', 'MARIO', '20240115')"));
    ASSERT_TRUE(units.FindByCode("KG "));
    char line[200];
    ASSERT_TRUE(units.FormatBrowseLine(line, 0));
    EXPECT_EQ(std::string(line), "KG  " + Padded("Chilogrammi", 40));
    EXPECT_STREQ(line + 80, "KG ");
    std::strcpy(line, "kept");
    EXPECT_FALSE(units.FormatBrowseLine(line, 2));
    EXPECT_STREQ(line, "kept");
    ASSERT_TRUE(units.FormatPrintLine(line, 0));
    EXPECT_EQ(std::strlen(line), 53u);
    units.ClearRecord();
    EXPECT_STREQ(units.CODICE, "");
    EXPECT_STREQ(units.KORMAASSO, "");
    EXPECT_STREQ(units.STATO, "S");
    EXPECT_STREQ(units.UTENTE, "MARIO   ");
    EXPECT_STREQ(units.ULT_AGG, "20240115");
    EXPECT_TRUE(ReadText(units, "garbage\n"));
    EXPECT_STREQ(units.CODICE, "") << "the record text reads nothing";
    EXPECT_EQ(std::string(units.GetKeyMask(0)), std::string(30, 'X'));
    EXPECT_EQ(units.GetKeyCaption(-1), nullptr);
}

TEST_P(PlainCodeTablesTest, SchemesWithoutDescriptionAreListed) {
    Db()->EnableOrderBy(true);
    QVObjTCLASSIF schemes(Db());
    ASSERT_TRUE(schemes.CreateTable(0));
    ASSERT_TRUE(Add("TCLASSIF", "A1", "Zeta"));
    ASSERT_TRUE(Add("TCLASSIF", "N1", nullptr));
    ASSERT_TRUE(Add("TCLASSIF", "B2", "Beta"));
    List rows = Keys(schemes, 0, schemes.BrowseFrom("Y", 0));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (List{"A1 ", "N1 "}));
    Db()->SetSearchMode(3);
    rows = Keys(schemes, 0, schemes.BrowseFrom("et", 0));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (List{"A1 ", "B2 ", "N1 "}));
}

TEST_P(PlainCodeTablesTest, LongOutcomeReasonPrintsWhole) {
    QVObjMOTESITI reasons(Db());
    ASSERT_TRUE(reasons.CreateTable(0));
    std::string seventy(70, 'r');
    ASSERT_TRUE(Add("MOTESITI", "R1", seventy.c_str()));
    ASSERT_TRUE(reasons.FindByCode("R1"));
    char line[300];
    ASSERT_TRUE(reasons.FormatBrowseLine(line, 0));
    EXPECT_EQ(std::string(line), "R1  " + seventy);
    ASSERT_TRUE(reasons.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  S   R1     " + seventy);
}

TEST_P(PlainCodeTablesTest, ImageClassificationsByKind) {
    QVObjTACLIA all(Db(), "");
    ASSERT_TRUE(all.CreateTable(0));
    EXPECT_STREQ(all.TIPOTAB, "0");
    for (const char* row : {"('AB', 'Zeta', '1', 'S')", "('AB', 'Alfa', '2', 'S')", "('CD', 'Beta', '1', 'S')", "('EF', 'Gamma', '7', 'S')"})
        ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO TACLIA (CODICE, DESCRIZION, TIPOTAB, STATO) VALUES ") + row).c_str()));
    Db()->EnableOrderBy(false);
    EXPECT_EQ(Keys(all, 0, all.BrowseFrom("", 0)), (List{"CD ", "AB ", "AB ", "EF "})) << "by kind first, always";
    EXPECT_EQ(Keys(all, 1, all.BrowseRange("AB", "CD", 1)), (List{"AB ", "CD ", "AB "}));
    EXPECT_FALSE(all.FindByCode("AB")) << "a code alone names no row";
    QVObjTACLIA one(Db(), "1");
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(one, 1, one.BrowseFrom("A", 1)), (List{"AB ", "CD "}));
    Db()->SetSearchMode(3);
    EXPECT_EQ(Keys(one, 0, one.BrowseFrom("a", 0)), (List{"CD ", "AB "})) << "the kind kept under the search";
    EXPECT_EQ(Keys(one, 0, one.BrowseRange("A", "Zz", 0)), (List{"CD ", "AB "}));
    ASSERT_TRUE(one.FindByCode("AB"));
    EXPECT_EQ(std::string(one.DESCRIZION).substr(0, 4), "Zeta");
    one.ClearRecord();
    EXPECT_STREQ(one.TIPOTAB, "1") << "the kind stays";

    GraphicalReports = true;
    all.SetTypeNames({"Zero", "Fatture e documenti di vendita", "Due", "Tre", "Quattro", "Cinque"});
    ASSERT_TRUE(all.BrowseRange("", "ZZ", 1));
    List lines;
    char line[200];
    do {
        ASSERT_TRUE(all.FormatPrintLine(line, 0));
        lines.push_back(line);
    } while (all.Fetch());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  Fatture e documenti     S     AB   " + Padded("Zeta", 25));
    EXPECT_EQ(lines[3].substr(0, 22), "  " + Padded("Tipo sconosciuto", 20)) << "a kind without a name";
    ReportDatasetFile file = ReportDatasetFile::Assemble(*all.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 730);
    EXPECT_EQ(file.Value(1, "CALCOLATO.TipoTabellaClassificazione"), "Fatture e documenti");
    EXPECT_EQ(file.Value(2, "CALCOLATO.TipoTabellaClassificazione"), "                 Due");

    QVObjTACLIA unnamed(Db(), "2");
    ASSERT_TRUE(unnamed.FindByCode("AB"));
    ASSERT_TRUE(unnamed.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line).substr(0, 22), "  " + Padded("Tipo sconosciuto", 20)) << "a kind whose name was not given";
}

TEST_P(PlainCodeTablesTest, PostingAccountsByTypeAndGoodsGroup) {
    Db()->EnableOrderBy(true);
    QVObjTABCONT accounts(Db());
    ASSERT_TRUE(accounts.CreateTable(0));
    for (const char* row : {"('V01', '001002003', 'R1', 'C1')", "('V01', '001002   ', 'R2', 'C2')",
                            "('V01', '001   003', 'R3', 'C3')", "('A01', '001002003', 'R4', 'C4')"})
        ASSERT_TRUE(Db()->ExecuteDirect(
            (std::string("INSERT INTO TABCONT (TIPOCONTP, GRUPPMERC, SOTRICAV, SOTCOSTO, STATO) VALUES ") +
             std::string(row).insert(std::string(row).size() - 1, ", 'S'"))
                .c_str()));
    accounts.SetLookupGroup("001002003");
    ASSERT_TRUE(accounts.FindByCode("V01"));
    EXPECT_EQ(std::string(accounts.SOTRICAV).substr(0, 2), "R1") << "the group's row, not another of the type";
    accounts.SetLookupGroup("001' OR '1'='1");
    EXPECT_FALSE(accounts.FindByCode("V01"));
    EXPECT_EQ(accounts.GetKeyCount(), 0);
    char line[200] = "kept";
    EXPECT_FALSE(accounts.FormatBrowseLine(line, 0));
    ASSERT_TRUE(accounts.BrowseRange("V01", "V01", 0));
    List lines;
    do {
        ASSERT_TRUE(accounts.FormatPrintLine(line, 0));
        lines.push_back(line);
    } while (accounts.Fetch());
    auto expected = [](const char* group, const char* revenue, const char* cost) {
        return std::string(" S       V01           ") + std::string(12 - std::strlen(group), ' ') + group + "       " +
               Padded(revenue, 10) + "         " + Padded(cost, 10);
    };
    EXPECT_EQ(lines, (List{expected("001", "R3", "C3"), expected("001.002", "R2", "C2"), expected("001.002.003", "R1", "C1")}))
        << "a blank middle part hides the last";
    accounts.SetLookupGroup("001   003");
    ASSERT_TRUE(accounts.FindByCode("V01"));
    EXPECT_EQ(RecordText(accounts), "10117\nV01\n001   003\n" + Padded("R3", 10) + "\n" + Padded("C3", 10) + "\nS\n\n\n");
    accounts.ClearRecord();
    accounts.SetLookupGroup("");
    EXPECT_FALSE(accounts.FindByCode("V01"));
}

TELVO_DB_TEST_SUITE(PlainCodeTablesTest);
