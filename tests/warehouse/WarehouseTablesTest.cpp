// The warehouses and the user menu on both databases: the warehouse list in its four layouts,
// the located-only search, the ranges and the record text; the user menu's code ranges.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "tables/QVObjRAGGRMAG.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjUMENU.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
using Lines = std::vector<std::pair<std::string, bool>>;
}  // namespace

class WarehouseTablesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTABMAGAZ warehouses(Db(), false, false);
        ASSERT_TRUE(warehouses.CreateTable(0));
        ASSERT_TRUE(warehouses.RebuildIndexes());
        QVObjRAGGRMAG groupings(Db());
        ASSERT_TRUE(groupings.CreateTable(0));
        Set(groupings.CODRAGGRMA, "R1");
        Set(groupings.DESRAGGRMA, "Nord");
        ASSERT_TRUE(groupings.Append(false));
        Add("001", "Centrale", "Via Roma 1", "R1", "S");
        Add("002", "Deposito", "Via Po 2", "R9", "N");
    }
    void Add(const char* code, const char* description, const char* address, const char* grouping, const char* located) {
        QVObjTABMAGAZ row(Db(), false, false);
        Set(row.CODMAGAZ, code);
        Set(row.DESCRMAGAZ, description);
        Set(row.INDIRMAGAZ, address);
        Set(row.CAPMAGAZ, "20100");
        Set(row.LOCALMAGAZ, "Milano");
        Set(row.PROVIMAGAZ, "MI");
        Set(row.CODRAGGRMA, grouping);
        Set(row.UBICAZ_SN, located);
        ASSERT_TRUE(row.Append(false));
    }
    static std::string Pad(const char* text, size_t width) {
        std::string padded = text;
        padded.resize(width, ' ');
        return padded;
    }
};

TEST_P(WarehouseTablesTest, ListLinesInFourLayouts) {
    std::string centrale = Pad("Centrale", 40);
    std::string head = "  S   001  " + centrale;
    std::string address = " " + Pad("Via Roma 1", 40) + " 20100 " + Pad("Milano", 25) + " MI  S";
    struct Case {
        bool addresses, groupings;
        Lines lines;
    };
    const Case cases[] = {
        {false, false, {{head + "     S", true}}},
        {true, false, {{head + address, true}}},
        {false, true, {{head + " R1  " + Pad("Nord", 40) + "     S", true}}},
        {true, true, {{head + address, false}, {"R1  " + Pad("Nord", 40), false}, {" ", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.addresses) + std::to_string(c.groupings));
        QVObjTABMAGAZ warehouses(Db(), c.addresses, c.groupings);
        EXPECT_EQ(PrintLines(warehouses, warehouses.FindByCode("001")), c.lines);
    }
    QVObjTABMAGAZ cleared(Db(), true, true);
    cleared.ClearRecord();
    EXPECT_EQ(cleared.PrintLayout(), 0);
    char line[200] = "untouched";
    EXPECT_TRUE(cleared.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "untouched");
}

TEST_P(WarehouseTablesTest, SearchesRangesAndRecordText) {
    QVObjTABMAGAZ warehouses(Db(), false, false);
    EXPECT_STREQ(warehouses.GetBrowseTitle(), "Tabella Zodareini");
    EXPECT_EQ(Keys(warehouses, 1, warehouses.BrowseFrom("", 1)), (std::vector<std::string>{"001", "002"}));
    warehouses.LocatedOnly = true;
    EXPECT_EQ(Keys(warehouses, 0, warehouses.BrowseFrom("", 0)), (std::vector<std::string>{"001"}));
    EXPECT_EQ(Keys(warehouses, 1, warehouses.BrowseFrom("", 1)), (std::vector<std::string>{"001"}));
    EXPECT_EQ(Keys(warehouses, 1, warehouses.BrowseRange("000", "999", 1)), (std::vector<std::string>{"001", "002"}));
    EXPECT_EQ(Keys(warehouses, 0, warehouses.BrowseRange("D", "E", 0)), (std::vector<std::string>{"002"}));
    ASSERT_TRUE(warehouses.FindByCode("002"));
    std::string text = RecordText(warehouses);
    QVObjTABMAGAZ copy(Db(), false, false);
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(std::string(copy.DESCRMAGAZ), Pad("Deposito", 40));
    EXPECT_STREQ(copy.UBICAZ_SN, "N");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(WarehouseTablesTest, UserMenuEntriesAreReadByCodeRange) {
    QVObjUMENU menu(Db());
    ASSERT_TRUE(menu.CreateTable(0));
    ASSERT_TRUE(menu.RebuildIndexes());
    for (const char* code : {"000002", "000001", "000003"}) {
        QVObjUMENU entry(Db());
        Set(entry.CODICE, code);
        Set(entry.TITOLO, "Voce");
        entry.NUMERO = 6200;
        ASSERT_TRUE(entry.Append(false));
    }
    for (int key : {0, 1}) {
        std::vector<std::string> codes;
        for (bool more = menu.BrowseRange("000001", "000002", key); more; more = menu.Fetch()) codes.push_back(menu.CODICE);
        EXPECT_EQ(codes, (std::vector<std::string>{"000001", "000002"})) << key;
    }
    EXPECT_FALSE(menu.BrowseRange("000001", "000002", 2));
    EXPECT_FALSE(menu.FindByCode("000001"));
}

TELVO_DB_TEST_SUITE(WarehouseTablesTest);
