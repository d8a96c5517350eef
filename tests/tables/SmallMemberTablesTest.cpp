// The small code tables of the common pattern on both databases, one table of classes: indexes
// under the switch of each table's database, the selections of both keys with the ORDER BY switch
// on and off, find, update and delete, the record text both ways and the exact print line; then
// the departures of each (numbers of the offers, groupings without a description).
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjATTIVITA.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjOFFERTE.h"
#include "tables/QVObjRAGCAUMA.h"
#include "tables/QVObjRAGGRMAG.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

struct Member {
    const char* table;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> make;
    const char* codeColumn;
    const char* descriptionColumn;
    size_t codeWidth;
    size_t descriptionWidth;
    const char* title;
    bool* uniqueSwitch;
    // The print line of the row (code "B", description "Beta").
    std::string printLine;
    // The record text of that row after the object id line.
    std::string recordText;
};

template <class Record>
std::function<std::unique_ptr<QVObject>(QVDbase*)> Make() {
    return [](QVDbase* db) { return std::make_unique<Record>(db); };
}

const Member Members[] = {
    {"ATTIVITA", Make<QVObjATTIVITA>(), "CODICE", "DESCRIZION", 5, 40, "Tabella Attivit\xe0", &UniqueCodeIndexes,
     "  S   B      " + Padded("Beta", 40), "B    \n" + Padded("Beta", 40) + "\nS\n\n\n"},
    {"LINGUE", Make<QVObjLINGUE>(), "CODICE", "DESCRIZION", 1, 20, "Tabella Lingue", &UniqueCodeIndexes,
     "  S     B    " + Padded("Beta", 20), "B\n" + Padded("Beta", 20) + "\nS\n\n\n"},
    {"OFFERTE", Make<QVObjOFFERTE>(), "CODOFFERTA", "DESOFFERTA", 1, 20, "Tabella Offerte", &UniqueIndexes,
     "  S     B     " + Padded("Beta", 20) + "   0.00         0     0",
     "B\n" + Padded("Beta", 20) + "\n\n0.000000\n0.000000\n0.000000\nS\n\n\n"},
    {"RAGCAUMA", Make<QVObjRAGCAUMA>(), "CODRAGCAU", "DESRAGCAU", 3, 20, "Tabella Raggruppamenti Causali di Magazzino",
     &UniqueIndexes, "  S     B    " + Padded("Beta", 20), "B  \n" + Padded("Beta", 20) + "\nS\n\n\n"},
    {"RAGGRMAG", Make<QVObjRAGGRMAG>(), "CODRAGGRMA", "DESRAGGRMA", 3, 40, "Tabella Raggruppamenti Magazzini",
     &UniqueIndexes, "  S     B    " + Padded("Beta", 40), "B  \n" + Padded("Beta", 40) + "\nS\n\n\n"},
};
}  // namespace

class SmallMemberTablesTest : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
    bool Add(const Member& m, const char* code, const char* description) {
        return Db()->ExecuteDirect((std::string("INSERT INTO ") + m.table + " (" + m.codeColumn + ", " +
                                    m.descriptionColumn + ", STATO) VALUES ('" + Padded(code, m.codeWidth) + "', " +
                                    (description ? "'" + std::string(description) + "'" : std::string("NULL")) + ", 'S')")
                                       .c_str());
    }
};

