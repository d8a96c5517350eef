// Cost centres and their apportionment on both databases: levels and captions, the browse that
// lists centres without a description, the print of three levels two to a line with their detail
// rows, the use check that refuses when it cannot look, and the three-line apportionment print.
#include "accounting/QVObjMOVCO.h"
#include "coretables/QVObjCENTRCOS.h"
#include "tables/QVObjTACLCCOS.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjRIPARTCC.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, bool>>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
const char* const Captions[QVObjCENTRCOS::MaxLevels] = {"Reparto", "Stabilimento", "Area geografica di vendita",
                                                         nullptr, nullptr, nullptr};
}  // namespace

class CostCentresTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCENTRCOS centres(Db(), true, 6, 0, Captions);
        ASSERT_TRUE(centres.CreateTable(0));
        QVObjRIPARTCC keys(Db(), true, 6);
        ASSERT_TRUE(keys.CreateTable(0));
        QVObjPIACON accounts(Db(), true, 6, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        QVObjCLIFO holders(Db(), "C", true, 6, false);
        ASSERT_TRUE(holders.CreateTable(0));
        QVObjMOVCO movements(Db(), "2024", "20240101", "", false, false);
        ASSERT_TRUE(movements.CreateTable(0));
        QVObjTACLCCOS classifications(Db(), "0");
        ASSERT_TRUE(classifications.CreateTable(0));
        for (const char* row : {"('R1 ', 'Produzione', '0')", "('S1 ', 'Milano', '1')", "('R1 ', 'Altro tipo', '1')"})
            ASSERT_TRUE(Db()->ExecuteDirect(
                (std::string("INSERT INTO TACLCCOS (CODICE, DESCRIZION, TIPOTAB) VALUES ") + row).c_str()));
    }
    void AddCentre(const char* code, const char* description, const char* level1 = "", const char* level2 = "",
                   const char* level3 = "", const char* holder = "") {
        QVObjCENTRCOS row(Db(), true, 6, 3, Captions);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        if (description) std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.CLASSIFIC1, sizeof row.CLASSIFIC1, "%s", level1);
        std::snprintf(row.CLASSIFIC2, sizeof row.CLASSIFIC2, "%s", level2);
        std::snprintf(row.CLASSIFIC3, sizeof row.CLASSIFIC3, "%s", level3);
        QVObjCLIFO holders(Db(), "C", true, 6, false);
        std::snprintf(row.CLI_FOR, sizeof row.CLI_FOR, "%s", holder[0] ? holders.FormatCodeKey(holder) : "");
        ASSERT_TRUE(row.Append(false));
    }
    static Lines Print(QVObject& record, bool selected) {
        Lines lines;
        char buffer[400];
        for (bool more = selected; more; more = record.Fetch()) {
            for (int calls = 0; calls < 10; ++calls) {
                bool last = record.FormatPrintLine(buffer, 0);
                lines.emplace_back(buffer, last);
                if (last) break;
            }
        }
        return lines;
    }
};

TEST_P(CostCentresTest, LevelsCaptionsAndBrowse) {
    const char* longCaptions[QVObjCENTRCOS::MaxLevels] = {"Una didascalia di 25 car", nullptr, nullptr, nullptr, nullptr, nullptr};
    QVObjCENTRCOS many(Db(), true, 6, 9, longCaptions);
    EXPECT_EQ(many.GetLevelCount(), 6);
    EXPECT_STREQ(many.GetLevelCaption(0), "Una didascalia di 25");
    EXPECT_EQ(many.GetLevelCaption(6), nullptr);
    QVObjCENTRCOS none(Db(), true, 6, -1, longCaptions);
    EXPECT_EQ(none.GetLevelCount(), 0);

    Db()->EnableOrderBy(true);
    AddCentre("C01", "Produzione");
    AddCentre("C02", nullptr);
    AddCentre("C03", "Amministrazione");
    List all = Keys(none, 0, none.BrowseFrom("", 0));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (List{"C01   ", "C02   ", "C03   "})) << "the centre without a description too";
    EXPECT_EQ(Keys(none, 0, none.BrowseFrom("B", 0)), (List{"C01   "}));
    EXPECT_EQ(Keys(none, 1, none.BrowseFrom("C02", 1)), (List{"C02   ", "C03   "}));
    ASSERT_TRUE(none.FindByCode("C03"));
    EXPECT_EQ(BrowseLine(none, 0).first, "N C03    " + Padded("Amministrazione", 40));
    EXPECT_EQ(RecordText(none), "10099\nC03   \n" + Padded("Amministrazione", 40) + "\n\n\n\n\n\n\nC\n\nN\nS\n\n\n");
    UniqueIndexes = true;
    EXPECT_TRUE(none.RebuildIndexes());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CostCentresTest, ThreeLevelsTwoToALineWithDetailRows) {
    GraphicalReports = true;
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '         7', 'Cliente Sette')"));
    AddCentre("C01", "Produzione", "R1", "S1", "ZZ", "7");
    QVObjCENTRCOS centres(Db(), true, 6, 3, Captions);
    Lines lines = Print(centres, centres.FindByCode("C01"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::make_pair("  S   C01    " + Padded("Produzione", 40) + "    C          7 " +
                                           Padded("Cliente Sette", 50) + "    N",
                                       false));
    EXPECT_EQ(lines[1], std::make_pair("       " + Padded("Reparto", 20) + " R1  " + Padded("Produzione", 30) + "       " +
                                           Padded("Stabilimento", 20) + " S1  " + Padded("Milano", 30),
                                       false))
        << "each level reads the classifications of its own kind";
    EXPECT_EQ(lines[2], std::make_pair("       " + Padded("Area geografica di v", 20) + " ZZ  " + Padded(" ", 30), false))
        << "a missing classification prints a blank";
    EXPECT_EQ(lines[3], std::make_pair(std::string(), true));
    ReportDatasetFile file = ReportDatasetFile::Assemble(*centres.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 719);
    EXPECT_EQ(file.Value(0, "CALCOLATO.RagioneSociale"), "Cliente Sette");
    ASSERT_EQ(file.Rows(0, "Dettaglio0").size(), 3u);
    EXPECT_EQ(file.Value(1, "CALCOLATO.DeescrizioneClassificazione", 0, "Dettaglio0"), "Milano");
    EXPECT_EQ(file.Value(2, "CALCOLATO.CodiceTabella", 0, "Dettaglio0"), "Area geografica di v");

    QVObjCENTRCOS flat(Db(), true, 6, 0, Captions);
    Lines two = Print(flat, flat.FindByCode("C01"));
    ASSERT_EQ(two.size(), 2u) << "without levels: the main line and an empty one";
    EXPECT_EQ(two[1], std::make_pair(std::string(), true));
}

