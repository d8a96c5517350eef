// The records handed to the customisation plug-in: the search layout over the user-field record
// (exchange kinds 35 and 36, the sixty texts at their real size) and the layout field table with its
// two sets of column containers, alternative values and registry limits.
#include "db/DbCType.h"
#include "db/QVObject.h"
#include "framework/QVLayoutFieldTable.h"
#include "framework/QVObjQuery.h"
#include "framework/QVObjRAGGRMAGCommand.h"
#include "framework/QVObjSearchLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {
std::string Value(QVObject& record, const char* column) {
    char text[300] = "?";
    if (!GetFieldValue(&record, column, text, sizeof text)) return "(refused)";
    return text;
}
}

TEST(SearchLayoutTest, ColumnsReadAndChangeTheStateObject) {
    QVObjQuery state(nullptr, "CLIENTI");
    state.currentIndex = 7;
    state.searchFlag = 1;
    std::snprintf(state.text1, sizeof state.text1, "CODICE");
    std::snprintf(state.values[59], QVObjQuery::ValueLength + 1, "ultimo");
    QVObjSearchLayout layout(nullptr, state);
    struct Case {
        const char* column;
        std::string value;
    } reads[] = {{"VIDEONAME", "CLIENTI"}, {"KEYFLD", "CODICE"}, {"ACTUALFLD", "7"}, {"RICERCAPLUS", "1"},
                 {"C059", "ultimo"},      {"C000", ""},          {"C060", "(refused)"}};
    for (const Case& c : reads) EXPECT_EQ(Value(layout, c.column), c.value) << c.column;

    EXPECT_TRUE(SetFieldValue(&layout, "RICERCAPLUS", "300"));
    EXPECT_EQ(state.searchFlag, 44) << "the low byte";
    EXPECT_TRUE(SetFieldValue(&layout, "ACTUALFLD", "-12"));
    EXPECT_EQ(state.currentIndex, -12);
    EXPECT_TRUE(SetFieldValue(&layout, "C003", "nuovo"));
    EXPECT_STREQ(state.values[3], "nuovo");
    EXPECT_TRUE(SetFieldValue(&layout, "C010", std::string(QVObjQuery::ValueLength, 'x').c_str()));
    EXPECT_FALSE(SetFieldValue(&layout, "C011", std::string(QVObjQuery::ValueLength + 1, 'x').c_str()))
        << "no text longer than the buffer it binds";
    EXPECT_FALSE(SetFieldValue(&layout, "C060", "x"));
    EXPECT_EQ(layout.GetKeyCount(), 0);
    EXPECT_TRUE(layout.BrowseFrom("", 0));
    EXPECT_TRUE(layout.BrowseRange("", "", 0));
    EXPECT_STREQ(layout.GetTableName(0), "RAGGRMAG");
}

TEST(LayoutFieldTableTest, NamesContainersAndAlternateValues) {
    std::vector<double> numbers(QVLayoutFieldTable::Fields);
    std::vector<std::array<char, 4>> texts(QVLayoutFieldTable::Fields);
    std::vector<void*> addresses(QVLayoutFieldTable::Fields);
    std::string types(QVLayoutFieldTable::Fields, 'A');
    for (int field = 0; field < 400; ++field) {
        for (int section = 0; section < 3; ++section) {
            int index = section + 3 * field;
            bool numeric = field % 2 == 0;
            types[static_cast<size_t>(index)] = numeric ? 'N' : 'A';
            addresses[static_cast<size_t>(index)] =
                numeric ? static_cast<void*>(&numbers[static_cast<size_t>(index)]) : texts[static_cast<size_t>(index)].data();
            numbers[static_cast<size_t>(index)] = field * 10 + section;
            std::snprintf(texts[static_cast<size_t>(index)].data(), 4, "t%d", section);
        }
    }
    addresses[3 * 398 + 1] = nullptr;
    QVLayoutFieldTable table(nullptr, addresses.data(), types.c_str());
    EXPECT_STREQ(table.GetColumnName(12, 1), "C012_001");
    EXPECT_STREQ(table.GetColumnName(399, 2), "C399_002");
    EXPECT_EQ(table.GetColumnName(400, 0), nullptr);
    struct Case {
        const char* column;
        int container;
        std::string value;
    } cases[] = {
        {"C000_000", 0, "0"}, {"C249_000", 0, "t0"}, {"C250_000", 1, "2500"}, {"C399_002", 4, "t2"},
        {"C398_001", 3, "0"},  // no address: a spare zero
        {"C012_001", 1, "121"},  // count 412
    };
    for (const Case& c : cases) {
        for (int set : {0, 1}) {
            QVObjRAGGRMAGCommand* container = table.GetContainer(set, c.container);
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(Value(*container, c.column), c.value) << c.column << " set " << set;
        }
    }
    QVObject::ColumnView first{};
    ASSERT_TRUE(table.GetContainer(0, 1)->GetColumn(0, first));
    EXPECT_STREQ(first.name, "C250_000") << "the first column of the second container";
    EXPECT_EQ(table.GetContainer(0, 3)->GetColumnCount(), 250);
    EXPECT_EQ(table.GetContainer(1, 4)->GetColumnCount(), 200) << "the last 200 of 1200";

    double alternative = 99.5;
    ASSERT_TRUE(table.SetAlternateValue(&alternative, 12, 1));
    numbers[1 + 3 * 12] = 7;
    EXPECT_EQ(Value(*table.GetContainer(0, 1), "C012_001"), "7");
    EXPECT_EQ(Value(*table.GetContainer(1, 1), "C012_001"), "99.5");
    EXPECT_TRUE(SetFieldValue(table.GetContainer(1, 1), "C012_001", "3"));
    EXPECT_EQ(alternative, 3);
    EXPECT_FALSE(table.SetAlternateValue(&alternative, 400, 0));
    EXPECT_FALSE(table.SetAlternateValue(&alternative, 0, 3));
}

TEST(LayoutFieldTableTest, RegistryLimitsAndCodes) {
    QVLayoutFieldTable table(nullptr, nullptr, nullptr);
    EXPECT_STREQ(table.GetTableName(0), "RAGGRMAG");
    ASSERT_EQ(table.GetColumnCount(), 1);
    EXPECT_STREQ(table.GetColumn(0)->name, "NOMEFILE");
    EXPECT_EQ(table.GetColumn(0)->length, 130);
    double value = 0;
    EXPECT_FALSE(table.SetField(1, "X", DbCType::Double, &value, 8));
    EXPECT_EQ(table.GetErrorCode(), QVLayoutFieldTable::ErrTableIndex);
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(table.SetTableName("T"));
    EXPECT_FALSE(table.SetTableName("T"));
    EXPECT_EQ(table.GetErrorCode(), QVLayoutFieldTable::ErrTooManyTables);
    for (int i = 1; i < 512; ++i) ASSERT_TRUE(table.SetField(4, "X", DbCType::Double, &value, 8)) << i;
    EXPECT_FALSE(table.SetField(0, "X", DbCType::Double, &value, 8));
    EXPECT_EQ(table.GetErrorCode(), QVLayoutFieldTable::ErrTooManyColumns);
    EXPECT_EQ(Value(*table.GetContainer(0, 2), "C100_001"), "") << "no addresses: spare zeros";
}