TEST_P(SmallMemberTablesTest, PatternOnEveryMember) {
    for (const Member& m : Members) {
        SCOPED_TRACE(m.table);
        UniqueIndexes = UniqueCodeIndexes = false;
        auto record = m.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        EXPECT_EQ(IndexCount(m.table), "2");
        ASSERT_TRUE(Add(m, "C", "Alfa"));
        ASSERT_TRUE(Add(m, "A", "Gamma"));
        ASSERT_TRUE(Add(m, "B", "O''Neil"));
        auto key = [&](const char* code) { return Padded(code, m.codeWidth); };
        for (bool order : {true, false}) {
            Db()->EnableOrderBy(order);
            List rows = Keys(*record, 1, record->BrowseFrom("B", 1));
            if (!order) std::sort(rows.begin(), rows.end());
            EXPECT_EQ(rows, (List{key("B"), key("C")}));
            rows = Keys(*record, 0, record->BrowseFrom("", 0));
            if (!order) std::sort(rows.begin(), rows.end());
            EXPECT_EQ(rows, order ? (List{key("C"), key("A"), key("B")}) : (List{key("A"), key("B"), key("C")}));
            rows = Keys(*record, 1, record->BrowseRange("A", "B", 1));
            if (!order) std::sort(rows.begin(), rows.end());
            EXPECT_EQ(rows, (List{key("A"), key("B")}));
        }
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("O'Neil", 0)), (List{key("B")}));
        EXPECT_EQ(Keys(*record, 0, record->BrowseRange("Gamma", "Gamma", 0)), (List{key("A")}));
        EXPECT_FALSE(record->BrowseFrom("", 2));
        EXPECT_FALSE(record->BrowseRange("", "Z", 2));
        EXPECT_EQ(record->GetKeyMask(2), nullptr);
        EXPECT_EQ(record->GetKeyCaption(2), nullptr);
        EXPECT_EQ(std::string(record->GetKeyMask(0)), std::string(m.descriptionWidth, 'X'));
        EXPECT_EQ(std::string(record->GetKeyMask(1)), std::string(m.codeWidth, 'X'));
        EXPECT_STREQ(record->GetBrowseTitle(), m.title);
        EXPECT_FALSE(record->FindByCode("A' OR '1'='1"));
        ASSERT_TRUE(record->FindByCode(key("B").c_str()));
        ASSERT_TRUE(SetFieldValue(record.get(), m.descriptionColumn, "Beta"));
        ASSERT_TRUE(record->Update(false));
        ASSERT_TRUE(record->FindByCode(key("B").c_str()));
        auto browse = BrowseLine(*record, 1);
        EXPECT_EQ(browse.first, key("B") + " " + Padded("Beta", m.descriptionWidth));
        EXPECT_EQ(browse.second, key("B"));
        char buffer[300] = "kept";
        EXPECT_TRUE(record->FormatPrintLine(buffer, 2));
        EXPECT_STREQ(buffer, "kept");
        EXPECT_TRUE(record->FormatPrintLine(buffer, 1));
        EXPECT_EQ(std::string(buffer), m.printLine);
        std::string text = RecordText(*record);
        EXPECT_EQ(text, std::to_string(record->GetObjectId()) + "\n" + m.recordText);
        auto copy = m.make(Db());
        ASSERT_TRUE(ReadText(*copy, text));
        EXPECT_EQ(RecordText(*copy), text);
        ASSERT_TRUE(record->FindByCode(key("A").c_str()));
        ASSERT_TRUE(record->Delete(false));
        EXPECT_EQ(QueryText(std::string("SELECT COUNT(*) FROM ") + m.table), "2");
        record->ClearRecord();
        ASSERT_TRUE(GetFieldValue(record.get(), "STATO", buffer, sizeof buffer));
        EXPECT_STREQ(buffer, "S");
        // Unique under the switch of the table's database only.
        for (bool own : {true, false}) {
            UniqueIndexes = UniqueCodeIndexes = !own;
            *m.uniqueSwitch = own;
            ASSERT_TRUE(Db()->ExecuteDirect(
                (std::string("DELETE FROM ") + m.table + " WHERE " + m.descriptionColumn + "='Doppio'").c_str()));
            ASSERT_TRUE(record->RebuildIndexes());
            EXPECT_EQ(Add(m, "B", "Doppio"), !own) << "own switch " << own;
            Errors().clear();
        }
    }
}

TEST_P(SmallMemberTablesTest, OfferNumbersArePrintedAsAmounts) {
    QVObjOFFERTE offers(Db());
    ASSERT_TRUE(offers.CreateTable(0));
    std::strcpy(offers.CODOFFERTA, "X");
    std::strcpy(offers.DESOFFERTA, "Tre per due");
    std::strcpy(offers.TIPOSCONTO, "Q");
    offers.SCONTOFFE = 12.5;
    offers.QUANTIOFFE = 1200;
    offers.PEROFFE = 3;
    ASSERT_TRUE(offers.Append(false));
    ASSERT_TRUE(offers.FindByCode("X"));
    char line[200];
    ASSERT_TRUE(offers.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  S     X     " + Padded("Tre per due", 20) + "  12.50     1,200     3");
}

TEST_P(SmallMemberTablesTest, GroupingsWithoutDescriptionAreListed) {
    QVObjRAGGRMAG groupings(Db());
    ASSERT_TRUE(groupings.CreateTable(0));
    const Member& m = Members[4];
    ASSERT_TRUE(Add(m, "A1", "Zeta"));
    ASSERT_TRUE(Add(m, "N1", nullptr));
    ASSERT_TRUE(Add(m, "B2", "Beta"));
    List rows = Keys(groupings, 0, groupings.BrowseFrom("Y", 0));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (List{"A1 ", "N1 "}));
    rows = Keys(groupings, 1, groupings.BrowseRange("A", "C", 1));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (List{"A1 ", "B2 "})) << "the range keeps the pattern";
}

TELVO_DB_TEST_SUITE(SmallMemberTablesTest);
