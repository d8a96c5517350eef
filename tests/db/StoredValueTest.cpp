// Values at the edges of what a table holds, on both databases: the "every row" bounds take in
// every character the program stores, a text longer than its buffer is reported and never written
// back cut, NULL numbers read as 0, the bytes Windows-1252 leaves unassigned are refused before
// any write, and numbers in conditions ignore the process locale.
#include "CommaLocale.h"
#include "SampleRecord.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "support/RecordTest.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

}

class StoredValueTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        SampleRecord table(Db());
        ASSERT_TRUE(table.CreateTable(0));
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, "C");
        RecordTest::TearDown();
    }

    bool Add(const char* code, const char* description = "x", double price = 1, int32_t quantity = 1) {
        SampleRecord row(Db());
        row.Set(code, description, price, quantity);
        return row.Append(false);
    }

    std::string Stored(const char* code) {
        std::string text = QueryText(std::string("SELECT DESCRIZION FROM TESTART WHERE CODICE='") + code + "'");
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

// A record of the table TESTCUT with a description of Width characters: a wide one creates the
// table and stores what a narrow one then reads cut.
template <int Width>
class CutRecord : public TestRecord {
public:
    explicit CutRecord(QVDbase* db) : TestRecord(db, 10400 + Width) {
        SetTableName("TESTCUT", true);
        SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
        SetField(0, "DESCRIZION", DbCType::Char, descrizion, sizeof descrizion);
        SetField(0, "PREZZO", DbCType::Double, &prezzo, sizeof prezzo);
    }
    char codice[11] = "";
    char descrizion[Width + 1] = "";
    double prezzo = 0;
};
using WideRecord = CutRecord<60>;
using NarrowRecord = CutRecord<40>;

TEST_P(StoredValueTest, EveryRowBoundsTakeInEveryStorableFirstCharacter) {
    const char* codes[] = {"AA", "zz", "{A", "~B", "\xC0" "C", "\xE9" "D", "\x80" "E", "\x99" "F",
                           "\xFF" "G", "\x9C" "H", "\xA0" "I", "\xD7" "J"};
    for (const char* code : codes) ASSERT_TRUE(Add(code)) << code;
    SampleRecord rows(Db());
    std::vector<std::string> found;
    if (rows.Select(SqlCondition("CODICE>='%s' AND CODICE<='%s'", Db()->LowValue(10), Db()->HighValue(10)), false)) {
        do found.push_back(std::string(rows.codice).substr(0, 2));
        while (rows.Fetch());
    }
    std::vector<std::string> expected(std::begin(codes), std::end(codes));
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(StoredValueTest, TextLongerThanItsBufferIsReportedAndNeverWrittenBackCut) {
    WideRecord wide(Db());
    ASSERT_TRUE(wide.CreateTable(0));
    std::string full = "Descrizione di cinquanta caratteri, oltre i quaranta del buffer";
    full.resize(60, '.');
    std::snprintf(wide.codice, sizeof wide.codice, "LUNGO");
    std::snprintf(wide.descrizion, sizeof wide.descrizion, "%s", full.c_str());
    ASSERT_TRUE(wide.Append(false));

    NarrowRecord narrow(Db());
    ASSERT_TRUE(narrow.Select("CODICE='LUNGO'", true));
    EXPECT_TRUE(narrow.IsReadCut());
    EXPECT_EQ(std::string(narrow.descrizion), full.substr(0, 40));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Mentions(Errors(), "TESTCUT.DESCRIZION")) << Errors().front();

    narrow.prezzo = 9;
    EXPECT_FALSE(narrow.Update(false)) << "the cut description would be written back";
    EXPECT_EQ(narrow.GetErrorCode(), QVObject::ErrCutValue);
    EXPECT_TRUE(Mentions(Errors(), "TESTCUT.DESCRIZION"));
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM TESTCUT WHERE CODICE='LUNGO'"), full);
    EXPECT_EQ(QueryNumber("SELECT PREZZO FROM TESTCUT WHERE CODICE='LUNGO'"), 0);

    // A record read whole is written as ever.
    Errors().clear();
    ASSERT_TRUE(Add("CORTO", "breve"));
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select("CODICE='CORTO'", true));
    EXPECT_FALSE(row.IsReadCut());
    row.prezzo = 3;
    EXPECT_TRUE(row.Update(false));
    EXPECT_EQ(QueryNumber("SELECT PREZZO FROM TESTART WHERE CODICE='CORTO'"), 3);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(StoredValueTest, NullNumbersReadAsZeroAfterARowWithValues) {
    ASSERT_TRUE(Add("A", "pieno", 12.5, 7));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TESTART (CODICE) VALUES ('B')"));
    SampleRecord rows(Db());
    ASSERT_TRUE(rows.Select("CODICE>='A' ORDER BY CODICE", false));
    EXPECT_EQ(rows.prezzo, 12.5);
    EXPECT_FALSE(rows.WasNull(&rows.prezzo));
    ASSERT_TRUE(rows.Fetch());
    struct Case {
        const char* what;
        bool zero;
        bool null;
    } cases[] = {
        {"PREZZO", rows.prezzo == 0, rows.WasNull(&rows.prezzo)},
        {"QTA", rows.qta == 0, rows.WasNull(&rows.qta)},
        {"DATAREG", rows.datareg.year == 0 && rows.datareg.month == 0 && rows.datareg.day == 0, rows.WasNull(&rows.datareg)},
        {"DESCRIZION", rows.descrizion[0] == '\0', rows.WasNull(rows.descrizion)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.zero) << c.what << " keeps the previous row's value";
        EXPECT_TRUE(c.null) << c.what;
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(StoredValueTest, UnassignedBytesAreRefusedBeforeAnyWriteNamingTheField) {
    ASSERT_TRUE(Add("OK", "prima"));
    for (char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        Errors().clear();
        std::string text = std::string("a") + byte + "b";
        SampleRecord row(Db());
        row.Set("NUOVO", text.c_str());
        EXPECT_FALSE(row.Append(false)) << int(static_cast<unsigned char>(byte));
        EXPECT_EQ(row.GetErrorCode(), QVObject::ErrUnassignedByte);
        EXPECT_TRUE(Mentions(Errors(), "TESTART.DESCRIZION")) << (Errors().empty() ? "" : Errors().front());
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART WHERE CODICE='NUOVO'"), "0");

        Errors().clear();
        ASSERT_TRUE(row.Select("CODICE='OK'", true));
        std::snprintf(row.descrizion, sizeof row.descrizion, "%s", text.c_str());
        EXPECT_FALSE(row.Update(false));
        EXPECT_TRUE(Mentions(Errors(), "TESTART.DESCRIZION"));
        EXPECT_EQ(Stored("OK"), "prima");

        Errors().clear();
        EXPECT_FALSE(Db()->ExecuteDirect(("UPDATE TESTART SET DESCRIZION='" + text + "' WHERE CODICE='OK'").c_str()));
        EXPECT_FALSE(row.ExecuteSQL(("INSERT INTO TESTART (CODICE,DESCRIZION) VALUES ('X','" + text + "')").c_str()));
        ASSERT_EQ(Errors().size(), 2u);
        EXPECT_TRUE(Mentions(Errors(), "TESTART"));
        EXPECT_EQ(Stored("OK"), "prima");
    }
    // The assigned bytes beside them are stored and read back exactly.
    Errors().clear();
    const std::string assigned = "\x80\x8C\x8E\x9C\x9E\x9F\xA0\xFF";
    ASSERT_TRUE(Add("EURO", assigned.c_str()));
    EXPECT_EQ(Stored("EURO"), assigned);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(StoredValueTest, TooLongLookupValueIsReported) {
    ASSERT_TRUE(Add("A"));
    std::string value(SqlCondition::Capacity, 'A');
    SqlCondition condition("CODICE='%s'", value.c_str());
    EXPECT_TRUE(condition.Overflowed());
    EXPECT_EQ(Errors().size(), 1u) << "the lookup finds nothing, but not silently";

    Errors().clear();
    std::string longer = "CODICE='A'";
    while (longer.size() < QVObject::UniqueIdentifierSize) longer += " AND CODICE='A'";
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select(longer.c_str(), true));
    EXPECT_TRUE(Mentions(Errors(), "TESTART")) << "found, but it cannot be addressed again";
}

TEST_P(StoredValueTest, NumbersInConditionsIgnoreACommaLocale) {
    ASSERT_TRUE(Add("N1", "numero", 1.5, 2));
    if (!SwitchToCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    SampleRecord row(Db());
    EXPECT_TRUE(row.Select(SqlCondition("PREZZO=%f AND PREZZO>%.2f AND QTA=%d", 1.5, 1.25, 2), false));
    EXPECT_EQ(std::string(row.codice).substr(0, 2), "N1");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TELVO_DB_TEST_SUITE(StoredValueTest);