TEST_P(CostCentresTest, UseCheckRefusesWhenItCannotLook) {
    AddCentre("C01", "Produzione");
    QVObjCENTRCOS centres(Db(), true, 6, 0, Captions);
    EXPECT_TRUE(centres.IsFreeOfMovements("C01   "));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO MOVCO (CCOSTO) VALUES ('C01   ')"));
    EXPECT_FALSE(centres.IsFreeOfMovements("C01   "));
    EXPECT_TRUE(centres.IsFreeOfMovements("C0' OR '1'='1"));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVCO"));
    EXPECT_FALSE(centres.IsFreeOfMovements("C09   ")) << "no table: in use";
    Errors().clear();
}

TEST_P(CostCentresTest, ApportionmentPrintsThreeLinesARow) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    AddCentre("C01", "Produzione");
    AddCentre("C02", "Magazzino");
    AddCentre("C03", "Vendite");
    QVObjPIACON accounts(Db(), true, 6, "", false);
    std::snprintf(accounts.SOTTOCONTO, sizeof accounts.SOTTOCONTO, "%s", accounts.AccountKey("700"));
    std::snprintf(accounts.DESCRIZION, sizeof accounts.DESCRIZION, "Costi generali");
    ASSERT_TRUE(accounts.Append(false));
    std::string account = accounts.AccountKey("700");
    for (const char* target : {"C02", "C03"}) {
        QVObjRIPARTCC row(Db(), true, 6);
        std::snprintf(row.COD_CC, sizeof row.COD_CC, "C01");
        std::snprintf(row.COD_CCTARG, sizeof row.COD_CCTARG, "%s", target);
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", account.c_str());
        row.PERC_RIP = target[2] == '2' ? 40 : 60;
        ASSERT_TRUE(row.Append(false));
    }
    QVObjRIPARTCC keys(Db(), true, 6);
    Lines lines = Print(keys, keys.BrowseRange("C01", "C01", 0));
    ASSERT_EQ(lines.size(), 6u);
    const std::string head = "C01    " + Padded("Produzione", 40) + " " + account + " " + Padded("Costi generali", 50);
    EXPECT_EQ(lines[0], std::make_pair(head, false));
    EXPECT_EQ(lines[1], std::make_pair("C02    " + Padded("Magazzino", 40) + "  40.00", false));
    EXPECT_EQ(lines[2], std::make_pair(std::string(), true));
    EXPECT_EQ(lines[3], std::make_pair(head, false));
    EXPECT_EQ(lines[4], std::make_pair("C03    " + Padded("Vendite", 40) + "  60.00", false));
    ReportDatasetFile file = ReportDatasetFile::Assemble(*keys.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 747);
    ASSERT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.DescrizioneCentroDiCostoRipartito"), "Magazzino");
    EXPECT_EQ(file.Value(1, "CALCOLATO.DescrizioneCentroDiCostoRipartito"), "Vendite");
    EXPECT_EQ(file.Value(1, "CALCOLATO.DescrizioneSottocontoAssociato"), "Costi generali");

    ASSERT_TRUE(keys.FindByCode("C01"));
    EXPECT_EQ(RecordText(keys), "10105\nC01   \nC02   \n" + account + "\n40.000000\n\n\n");
    EXPECT_STREQ(keys.GetKeyCaption(1), "COD_CC");
    EXPECT_EQ(keys.GetKeyMask(2), nullptr);
    EXPECT_TRUE(keys.DeleteByCentre("C01"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM RIPARTCC"), "0");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(CostCentresTest);
