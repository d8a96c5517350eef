// Cost classes on both databases: the rows' three ranges, the class list with its classification
// codes, and the joined list over classes and rows that fills one report row per class.
#include "accounting/QVObjRIGCLCOS.h"
#include "coretables/QVObjTESCLCOS.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjSTPCLCOS.h"
#include "tables/QVObjTABCLABI.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, bool>>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
}  // namespace

class CostClassesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTESCLCOS classes(Db(), Db());
        ASSERT_TRUE(classes.CreateTable(0));
        QVObjRIGCLCOS rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        QVObjTABCLABI items(Db());
        ASSERT_TRUE(items.CreateTable(0));
        QVObjSTPCLCOS subtypes(Db());
        ASSERT_TRUE(subtypes.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO STPCLCOS (CODICE, DESCRIZION) VALUES ('01', 'Diretti')"));
        for (const char* row : {"('CEE01     ', 'Materie prime')", "('CEE02     ', 'Servizi')"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO TABCLABI (CODICE, DESCRIZION) VALUES ") + row).c_str()));
        for (const char* row : {"('K1', 'Costi diretti', 'A', '01', 'S')", "('K2', 'Costi vari', 'B', '09', 'S')",
                                "('K3', 'Vuota', 'A', '01', 'S')"})
            ASSERT_TRUE(Db()->ExecuteDirect(
                (std::string("INSERT INTO TESCLCOS (CODICE, DESCRIZION, TIPO, SOTTOTIPO, STATO) VALUES ") + row).c_str()));
        for (const char* row : {"('K1        ', 'CEE02     ')", "('K1        ', 'CEE01     ')", "('K2        ', 'CEE09     ')"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO RIGCLCOS (CODICE, CODTACLBI) VALUES ") + row).c_str()));
        Db()->EnableOrderBy(true);
    }
    static Lines Print(QVObject& record, bool selected, int kind) {
        Lines lines;
        char buffer[400];
        for (bool more = selected; more && lines.size() < 40; more = record.Fetch()) {
            for (int calls = 0; calls < 10; ++calls) {
                bool last = record.FormatPrintLine(buffer, kind);
                lines.emplace_back(buffer, last);
                if (last) break;
            }
            if (kind == QVObjTESCLCOS::JoinedPrint) break;
        }
        return lines;
    }
};

TEST_P(CostClassesTest, RowRanges) {
    QVObjRIGCLCOS rows(Db());
    auto codes = [&rows](bool selected) {
        List list;
        for (bool more = selected; more; more = rows.Fetch()) list.push_back(std::string(rows.CODICE).substr(0, 2) + "/" + std::string(rows.CODTACLBI).substr(0, 5));
        return list;
    };
    EXPECT_EQ(codes(rows.BrowseRange("K1", "CEE01     ", 0)), (List{"K1/CEE01"}));
    EXPECT_EQ(codes(rows.BrowseRange("K1        ", "          ", 1)), (List{"K1/CEE01", "K1/CEE02"}));
    EXPECT_EQ(codes(rows.BrowseRange("CEE09     ", "", 2)), (List{"K2/CEE09"}));
    EXPECT_FALSE(rows.BrowseRange("", "", 3));
}

TEST_P(CostClassesTest, ClassListWithItsCodes) {
    QVObjTESCLCOS classes(Db(), Db());
    Lines lines = Print(classes, classes.BrowseRange("K1", "K3", 1), 0);
    const std::string k1 = "  S     K1   " + Padded("Costi diretti", 40) + "  A    01   " + Padded("Diretti", 20);
    const std::string k2 = "  S     K2   " + Padded("Costi vari", 40) + "  B    09   " + std::string(20, ' ');
    const std::string k3 = "  S     K3   " + Padded("Vuota", 40) + "  A    01   " + Padded("Diretti", 20);
    auto code = [](const char* c, const char* description) {
        return std::string(40, ' ') + Padded(c, 10) + "  " + Right(Padded(description, 75).substr(0, 40), 40);
    };
    EXPECT_EQ(lines, (Lines{{k1, false}, {" ", false}, {code("CEE01", "Materie prime"), false},
                            {code("CEE02", "Servizi"), false}, {" ", true},
                            {k2, false}, {" ", false}, {std::string(40, ' ') + Padded("CEE09", 10) + "  " + std::string(40, ' '), false},
                            {" ", true},
                            {k3, false}, {" ", false}, {" ", true}}));
    EXPECT_STREQ(classes.GetBrowseTitle(), "Classi di costo");
}

TEST_P(CostClassesTest, JoinedListFillsOneRowAClass) {
    GraphicalReports = true;
    QVObjTESCLCOS classes(Db(), Db());
    Lines lines = Print(classes, classes.BrowseRange("K1", "K2", QVObjTESCLCOS::JoinedKey), QVObjTESCLCOS::JoinedPrint);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], std::make_pair(Padded("K1", 10) + " " + Padded("Costi diretti", 40) + " A   01 " + Padded("Diretti", 20), false));
    List codeLines = {lines[1].first.substr(0, 21), lines[2].first.substr(0, 21)};
    std::sort(codeLines.begin(), codeLines.end());
    EXPECT_EQ(codeLines, (List{std::string(11, ' ') + "CEE01     ", std::string(11, ' ') + "CEE02     "}))
        << "the rows of a class come in the database's order";
    EXPECT_EQ(lines[3].first.substr(0, 14), Padded("K2", 10) + " Cos");
    EXPECT_EQ(lines[4], std::make_pair(std::string(11, ' ') + "CEE09      " + std::string(40, ' '), true));
    EXPECT_FALSE(lines[1].second || lines[2].second || lines[3].second);
    ReportDatasetFile file = ReportDatasetFile::Assemble(*classes.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 721);
    ASSERT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.DescrizioneSottotipo"), "Diretti");
    EXPECT_EQ(file.Value(0, "RIGCLCOS.CODTACLBI").substr(0, 4), "CEE0");
    EXPECT_EQ(file.Value(1, "CALCOLATO.DescrizioneSottotipo"), "");

    Lines again = Print(classes, classes.BrowseRange("K1", "K1", QVObjTESCLCOS::JoinedKey), QVObjTESCLCOS::JoinedPrint);
    ASSERT_EQ(again.size(), 3u) << "a second print begins with a class line";
    EXPECT_EQ(again[0].first.substr(0, 10), Padded("K1", 10));
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(CostClassesTest);
