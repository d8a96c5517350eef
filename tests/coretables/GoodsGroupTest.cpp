// The three levels of goods groups on both databases: table and indexes, COMPLETO composed by
// Insert and Update, lookups, browses by both keys and by range, the record text, the browse and
// print lines, the report dataset and the account lookups.
#include "support/RecordTest.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjGRUPMERCFamily.h"
#include "coretables/QVObjGRUPMERCSubfamily.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
using List = std::vector<std::string>;
List Sorted(List list) {
    std::sort(list.begin(), list.end());
    return list;
}
}

class GoodsGroupTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjGRUPMERC groups(Db(), true, 6, "A");
        ASSERT_TRUE(groups.CreateTable(0));
        Db()->EnableOrderBy(true);
    }

    // One node: the level follows from the parts given.
    template <class Level>
    bool Add(const char* group, const char* family, const char* subfamily, const char* description,
             const char* purchase = "", const char* sales = "") {
        Level node(Db(), true, 6, "A");
        std::snprintf(node.CODGRU, sizeof node.CODGRU, "%s", group);
        std::snprintf(node.CODFAM, sizeof node.CODFAM, "%s", family);
        std::snprintf(node.CODSFAM, sizeof node.CODSFAM, "%s", subfamily);
        std::snprintf(node.DESCRIZION, sizeof node.DESCRIZION, "%s", description);
        std::snprintf(node.CONTROACQ, sizeof node.CONTROACQ, "%s", purchase);
        std::snprintf(node.CONTROVEN, sizeof node.CONTROVEN, "%s", sales);
        node.ARROTONDAM = 5;
        node.EARROTONDA = 0.016;
        return node.Insert();
    }

    void AddTree() {
        ASSERT_TRUE(Add<QVObjGRUPMERC>("001", "", "", "Viteria"));
        ASSERT_TRUE(Add<QVObjGRUPMERC>("002", "", "", "Bulloneria"));
        ASSERT_TRUE(Add<QVObjGRUPMERCFamily>("001", "001", "", "Viti legno"));
        ASSERT_TRUE(Add<QVObjGRUPMERCFamily>("001", "002", "", "Viti ferro"));
        ASSERT_TRUE(Add<QVObjGRUPMERCFamily>("002", "001", "", "Dadi"));
        ASSERT_TRUE(Add<QVObjGRUPMERCSubfamily>("001", "002", "001", "Autofilettanti"));
        ASSERT_TRUE(Add<QVObjGRUPMERCSubfamily>("001", "002", "002", "Metriche"));
        ASSERT_TRUE(Add<QVObjGRUPMERCSubfamily>("002", "001", "001", "Ciechi"));
    }
};

