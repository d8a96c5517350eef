#include "accounting/QVObjCEECLABI.h"
#include "accounting/QVObjTABCEE.h"
#include "support/RecordTest.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

class SchemeRecordsTest : public RecordTest {
protected:
    void AddRow(QVObjTABCEE& rows, const char* s, const char* l, const char* r, const char* a, const char* m,
                const char* kind, const char* sequence, const char* d1, const char* d2 = "", const char* d3 = "",
                const char* d4 = "") {
        rows.ClearRecord();
        std::snprintf(rows.CODCLASSIF, sizeof rows.CODCLASSIF, "CEE");
        std::snprintf(rows.TIPOCONTO, sizeof rows.TIPOCONTO, "%s", s);
        std::snprintf(rows.LETALFABET, sizeof rows.LETALFABET, "%s", l);
        std::snprintf(rows.NUMROMANO, sizeof rows.NUMROMANO, "%s", r);
        std::snprintf(rows.NUMARABO, sizeof rows.NUMARABO, "%s", a);
        std::snprintf(rows.LETTERAMIN, sizeof rows.LETTERAMIN, "%s", m);
        std::snprintf(rows.TIPORIGA, sizeof rows.TIPORIGA, "%s", kind);
        std::snprintf(rows.PROGSTAMPA, sizeof rows.PROGSTAMPA, "%s", sequence);
        std::snprintf(rows.DESCRIZIO1, sizeof rows.DESCRIZIO1, "%s", d1);
        std::snprintf(rows.DESCRIZIO2, sizeof rows.DESCRIZIO2, "%s", d2);
        std::snprintf(rows.DESCRIZIO3, sizeof rows.DESCRIZIO3, "%s", d3);
        std::snprintf(rows.DESCRIZIO4, sizeof rows.DESCRIZIO4, "%s", d4);
        ASSERT_TRUE(rows.Append(false));
    }

    void Fill(QVObjTABCEE& rows) {
        ASSERT_TRUE(rows.CreateTable(0));
        AddRow(rows, "E", "", "", "", "", "N", "00010", "Attivo");
        AddRow(rows, "E", "C", "", "", "", "N", "00020", "Circolante", "linea due", "", "linea quattro");
        AddRow(rows, "E", "C", "II", "", "", "N", "00030", "Crediti");
        AddRow(rows, "E", "C", "", "", "", "T", "00040", "Totale circolante");
        AddRow(rows, "P", "A", "", "", "", "N", "00050", "Patrimonio");
    }

