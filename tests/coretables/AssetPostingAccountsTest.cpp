// The fixed-asset posting accounts on both databases: the search over the categories and over the
// rows, and the category-block print of each branch (not posted, single account with cost centres,
// every kind, ordinary depreciation only) with its report rows and detail rows.
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjCESPPDC.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/TableParameters.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjCATBENI.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, bool>>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

struct Row {
    const char* category;
    const char* excluded = "N";
    const char* deductibleForAll = "N";
    const char* single = "N";
};
}  // namespace

class AssetPostingAccountsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCATBENI categories(Db());
        ASSERT_TRUE(categories.CreateTable(0));
        QVObjCESPPDC accounts(Db(), Db(), false);
        ASSERT_TRUE(accounts.CreateTable(0));
        QVObjPIACON chart(Db(), true, 6, "", false);
        ASSERT_TRUE(chart.CreateTable(0));
        const char* none[QVObjCENTRCOS::MaxLevels] = {};
        QVObjCENTRCOS centres(Db(), true, 6, 0, none);
        ASSERT_TRUE(centres.CreateTable(0));
        for (const char* row : {"('A1 ', 'Fabbricati', 'S')", "('B2 ', 'Macchinari', 'S')", "('C3 ', 'Arredi', 'S')"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO CATBENI (CODICE, DESCRIZION, STATO) VALUES ") + row).c_str()));
        ASSERT_TRUE(AddAccount("100", "Ammortamenti fabbricati"));
        ASSERT_TRUE(AddAccount("200", "Fondo fabbricati"));
        ASSERT_TRUE(AddAccount("300", "Quota indeducibile"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CENTRCOS (CODICE, DESCRIZION) VALUES ('CC1   ', 'Produzione')"));
    }
    void TearDown() override {
        CostCentreSection = OrdinaryDepreciationOnly = false;
        RecordTest::TearDown();
    }
    std::string Key(const char* number) {
        QVObjPIACON chart(Db(), true, 6, "", false);
        return chart.AccountKey(number);
    }
    bool AddAccount(const char* number, const char* description) {
        QVObjPIACON chart(Db(), true, 6, "", false);
        std::snprintf(chart.SOTTOCONTO, sizeof chart.SOTTOCONTO, "%s", chart.AccountKey(number));
        std::snprintf(chart.DESCRIZION, sizeof chart.DESCRIZION, "%s", description);
        return chart.Append(false);
    }
    void Add(const Row& r) {
        QVObjCESPPDC row(Db(), Db(), false);
        std::snprintf(row.CATEGORIA, sizeof row.CATEGORIA, "%s", r.category);
        std::snprintf(row.ESCLUDI_SN, sizeof row.ESCLUDI_SN, "%s", r.excluded);
        std::snprintf(row.USADETR_SN, sizeof row.USADETR_SN, "%s", r.deductibleForAll);
        std::snprintf(row.STUNICO_SN, sizeof row.STUNICO_SN, "%s", r.single);
        std::snprintf(row.STATO, sizeof row.STATO, "S");
        for (char* account : {row.STAMMNORD, row.STAMMANTD, row.STAMMACCD, row.STAMMDECD})
            std::snprintf(account, sizeof row.STAMMNORD, "%s", Key("100").c_str());
        for (char* account : {row.STAMMNORI, row.STAMMANTI, row.STAMMACCI, row.STAMMDECI})
            std::snprintf(account, sizeof row.STAMMNORI, "%s", Key("300").c_str());
        for (char* fund : {row.FONDOAMNOR, row.FONDOAMANT, row.FONDOAMACC})
            std::snprintf(fund, sizeof row.FONDOAMNOR, "%s", Key("200").c_str());
        std::snprintf(row.FONDOAMDEC, sizeof row.FONDOAMDEC, "%s", Key("999").c_str());
        std::snprintf(row.CCAMMNORD, sizeof row.CCAMMNORD, "CC1");
        std::snprintf(row.CCAMMNORI, sizeof row.CCAMMNORI, "CC9");
        ASSERT_TRUE(row.Append(false));
    }
    // Every line of the print of the selection: the object fetches the categories itself.
    Lines Print(const char* from, const char* to) {
        QVObjCESPPDC accounts(Db(), Db(), true);
        Lines lines;
        char buffer[600];
        if (!accounts.BrowseRange(from, to, 0)) return lines;
        for (int calls = 0; calls < 60; ++calls) {
            bool last = accounts.FormatPrintLine(buffer, 0);
            lines.emplace_back(buffer, last);
            if (last) break;
        }
        if (GraphicalReports) report_ = ReportDatasetFile::Assemble(*accounts.GetReportDataset());
        return lines;
    }
    static std::string Message(unsigned short n) { return GetMessageText(n); }
    ReportDatasetFile report_;
};

TEST_P(AssetPostingAccountsTest, SearchOverCategoriesAndRows) {
    Db()->EnableOrderBy(true);
    Add({"B2"});
    QVObjCESPPDC accounts(Db(), Db(), false);
    EXPECT_EQ(Keys(accounts, 1, accounts.BrowseFrom("", 1)), (List{"A1 ", "B2 ", "C3 "})) << "every category";
    EXPECT_TRUE(accounts.IsEOF());
    EXPECT_EQ(Keys(accounts, 0, accounts.BrowseFrom("M", 0)), (List{"B2 "}));
    ASSERT_TRUE(accounts.BrowseFrom("", 2));
    EXPECT_EQ(BrowseLine(accounts, 2), std::make_pair("B2  " + Padded("Macchinari", 40), std::string("B2 ")));
    EXPECT_FALSE(accounts.Fetch());
    EXPECT_EQ(accounts.GetKeyCount(), 3);
    EXPECT_EQ(std::string(accounts.GetKeyMask(0)), std::string(40, 'X'));
    EXPECT_STREQ(accounts.GetKeyMask(2), "XXX");
    EXPECT_STREQ(accounts.GetKeyCaption(2), "Categoria");
    ASSERT_TRUE(accounts.FindByCode("B2 "));
    EXPECT_STREQ(accounts.CategoryDescription, Padded("Macchinari", 40).c_str());
    EXPECT_EQ(RecordText(accounts), "");
    accounts.ClearRecord();
    EXPECT_STREQ(accounts.STATO, "");
    EXPECT_STREQ(accounts.USADETR_SN, "S");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(AssetPostingAccountsTest, CategoryBlockOfEachBranch) {
    Add({.category = "A1", .excluded = "S"});
    Add({.category = "B2", .single = "S"});
    Add({.category = "C3", .deductibleForAll = "S"});
    const std::string account = Key("100") + " " + Padded("Ammortamenti fabbricati", 40);
    // Not posted, switches off: heading, ordinary account and fund, the not-posted line, empty, closing.
    Lines notPosted = Print("A1", "A1");
    ASSERT_EQ(notPosted.size(), 6u);
    EXPECT_EQ(notPosted[0].first, Padded("S    A1  " + Padded("Fabbricati", 40) + "  Escl.dalla contabilita': SI" +
                                             "  Sottoconto unico: NO  Usa sottoc.detraibili: NO", 132));
    EXPECT_EQ(notPosted[1].first, Padded("   Amm.to normale    Quota " + account + " " + Key("300") + " " +
                                             Padded("Quota indeducibile", 40), 132));
    EXPECT_EQ(notPosted[2].first, Padded("                     Fondo " + Key("200") + " " + Padded("Fondo fabbricati", 40), 132));
    EXPECT_EQ(notPosted[3].first, Padded(Message(50277), 132));
    EXPECT_EQ(notPosted[4], std::make_pair(std::string(), false));
    EXPECT_EQ(notPosted[5], std::make_pair(Padded(Message(50287), 132), true)) << "the only true";

    // Single account with the cost-centre section: heading, ordinary account and fund, the cost-centre
    // heading and the ordinary cost centres, empty, closing.
    CostCentreSection = true;
    Lines single = Print("B2", "B2");
    ASSERT_EQ(single.size(), 7u);
    EXPECT_EQ(single[3].first, Padded(Message(50276), 132));
    EXPECT_EQ(single[4].first, Padded("   Normale      C.d.C. det. CC1    " + Padded("Produzione", 30) + " ind. CC9    " +
                                          Padded(Message(50291), 30), 132));

    // Every kind, the deductible accounts serving for all: the further kinds' non-deductible accounts
    // and the non-deductible cost centres print empty; a missing fund account prints the message.
    Lines all = Print("C3", "C3");
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all[1].first.substr(0, 27 + 10), "   Amm.to normale    Quota " + Key("100"));
    EXPECT_EQ(all[3].first, Padded("   Amm.to anticipato Quota " + account, 132)) << "non-deductible emptied";
    const std::string missing = Message(50291);
    EXPECT_EQ(all[8].first, Padded("                     Fondo " + Key("999") + " " + std::string(40 - missing.size(), ' ') +
                                       missing, 132));
    EXPECT_EQ(all[9].first, Padded(Message(50276), 132));
    EXPECT_EQ(all[10].first, Padded("   Normale      C.d.C. det. CC1    " + Padded("Produzione", 30) + " ind.", 132));
    EXPECT_EQ(all[14], std::make_pair(std::string(), false));
    EXPECT_TRUE(all[15].second);
}

TEST_P(AssetPostingAccountsTest, OrdinaryOnlyAndTwoCategoriesWithTheReport) {
    GraphicalReports = true;
    CostCentreSection = true;
    OrdinaryDepreciationOnly = true;
    Add({.category = "A1", .deductibleForAll = "S"});
    Add({.category = "B2"});
    Lines lines = Print("A1", "B2");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0].first, Padded("S    A1  " + Padded("Fabbricati", 40) + "  Escl.dalla contabilita': NO", 132));
    EXPECT_EQ(lines[1].first, Padded("         Ammortamento       Quota " + Key("100") + " " +
                                         Padded("Ammortamenti fabbricati", 40), 132));
    EXPECT_EQ(lines[3].first, Padded("         CENTRO DI COSTO:" + std::string("CC1     " + Padded("Produzione", 40)).substr(0, 40), 132));
    EXPECT_EQ(lines[4], std::make_pair(std::string(), false));
    EXPECT_EQ(lines[5].first.substr(0, 8), "S    B2 ");
    EXPECT_EQ(lines[9], std::make_pair(std::string(), false));
    EXPECT_EQ(lines[10], std::make_pair(Padded(Message(50287), 132), true));
    ASSERT_EQ(report_.Error(), "");
    EXPECT_EQ(report_.ReportId(), 759);
    ASSERT_EQ(report_.Rows().size(), 2u);
    EXPECT_EQ(report_.Value(0, "CATBENI.DESCRIZION"), "Fabbricati");
    EXPECT_EQ(report_.Value(0, "CALCOLATO.EscludiContabilita"), "  Escl.dalla contabilita': NO");
    List labels;
    for (const auto& row : report_.Rows(0, "Dettaglio0"))
        for (const auto& [name, value] : row)
            if (name == "CALCOLATO.Label" || name == "CALCOLATO.LabelQ") labels.push_back(value);
    EXPECT_EQ(labels, (List{"Ammortamento", "Quota", "Fondo", "CENTRO DI COSTO:", "Ammortamento", "Quota", "Fondo",
                            "CENTRO DI COSTO:"}));
}

TELVO_DB_TEST_SUITE(AssetPostingAccountsTest);