TEST_P(GoodsGroupTest, CreateTableBuildsTheFiveIndexesAndRebuildsThem) {
    std::string count = IsPostgres() ? "SELECT COUNT(*) FROM pg_indexes WHERE tablename='grupmerc' AND schemaname=current_schema()"
                                     : "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='GRUPMERC'";
    EXPECT_EQ(QueryText(count), "5");
    QVObjGRUPMERC groups(Db(), true, 6, "A");
    EXPECT_TRUE(groups.RebuildIndexes());
    EXPECT_EQ(QueryText(count), "5");
    QVObjGRUPMERCFamily families(Db(), true, 6, "A");
    EXPECT_TRUE(families.RebuildIndexes()) << "families and sub-families leave the indexes to the groups";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(GoodsGroupTest, UniqueIndexesDecideWhetherASecondCompletoIsStored) {
    struct Case {
        bool unique;
        bool secondStored;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        UniqueIndexes = c.unique;
        Db()->ExecuteDirect("DELETE FROM GRUPMERC");
        QVObjGRUPMERC groups(Db(), true, 6, "A");
        ASSERT_TRUE(groups.RebuildIndexes());
        ASSERT_TRUE(Add<QVObjGRUPMERC>("001", "", "", "Primo"));
        EXPECT_EQ(Add<QVObjGRUPMERC>("001", "", "", "Secondo"), c.secondStored) << "unique " << c.unique;
        EXPECT_EQ(Errors().size(), c.secondStored ? 0u : 1u) << "the duplicate is reported";
        Errors().clear();
    }
}

TEST_P(GoodsGroupTest, InsertComposesCompletoAndEachLevelFindsItsRow) {
    AddTree();
    EXPECT_EQ(QueryText("SELECT COMPLETO FROM GRUPMERC WHERE CODGRU='001' AND CODFAM IS NULL"), "001      ");
    EXPECT_EQ(QueryText("SELECT COMPLETO FROM GRUPMERC WHERE DESCRIZION='Viti ferro'"), "001002   ");
    EXPECT_EQ(QueryText("SELECT COMPLETO FROM GRUPMERC WHERE DESCRIZION='Metriche'"), "001002002");

    QVObjGRUPMERC groups(Db(), true, 6, "A");
    ASSERT_TRUE(groups.FindByCode("002"));
    EXPECT_STREQ(groups.DESCRIZION, Padded("Bulloneria", 40).c_str());
    QVObjGRUPMERCFamily families(Db(), true, 6, "A");
    ASSERT_TRUE(families.FindByCode("001002"));
    EXPECT_STREQ(families.DESCRIZION, Padded("Viti ferro", 40).c_str());
    QVObjGRUPMERCSubfamily subfamilies(Db(), true, 6, "A");
    ASSERT_TRUE(subfamilies.FindByCode("001002002"));
    EXPECT_STREQ(subfamilies.DESCRIZION, Padded("Metriche", 40).c_str());
    EXPECT_FALSE(subfamilies.FindByCode("001002")) << "missing parts compare as empty texts";
    EXPECT_FALSE(families.FindByCode("001")) << "a family code names no group";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(GoodsGroupTest, BrowsesEachLevelByBothKeysAndByRange) {
    AddTree();
    QVObjGRUPMERC groups(Db(), true, 6, "A");
    QVObjGRUPMERCFamily families(Db(), true, 6, "A");
    QVObjGRUPMERCSubfamily subfamilies(Db(), true, 6, "A");
    using List = std::vector<std::string>;
    EXPECT_EQ(Keys(groups, 1, groups.BrowseFrom("002", 1)), (List{"002"}));
    EXPECT_EQ(Keys(groups, 0, groups.BrowseFrom("C", 0)), (List{"001"}));
    EXPECT_EQ(Keys(families, 1, families.BrowseFrom("001.002", 1)), (List{"001.002", "002.001"}));
    EXPECT_EQ(Keys(families, 0, families.BrowseFrom("Viti", 0)), (List{"001.002", "001.001"}));
    EXPECT_EQ(Keys(subfamilies, 1, subfamilies.BrowseFrom("001.002.002", 1)), (List{"001.002.002", "002.001.001"}));
    EXPECT_EQ(Keys(subfamilies, 0, subfamilies.BrowseFrom("M", 0)), (List{"001.002.002"}));

    EXPECT_EQ(Keys(groups, 1, groups.BrowseRange("001", "001", 1)), (List{"001"}));
    EXPECT_EQ(Keys(groups, 0, groups.BrowseRange("A", "Z", 0)), (List{"002", "001"}));
    EXPECT_EQ(Keys(families, 1, families.BrowseRange("001002", "", 1)), (List{"001.002", "002.001"}))
        << "a partial upper bound runs to the highest collating value";
    EXPECT_EQ(Keys(families, 1, families.BrowseRange("0", "001001", 1)), (List{"001.001"}))
        << "a partial lower bound starts from the lowest collating value";
    EXPECT_EQ(Keys(subfamilies, 1, subfamilies.BrowseRange("", "001002001", 1)), (List{"001.002.001"}));
    EXPECT_EQ(Keys(subfamilies, 0, subfamilies.BrowseRange("A", "D", 0)), (List{"001.002.001", "002.001.001"}));
    EXPECT_FALSE(groups.BrowseFrom("1", 2));
    EXPECT_FALSE(groups.BrowseRange("1", "2", 5));
    EXPECT_TRUE(Errors().empty());
}

// The open bounds of a range take in codes that begin with any character the program stores,
// above 'z' too (braces, accented letters, the euro sign), on both databases.
TEST_P(GoodsGroupTest, OpenRangeHoldsCodesBeginningAboveZ) {
    List codes = {"001", "z01", "{01", "~01", "\xC0" "01", "\xE8" "01", "\x80" "01", "\x99" "01", "\xFF" "01"};
    List keys;
    for (const std::string& code : codes) {
        ASSERT_TRUE(Add<QVObjGRUPMERC>(code.c_str(), "", "", "Gruppo")) << code;
        ASSERT_TRUE(Add<QVObjGRUPMERCFamily>(code.c_str(), "001", "", "Famiglia")) << code;
        keys.push_back(code + ".001");
    }
    QVObjGRUPMERCFamily families(Db(), true, 6, "A");
    EXPECT_EQ(Sorted(Keys(families, 1, families.BrowseRange("", "", 1))), Sorted(keys));
    EXPECT_EQ(Sorted(Keys(families, 1, families.BrowseRange("z01001", "", 1))), Sorted(List(keys.begin() + 1, keys.end())));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(GoodsGroupTest, BrowseOrderFollowsTheOrderBySwitch) {
    AddTree();
    QVObjGRUPMERC groups(Db(), true, 6, "A");
    std::vector<std::string> keys = Keys(groups, 0, groups.BrowseFrom("", 0));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"001", "002"}));
    Db()->EnableOrderBy(false);
    keys = Keys(groups, 0, groups.BrowseFrom("", 0));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"001", "002"})) << "the same rows without ORDER BY";
}

