// The graphical document layout table on both databases: the effect kinds and their texts, the
// lookup of a field, the two browse orders, the index rebuild and the deletion of one layout, with
// keys that carry quotes.
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "print/QVObjDISDOCGR.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class DocumentLayoutTableTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjDISDOCGR table(Db());
        ASSERT_TRUE(table.CreateTable(0));
    }

    bool Add(const char* kind, const char* number, const char* section, const char* field, const char* description) {
        QVObjDISDOCGR row(Db());
        std::snprintf(row.TIPOEFFETT, sizeof row.TIPOEFFETT, "%s", kind);
        std::snprintf(row.NUMERO, sizeof row.NUMERO, "%s", number);
        std::snprintf(row.FORMATO, sizeof row.FORMATO, "%s", section);
        std::snprintf(row.COD_CAMPO, sizeof row.COD_CAMPO, "%s", field);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.RIGA, sizeof row.RIGA, "%s", "1");
        std::snprintf(row.COLONNA, sizeof row.COLONNA, "%s", "1");
        std::snprintf(row.TIPO, sizeof row.TIPO, "C");
        row.LUNGHEZZA = 12;
        return row.Append(false);
    }

    void AddLayout() {
        // Invoice layout 01, in no particular order; other layouts beside it.
        ASSERT_TRUE(Add("F", "01", "C", "20", "Quantita"));
        ASSERT_TRUE(Add("F", "01", "T", "3", "Cliente"));
        ASSERT_TRUE(Add("F", "01", "P", "5", "Totale"));
        ASSERT_TRUE(Add("F", "01", "T", "10", "Numero"));
        ASSERT_TRUE(Add("F", "01", "C", "100", "Articolo"));
        ASSERT_TRUE(Add("F", "01", "T", "2", "Data"));
        ASSERT_TRUE(Add("F", "02", "T", "1", "Altro numero"));
        ASSERT_TRUE(Add("B", "01", "T", "1", "Altro tipo"));
    }

    static std::string Trimmed(const char* text) {
        std::string value(text);
        while (!value.empty() && value.back() == ' ') value.pop_back();
        return value;
    }

    static std::vector<std::string> Rows(QVObjDISDOCGR& table, bool selected) {
        std::vector<std::string> rows;
        if (!selected) return rows;
        do {
            rows.push_back(std::string(table.FORMATO, 1) + Trimmed(table.COD_CAMPO));
        } while (table.Fetch());
        return rows;
    }
};

TEST_P(DocumentLayoutTableTest, EffectKindsTakeTheTextOfTheirMessage) {
    struct Case {
        const char* text;
        char kind;
        int message;
    } cases[] = {{"F", 'F', 6703}, {"Fattura", 'F', 6703}, {"C", 'C', 6700}, {"S", 'S', 6713},
                 {"X", '\0', 0},   {"", '\0', 0},          {"   ", '\0', 0}, {nullptr, '\0', 0}};
    QVObjDISDOCGR table(Db());
    for (const Case& c : cases) {
        table.SetEffectKind("F");
        table.SetEffectKind(c.text);
        EXPECT_EQ(table.GetEffectKind(), c.kind) << (c.text ? c.text : "null");
        std::string expected = c.message ? std::string(GetMessageText(c.message)).substr(0, 31) : std::string();
        EXPECT_EQ(table.GetKindDescription(), expected) << (c.text ? c.text : "null");
    }
    EXPECT_STREQ(table.GetKindDescription(), "");
    table.SetEffectKind("F");
    EXPECT_STREQ(table.GetKindDescription(), "Fattura");
    for (char kind : std::string("CBGFRPMNOATVUS")) EXPECT_NE(QVObjDISDOCGR::KindMessage(kind), 0) << kind;
}

