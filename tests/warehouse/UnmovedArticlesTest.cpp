// The unmoved-articles list on both databases: articles moved in the period are passed over, the
// exclusion of inventory and opening rows, the year switch, the group columns of both layouts
// and a movement count that fails ending the print.
#include "db/QVDbase.h"
#include "db/QVTableRecord.h"
#include "db/SqlCondition.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjMOVIMAG.h"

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
// The goods groups of one level as the print reads them: a code and its description.
class GroupRecord : public QVTableRecord {
public:
    explicit GroupRecord(QVDbase* db) : QVTableRecord(db, 10005) {
        SetTableName("GRUPMERC", true);
        Column(0, "CODGRU", CODGRU);
        Column(0, "DESCRIZION", DESCRIZION);
        ClearRecord();
    }
    bool FindByCode(const char* code) override { return SelectWhere(SqlCondition("CODGRU='%s'", code), true); }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    void ClearRecord() override { ClearColumns(); }
    char CODGRU[10];
    char DESCRIZION[41];
};
}  // namespace

class UnmovedArticlesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjANAMAGA articles(Db(), Db(), 6, "A", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        for (const char* code : {"A1", "A2", "A3"}) {
            QVObjANAMAGA article(Db(), Db(), 6, "A", 1, 6);
            Set(article.CODICE, code);
            Set(article.DESCRIZION, (std::string("Articolo ") + code).c_str());
            Set(article.UNITAMIVEN, "PZ");
            Set(article.GRUPPOMERC, "G01");
            ASSERT_TRUE(article.Append(false));
        }
        GroupRecord groups(Db());
        ASSERT_TRUE(groups.CreateTable(0));
        Set(groups.CODGRU, "G01");
        Set(groups.DESCRIZION, "Minuteria");
        ASSERT_TRUE(groups.Append(false));
        movements_ = std::make_unique<QVObjMOVIMAG>(Db(), "2026", "20261218", 2, 3, 2, 2, "MARIO", 0, false, false);
        ASSERT_TRUE(movements_->CreateTable(0));
        Move("0000001", "A1", "2026", "20260310", "N", "ACQ");
        Move("0000002", "A2", "2026", "20260101", "+", "APE");
        Move("0000003", "A3", "2025", "20250601", "N", "ACQ");
        Set(QVObjMOVIMAG::OpeningCausal, "APE");
        groupRecord_ = std::make_unique<GroupRecord>(Db());
    }
    void TearDown() override {
        QVObjMOVIMAG::OpeningCausal[0] = '\0';
        movements_.reset();
        groupRecord_.reset();
        RecordTest::TearDown();
    }
    void Move(const char* number, const char* article, const char* year, const char* date, const char* inventory,
              const char* causal) {
        QVObjMOVIMAG row(Db(), year, "20261218", 2, 3, 2, 2, "MARIO", 0, false, false);
        Set(row.ESERCIZIO, year);
        Set(row.NUMERO, number);
        Set(row.RIGA, "00001");
        Set(row.TIPO, "MM");
        Set(row.ARTICOLO, (Pad(article, 30)).c_str());
        Set(row.DATA, date);
        Set(row.INVENTARIO, inventory);
        Set(row.CAUSALE, causal);
        ASSERT_TRUE(row.Insert());
    }
    std::vector<std::string> Codes(bool exclude, bool yearOnly, int kind, std::vector<std::string>* lines = nullptr) {
        QVObjANAMAGA articles(Db(), Db(), 6, "A", 1, 6);
        QVObject* const groups[3] = {groupRecord_.get(), nullptr, nullptr};
        movements_->ExcludeOpening = exclude;
        articles.SetPrintContext(movements_.get(), groups, 0);
        bool selected = articles.BrowseRange("", "", 2);
        articles.YearOnly = yearOnly;
        Set(articles.CreatedUpTo, "31/12/2026");
        std::vector<std::string> codes;
        for (const auto& [line, last] : PrintLines(articles, selected, kind)) {
            if (line.empty()) continue;
            codes.push_back(line.substr(kind == 0 ? 2 : 55, 2));
            if (lines) lines->push_back(line);
        }
        return codes;
    }
    std::unique_ptr<QVObjMOVIMAG> movements_;
    std::unique_ptr<GroupRecord> groupRecord_;
};

TEST_P(UnmovedArticlesTest, ArticlesWithoutMovementsInThePeriod) {
    struct Case {
        bool exclude, yearOnly;
        int kind;
        std::vector<std::string> codes;
    };
    const Case cases[] = {{false, true, 0, {"A3"}},
                          {true, true, 0, {"A2", "A3"}},
                          {false, false, 0, {}},
                          {false, false, 1, {"A3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exclude) + std::to_string(c.yearOnly) + std::to_string(c.kind));
        EXPECT_EQ(Codes(c.exclude, c.yearOnly, c.kind), c.codes);
    }
    std::vector<std::string> lines;
    Codes(true, true, 0, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "S A2     " + Pad("Articolo A2", 40) + " PZ  G01 " + Pad("Minuteria", 40));
    lines.clear();
    Codes(true, true, 1, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "S G01         " + Pad("Minuteria", 40) + " A2     " + Pad("Articolo A2", 40) + " PZ ");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UnmovedArticlesTest, AFailedCountEndsThePrint) {
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVIMAG"));
    EXPECT_EQ(Codes(false, true, 0), std::vector<std::string>{});
    EXPECT_FALSE(Errors().empty());
    Errors().clear();
}

TELVO_DB_TEST_SUITE(UnmovedArticlesTest);