TEST_P(GoodsGroupTest, UpdateAndDeleteAddressTheRowFoundByCode) {
    AddTree();
    QVObjGRUPMERCFamily family(Db(), true, 6, "A");
    ASSERT_TRUE(family.FindByCode("001002"));
    std::snprintf(family.DESCRIZION, sizeof family.DESCRIZION, "%s", "Viti in acciaio");
    std::snprintf(family.CODFAM, sizeof family.CODFAM, "%s", "009");
    ASSERT_TRUE(family.Update());
    EXPECT_EQ(QueryText("SELECT COMPLETO FROM GRUPMERC WHERE DESCRIZION='Viti in acciaio'"), "001009   ")
        << "Update composes COMPLETO again";
    ASSERT_TRUE(family.FindByCode("001009"));
    ASSERT_TRUE(family.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM GRUPMERC"), "7");
    EXPECT_FALSE(Exists("GRUPMERC", "DESCRIZION='Viti in acciaio'"));
}

TEST_P(GoodsGroupTest, QuotesTypedInCodesAndDescriptionsStayValues) {
    ASSERT_TRUE(Add<QVObjGRUPMERC>("0'1", "", "", "L'olio"));
    ASSERT_TRUE(Add<QVObjGRUPMERC>("002", "", "", "Altro"));
    QVObjGRUPMERC groups(Db(), true, 6, "A");
    ASSERT_TRUE(groups.FindByCode("0'1"));
    EXPECT_STREQ(groups.DESCRIZION, Padded("L'olio", 40).c_str());
    EXPECT_FALSE(groups.FindByCode("x' OR '1'='1"));
    EXPECT_EQ(Keys(groups, 1, groups.BrowseRange("' OR CODGRU>'", "zzz", 1)), (std::vector<std::string>{"0'1", "002"}));
    EXPECT_EQ(Keys(groups, 0, groups.BrowseFrom("L'", 0)), (std::vector<std::string>{"0'1"}));
    ASSERT_TRUE(groups.FindByCode("0'1"));
    ASSERT_TRUE(groups.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM GRUPMERC"), "1") << "delete by identifier removed only that row";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(GoodsGroupTest, RecordTextCarriesTheLevelsColumnsAndReadsThemBack) {
    QVObjGRUPMERCSubfamily written(Db(), true, 6, "A");
    std::snprintf(written.CODGRU, sizeof written.CODGRU, "ABC");
    std::snprintf(written.CODFAM, sizeof written.CODFAM, "DEF");
    std::snprintf(written.CODSFAM, sizeof written.CODSFAM, "GHI");
    std::snprintf(written.COMPLETO, sizeof written.COMPLETO, "ABCDEFGHI");
    std::string full(40, 'd');
    std::snprintf(written.DESCRIZION, sizeof written.DESCRIZION, "%s", full.c_str());
    written.ARROTONDAM = 0.25;
    written.EARROTONDA = 7;
    std::snprintf(written.CONTROACQ, sizeof written.CONTROACQ, "1234567890");
    std::snprintf(written.CONTROVEN, sizeof written.CONTROVEN, " 12");
    std::snprintf(written.UTENTE, sizeof written.UTENTE, "ROSSI");
    std::snprintf(written.ULT_AGG, sizeof written.ULT_AGG, "20240131");
    std::string text = RecordText(written);
    EXPECT_EQ(text, "10007\nABC\nDEF\nGHI\nABCDEFGHI\n" + full + "\n0.250000\n1234567890\n 12\nS\nROSSI\n20240131\n");

    QVObjGRUPMERCSubfamily read(Db(), true, 6, "A");
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.COMPLETO, "ABCDEFGHI");
    EXPECT_STREQ(read.DESCRIZION, full.c_str());
    EXPECT_DOUBLE_EQ(read.ARROTONDAM, 0.25);
    EXPECT_DOUBLE_EQ(read.EARROTONDA, 0) << "the euro rounding is not carried";
    EXPECT_STREQ(read.CONTROACQ, "1234567890");
    EXPECT_STREQ(read.CONTROVEN, " 12");
    EXPECT_STREQ(read.ULT_AGG, "20240131");
    EXPECT_FALSE(ReadText(read, "10007\nABC\n")) << "a text that ends early";

    QVObjGRUPMERCFamily family(Db(), true, 6, "A");
    std::snprintf(family.CODGRU, sizeof family.CODGRU, "ABC");
    std::snprintf(family.CONTROACQ, sizeof family.CONTROACQ, "1");
    EXPECT_EQ(RecordText(family), "10006\nABC\n   \n   \n\n\n0.000000\nS\n\n\n")
        << "families carry no accounts";
}

TEST_P(GoodsGroupTest, BrowseLinesShowTheLevelsCode) {
    AddTree();
    QVObjGRUPMERC groups(Db(), true, 6, "A");
    ASSERT_TRUE(groups.FindByCode("001"));
    EXPECT_EQ(BrowseLine(groups, 1), std::make_pair("001 " + Padded("Viteria", 40), std::string("001")));
    QVObjGRUPMERCFamily families(Db(), true, 6, "A");
    ASSERT_TRUE(families.FindByCode("002001"));
    EXPECT_EQ(BrowseLine(families, 0), std::make_pair("002.001 " + Padded("Dadi", 40), std::string("002.001")));
    QVObjGRUPMERCSubfamily subfamilies(Db(), true, 6, "A");
    ASSERT_TRUE(subfamilies.FindByCode("001002001"));
    EXPECT_EQ(BrowseLine(subfamilies, 1),
              std::make_pair("001.002.001 " + Padded("Autofilettanti", 40), std::string("001.002.001")));
    subfamilies.ClearRecord();
    std::snprintf(subfamilies.CODGRU, sizeof subfamilies.CODGRU, "%s", "");
    EXPECT_EQ(BrowseLine(subfamilies, 1).second, "   .   .   ") << "an empty part shows as three blanks";
    char buffer[200] = "x";
    EXPECT_FALSE(subfamilies.FormatBrowseLine(buffer, 2));
}

TEST_P(GoodsGroupTest, PrintLinesOfEachLevel) {
    ASSERT_TRUE(Add<QVObjGRUPMERC>("001", "", "", "Viteria", "123456", ""));
    ASSERT_TRUE(Add<QVObjGRUPMERCFamily>("001", "002", "", "Viti ferro", "", "654321"));
    ASSERT_TRUE(Add<QVObjGRUPMERCSubfamily>("001", "002", "003", "Metriche", "1", "2"));
    std::string amount = Blanks(14) + "5";
    struct Case {
        std::unique_ptr<GoodsGroupLevel> level;
        const char* code;
        std::string line;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<QVObjGRUPMERC>(Db(), true, 6, "A"), "001",
                     "  S    001.    " + Padded("Viteria", 40) + amount + "    123456" + Blanks(14)});
    cases.push_back({std::make_unique<QVObjGRUPMERCFamily>(Db(), true, 6, "A"), "001002",
                     "  S    001.002 " + Padded("Viti ferro", 40) + amount + Blanks(14) + "    654321"});
    cases.push_back({std::make_unique<QVObjGRUPMERCSubfamily>(Db(), true, 6, "A"), "001002003",
                     "  S    001.002.003 " + Padded("Metriche", 40) + amount + "    1     " + "    2     "});
    for (Case& c : cases) {
        ASSERT_TRUE(c.level->FindByCode(c.code));
        char buffer[400] = {};
        EXPECT_TRUE(c.level->FormatPrintLine(buffer, 0));
        EXPECT_EQ(std::string(buffer), c.line) << c.code;
        std::strcpy(buffer, "keep");
        EXPECT_TRUE(c.level->FormatPrintLine(buffer, 2));
        EXPECT_STREQ(buffer, "keep") << "an unknown print kind leaves the buffer";
    }
}