TEST_P(DocumentLayoutTableTest, BrowsesTheLayoutBySectionAndFieldText) {
    AddLayout();
    QVObjDISDOCGR table(Db());
    table.SetEffectKind("F");
    table.SetLayoutNumber("01");
    using List = std::vector<std::string>;
    EXPECT_EQ(Rows(table, table.BrowseRange("", "", 0)), (List{"T10", "T2", "T3", "P5", "C100", "C20"}));
    EXPECT_EQ(Rows(table, table.BrowseRange("C", "ignored", 1)), (List{"C100", "C20"}));
    EXPECT_EQ(Rows(table, table.BrowseRange("P", "", 1)), (List{"P5"}));

    // Any other kind runs nothing: the statement buffer keeps the last statement.
    const std::string before = SqlStatementBuffer;
    EXPECT_FALSE(table.BrowseRange("C", "", 2));
    EXPECT_EQ(std::string(SqlStatementBuffer), before);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentLayoutTableTest, FindsAFieldOfTheSelectedSection) {
    AddLayout();
    QVObjDISDOCGR table(Db());
    table.SetEffectKind("F");
    table.SetLayoutNumber("01");
    table.SetSection("T");
    ASSERT_TRUE(table.FindByCode("2"));
    EXPECT_EQ(Trimmed(table.DESCRIZION), "Data");
    EXPECT_NE(std::string(table.GetUniqueIdentifier()).find("COD_CAMPO='2'"), std::string::npos);
    ASSERT_TRUE(table.FindByCode("  ")) << "a blank field number finds the section's rows";
    EXPECT_EQ(Rows(table, true).size(), 3u);
    EXPECT_FALSE(table.FindByCode("5")) << "a field of another section";
    EXPECT_FALSE(table.FindByCode("2' OR '1'='1"));
    table.SetSection("P");
    EXPECT_TRUE(table.FindByCode("5"));
    EXPECT_EQ(Trimmed(table.DESCRIZION), "Totale");
}

TEST_P(DocumentLayoutTableTest, DeletesOneLayoutWhateverItsKeysHold) {
    AddLayout();
    ASSERT_TRUE(Add("F", "'1", "T", "1", "Apice"));
    ASSERT_TRUE(Add("F", "'1", "C", "1", "Apice"));
    QVObjDISDOCGR table(Db());
    table.SetEffectKind("F");
    table.SetLayoutNumber("'1");
    ASSERT_TRUE(table.DeleteLayout());
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM DISDOCGR WHERE NUMERO='''1'"), 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM DISDOCGR"), 8);

    table.SetLayoutNumber("01");
    ASSERT_TRUE(table.DeleteLayout());
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM DISDOCGR"), 2) << "layout F 02 and B 01 stay";
}

TEST_P(DocumentLayoutTableTest, RebuildsItsIndex) {
    AddLayout();
    QVObjDISDOCGR table(Db());
    const std::string count = IsPostgres()
        ? "SELECT COUNT(*) FROM pg_indexes WHERE indexname='i1disdoc' AND schemaname=current_schema()"
        : "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name='I1DISDOC'";
    EXPECT_TRUE(table.RebuildIndexes()) << "made when there was none";
    EXPECT_EQ(QueryNumber(count), 1);
    Errors().clear();
    EXPECT_TRUE(table.RebuildIndexes()) << "dropped and made again";
    EXPECT_EQ(QueryNumber(count), 1);
}

TEST_P(DocumentLayoutTableTest, ClearsToItsDefaultsAndPrintsNoLine) {
    QVObjDISDOCGR table(Db());
    table.SetEffectKind("F");
    table.SetLayoutNumber("01");
    std::snprintf(table.NULLO, sizeof table.NULLO, "S");
    table.FONT = 12;
    table.ClearRecord();
    EXPECT_STREQ(table.NULLO, "N");
    EXPECT_STREQ(table.EDITATO, "N");
    EXPECT_STREQ(table.STATO, "S");
    EXPECT_EQ(table.FONT, 0);
    EXPECT_EQ(table.GetEffectKind(), '\0');
    EXPECT_STREQ(table.GetLayoutNumber(), "");
    char line[256] = "x";
    EXPECT_TRUE(table.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "");
    EXPECT_EQ(table.GetKeyCount(), 0);
}

TELVO_DB_TEST_SUITE(DocumentLayoutTableTest);
