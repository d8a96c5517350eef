// The warehouse journal and the movement list on both databases, with exact lines: rows moving
// no bucket left out of the journal, a grouping printed once and a blank one as NULLO, packages
// with 0 per package, and the movement list's row limit.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "SizeRowsStandIn.h"
#include "tables/QVObjTAGLIE.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
std::string Pad(const std::string& text, size_t width) {
    std::string padded = text;
    padded.resize(width, ' ');
    return padded;
}
}  // namespace

class MovementJournalTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Record().CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE ANAMAGA (CODICE char(30), DESCRIZION char(40), UNITAMIVEN char(3), "
                                        "RAGGRUPFIS char(5), VALORIZZAZ char(1))"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO ANAMAGA VALUES ('A1','Vite','PZ','R1','S')"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO ANAMAGA VALUES ('A2','Dado','KG','','S')"));
        Add("0000001", "00001", "20260105", "A1", "+", 10, 2.5, 5);
        Add("0000001", "00002", "20260106", "A1", "N", 3, 1, 1);
        Add("0000002", "00001", "20260107", "A2", "+", 4, 3, 0);
        Add("0000003", "00001", "20260108", "A2", "+", 6, 1, 2);
    }
    void TearDown() override {
        records_.clear();
        RecordTest::TearDown();
    }
    QVObjMOVIMAG& Record(bool joined = false) {
        records_.push_back(std::make_unique<QVObjMOVIMAG>(Db(), "2026", "20261218", 2, 3, 2, 2, "MARIO", 0, false, joined));
        return *records_.back();
    }
    void Add(const char* number, const char* row, const char* date, const char* article, const char* load, double quantity,
             double price, double perPackage) {
        QVObjMOVIMAG& movement = Record();
        Set(movement.ESERCIZIO, "2026");
        Set(movement.NUMERO, number);
        Set(movement.RIGA, row);
        Set(movement.TIPO, "MM");
        Set(movement.DATA, date);
        Set(movement.ARTICOLO, article);
        Set(movement.VAVEVOZED, "001");
        Set(movement.CAUSALE, "ACQ");
        Set(movement.CARICO, load);
        Set(movement.NUMERODOC, "D7");
        Set(movement.TIPODOC, "BF");
        Set(movement.DATADOC, date);
        Set(movement.C_F, "F");
        Set(movement.CLI_FOR, "S1");
        movement.QUANTCONFE = perPackage;
        movement.PRNETTO = price;
        movement.SetQuantity(quantity);
        ASSERT_TRUE(movement.Insert());
    }
    std::vector<std::string> Lines(QVObjMOVIMAG& journal, int kind, char order = 'D') {
        journal.SetArticleCodePrintLength(4, "A");
        journal.JournalOrder = order;
        std::vector<std::string> lines;
        for (const auto& [line, last] : PrintLines(journal, journal.BrowseRange("20260101", "20261231", 1), kind))
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    static std::string Amount(double value, int width) {
        char text[64];
        FormatAmount(value, width, 2, text);
        return text;
    }
    static std::string JournalLine(const char* grouping, const char* date, const char* article, const char* description,
                                   const char* unit, double quantity, double price) {
        std::string line = grouping ? Pad(grouping, 5) + " " : "";
        return line + date + " 001 " + Pad(article, 4) + " " + Pad(description, 40) + " ACQ " + unit + " " + Amount(quantity, 18) +
               " " + Amount(price, 18);
    }
    std::vector<std::unique_ptr<QVObjMOVIMAG>> records_;
};

TEST_P(MovementJournalTest, JournalLinesByKind) {
    struct Case {
        int kind;
        char order;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, 'D', {JournalLine(nullptr, "05/01/2026", "A1", "Vite", "PZ ", 10, 2.5),
                  JournalLine(nullptr, "07/01/2026", "A2", "Dado", "KG ", 4, 3),
                  JournalLine(nullptr, "08/01/2026", "A2", "Dado", "KG ", 6, 1)}},
        {7, 'D', {JournalLine(nullptr, "05/01/2026", "A1", "Vite", "PZ ", 2, 12.5),
                  JournalLine(nullptr, "07/01/2026", "A2", "Dado", "KG ", 0, 0),
                  JournalLine(nullptr, "08/01/2026", "A2", "Dado", "KG ", 3, 2)}},
        {1, 'R', {JournalLine("NULLO", "07/01/2026", "A2", "Dado", "KG ", 4, 3),
                  JournalLine("", "08/01/2026", "A2", "Dado", "KG ", 6, 1),
                  JournalLine("R1", "05/01/2026", "A1", "Vite", "PZ ", 10, 2.5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + c.order);
        std::vector<std::string> lines = Lines(Record(true), c.kind, c.order);
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementJournalTest, MovementListStopsAtTheRowLimit) {
    QVObjMOVIMAG& list = Record(true);
    list.SetArticleCodePrintLength(4, "A");
    list.RowLimit = 2;
    std::vector<std::string> lines;
    for (const auto& [line, last] : PrintLines(list, list.BrowseRange("20260101", "20261231", 1), 15)) lines.push_back(line);
    EXPECT_EQ(lines.size(), 3u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "05/01/26 A1   ACQ" + Amount(10, 17) + "   001 F S1         D7      BF 05/01/26         " + Amount(2.5, 14));
}

TEST_P(MovementJournalTest, ExtendedJournalWithReferencesAndSizes) {
    QVObjTAGLIE grids(Db());
    ASSERT_TRUE(grids.CreateTable(0));
    Set(grids.CODTAGLIA, "T1");
    for (int n = 0; n < 3; ++n) Set(grids.TAGLIA[n], n == 0 ? "S" : n == 1 ? "M" : "L");
    ASSERT_TRUE(grids.Append(false));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET MOVITAG_SN='S', TIPOTAGLIA='T1', DESCRAGG='Carico' WHERE NUMERO='0000003'"));
    QVObjMOVIMAG& journal = Record(true);
    auto sizes = std::make_unique<SizeRowsStandIn>();
    sizes->rows["000000300001"] = {2, 0, 4};
    journal.SetSizeRows(std::move(sizes));
    journal.SizeCount = 3;
    journal.SetArticleCodePrintLength(4, "A");
    std::vector<std::pair<std::string, bool>> lines =
        PrintLines(journal, journal.BrowseRange("20260107", "20261231", 1), 2);
    const std::string references = "07/01/2026 BF D7       " + std::string(4, ' ') + " " + Pad("", 20) + " Fornitore: " +
                                   Pad("S1", 10);
    const std::vector<std::pair<std::string, bool>> expected = {
        {JournalLine(nullptr, "07/01/2026", "A2", "Dado", "KG ", 4, 3), false},
        {references, true},
        {JournalLine(nullptr, "08/01/2026", "A2", "Dado", "KG ", 6, 1), false},
        {"08/01/2026 BF D7       " + std::string(4, ' ') + " " + Pad("Carico", 20) + " Fornitore: " + Pad("S1", 10), false},
        {"            S     M     L   ", false},
        {"Quantit\xE0:      2     0     4", false},
        {"", true}};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(MovementJournalTest);