TEST_P(GoodsGroupTest, EuroPrintOfAEuroCompanyShowsTheEuroRounding) {
    EuroPrint = EuroCompany = true;
    ASSERT_TRUE(Add<QVObjGRUPMERC>("001", "", "", "Viteria"));
    QVObjGRUPMERC groups(Db(), true, 6, "A");
    ASSERT_TRUE(groups.FindByCode("001"));
    char buffer[400] = {};
    groups.FormatPrintLine(buffer, 1);
    EXPECT_EQ(std::string(buffer).substr(55, 15), Blanks(11) + "0.02");
}

TEST_P(GoodsGroupTest, GraphicalReportsFillTheDatasetOfThePrint) {
    GraphicalReports = true;
    ASSERT_TRUE(Add<QVObjGRUPMERCFamily>("001", "002", "", "Viti ferro"));
    ASSERT_TRUE(Add<QVObjGRUPMERCFamily>("001", "003", "", "Viti ottone"));
    QVObjGRUPMERCFamily families(Db(), true, 6, "A");
    ASSERT_TRUE(families.BrowseRange("", "", 1));
    char buffer[400];
    do families.FormatPrintLine(buffer, 0);
    while (families.Fetch());
    EXPECT_FALSE(families.GetReportDataset()->IsAutomatic());
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*families.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 732);
    EXPECT_EQ(dataset.Title(), "Famiglie Merceologiche");
    std::vector<std::string> names = dataset.Columns();
    EXPECT_EQ(names, (std::vector<std::string>{"CALCOLATO.ID_Riga", "GRUPMERC.CODGRU", "GRUPMERC.CODFAM", "GRUPMERC.CODSFAM",
                                               "GRUPMERC.COMPLETO", "GRUPMERC.DESCRIZION", "GRUPMERC.ARROTONDAM",
                                               "GRUPMERC.CONTROACQ", "GRUPMERC.CONTROVEN", "GRUPMERC.STATO",
                                               "GRUPMERC.UTENTE", "GRUPMERC.ULT_AGG", "GRUPMERC.EARROTONDA",
                                               "CALCOLATO.ArrotondamentoStampa", "CALCOLATO.CodiceFamigliaStampa"}));
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.CodiceFamigliaStampa"), "001.003");
    EXPECT_EQ(dataset.Value(1, "GRUPMERC.DESCRIZION"), "Viti ottone");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.ArrotondamentoStampa"), "0.020000") << "the euro value, rounded";
    EXPECT_EQ(dataset.Value(0, "GRUPMERC.CODSFAM"), "") << "empty values are not written";
}

TEST_P(GoodsGroupTest, AccountLookupsFillOrEmptyTheDescriptions) {
    QVObjPIACON accounts(Db(), true, 6, "", false);
    ASSERT_TRUE(accounts.CreateTable(0));
    std::snprintf(accounts.SOTTOCONTO, sizeof accounts.SOTTOCONTO, "%s", accounts.AccountKey("123456"));
    std::snprintf(accounts.DESCRIZION, sizeof accounts.DESCRIZION, "Merci c/acquisti");
    ASSERT_TRUE(accounts.Append(false));
    ASSERT_TRUE(Add<QVObjGRUPMERC>("001", "", "", "Viteria", "123456", "999999"));
    QVObjGRUPMERC groups(Db(), true, 6, "A");
    ASSERT_TRUE(groups.FindByCode("001"));
    EXPECT_TRUE(groups.LookupPurchaseAccount());
    EXPECT_STREQ(groups.PurchaseAccountDescription, Padded("Merci c/acquisti", 50).c_str());
    std::strcpy(groups.SalesAccountDescription, "old");
    EXPECT_FALSE(groups.LookupSalesAccount());
    EXPECT_STREQ(groups.SalesAccountDescription, "");
}

TELVO_DB_TEST_SUITE(GoodsGroupTest);