    static std::vector<std::string> Sequences(QVObjTABCEE& rows, bool selected) {
        std::vector<std::string> list;
        if (!selected || rows.IsEOF()) return list;
        do list.push_back(rows.PROGSTAMPA);
        while (rows.Fetch());
        // Where the rows with NULL parts come depends on the DBMS.
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_P(SchemeRecordsTest, RowLookupsTestBlankPartsForNull) {
    QVObjTABCEE rows(Db(), Db(), false, "9999", false);
    Fill(rows);
    rows.SetClassification("CEE", "");
    EXPECT_FALSE(rows.SelectRow("", "", "", "", ""));
    ASSERT_TRUE(rows.SelectRow("E", "C", "", "", ""));
    EXPECT_STREQ(rows.PROGSTAMPA, "00020");
    EXPECT_NE(std::string(rows.GetUniqueIdentifier()).find("LETALFABET='C '"), std::string::npos);
    EXPECT_NE(std::string(rows.GetUniqueIdentifier()).find("NUMROMANO IS NULL"), std::string::npos);
    ASSERT_TRUE(rows.SelectTotalRow("E", "C", "", "", ""));
    EXPECT_STREQ(rows.PROGSTAMPA, "00040");
    EXPECT_FALSE(rows.SelectRow("E", "C", "IV", "", ""));
    ASSERT_TRUE(rows.FindByCode("00030"));
    EXPECT_STREQ(rows.NUMROMANO, "II  ");
    // A quote in a value is a value.
    EXPECT_FALSE(rows.SelectRow("E'", "C", "", "", ""));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(SchemeRecordsTest, BrowseFromByDepthAndRanges) {
    Db()->EnableOrderBy(true);
    QVObjTABCEE rows(Db(), Db(), false, "9999", false);
    Fill(rows);
    rows.SetClassification("CEE", "");
    EXPECT_EQ(Sequences(rows, rows.BrowseFrom("E .C .    .  . ", 0)), (std::vector<std::string>{"00020", "00030", "00050"}));
    EXPECT_EQ(Sequences(rows, rows.BrowseFrom("  .C .    .  . ", 0)),
              (std::vector<std::string>{"00010", "00020", "00030", "00050"}));
    EXPECT_EQ(Sequences(rows, rows.BrowseRange("00020", "00040", 1)), (std::vector<std::string>{"00020", "00030", "00040"}));
    EXPECT_EQ(Sequences(rows, rows.BrowseRange("", "", 6)), (std::vector<std::string>{"00040"}));
    EXPECT_FALSE(rows.BrowseRange("", "", 4));
    EXPECT_FALSE(rows.BrowseRange("", "", 8));
    char line[200] = {};
    ASSERT_TRUE(rows.FindByCode("00030"));
    ASSERT_TRUE(rows.FormatBrowseLine(line, 0));
    EXPECT_EQ(std::string(line), "E  C  II          Crediti" + std::string(43, ' '));
    EXPECT_STREQ(line + 80, "00030");
    QVObjTABCEE totals(Db(), Db(), true, "9999", false);
    EXPECT_EQ(totals.GetKeyCount(), 0);
    EXPECT_FALSE(totals.SelectRow("E", "", "", "", ""));
}

TEST_P(SchemeRecordsTest, RowListPrintsTheFurtherDescriptionLines) {
    QVObjTABCEE rows(Db(), Db(), false, "9999", false);
    Fill(rows);
    rows.SetClassification("CEE", "");
    ASSERT_TRUE(rows.FindByCode("00020"));
    std::vector<std::string> lines;
    char line[400];
    bool last = false;
    while (!last) {
        last = rows.FormatPrintLine(line, 0);
        lines.push_back(line);
        ASSERT_LT(lines.size(), 10u);
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].substr(0, 27), "Normale E C" + std::string(13, ' ') + "Cir");
    EXPECT_EQ(lines[1], std::string(24, ' ') + "linea due" + std::string(41, ' '));
    EXPECT_EQ(lines[2], std::string(74, ' '));
    EXPECT_EQ(lines[3].substr(24, 13), "linea quattro");
    EXPECT_EQ(lines[4], "");
}

TEST_P(SchemeRecordsTest, LinksBySchemeRowAndTheirDeletion) {
    UniqueIndexes = true;
    QVObjCEECLABI links(Db(), nullptr, false);
    ASSERT_TRUE(links.CreateTable(0));
    ASSERT_TRUE(links.RebuildIndexes());
    struct L { const char *item, *s, *l; };
    for (const L& l : {L{"I2", "E", "C"}, L{"I1", "E", "C"}, L{"I3", "", ""}}) {
        links.ClearRecord();
        std::snprintf(links.CODCLASSIF, sizeof links.CODCLASSIF, "CEE");
        std::snprintf(links.CODCLABI, sizeof links.CODCLABI, "%s", l.item);
        std::snprintf(links.TIPOCONTO, sizeof links.TIPOCONTO, "%s", l.s);
        std::snprintf(links.LETALFABET, sizeof links.LETALFABET, "%s", l.l);
        ASSERT_TRUE(links.Append(false));
    }
    links.SetClassification("CEE");
    EXPECT_FALSE(links.BrowseRange("", "", 0));
    ASSERT_TRUE(links.BrowseRange("", "", 1));
    EXPECT_FALSE(links.IsEOF());
    ASSERT_TRUE(links.SelectByRow("E", "C", "", "", ""));
    EXPECT_FALSE(links.SelectByRow("", "", "", "", ""));
    ASSERT_TRUE(links.FindByCode("I3"));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // The unique index refuses a second link of the same item in the scheme.
    links.ClearRecord();
    std::snprintf(links.CODCLASSIF, sizeof links.CODCLASSIF, "CEE");
    std::snprintf(links.CODCLABI, sizeof links.CODCLABI, "I1");
    EXPECT_FALSE(links.Append(false));
    Errors().clear();
    ASSERT_TRUE(links.DeleteRowLinks("  .  .    .  . "));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CEECLABI"), "2");
    ASSERT_TRUE(links.DeleteRowLinks("E .C .    .  . "));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CEECLABI"), "0");
}

TELVO_DB_TEST_SUITE(SchemeRecordsTest);
