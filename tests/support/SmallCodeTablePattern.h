#pragma once
// The code-table pattern checked on a table of small classes (two keys, code and description):
// indexes under the switch of each table's database, the browses on both keys with a typed
// quote, the range, find, update and delete, the browse line, every print line of a row and its
// record text.
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "db/RecordSettings.h"
#include "support/RecordFactory.h"
#include "support/RecordTest.h"

#include <memory>
#include <string>
#include <vector>

struct SmallTable {
    const char* table;
    RecordFactory make;
    const char* codeColumn;
    const char* descriptionColumn;
    size_t codeWidth;
    const char* title;
    bool* uniqueSwitch;
    // Key 1 ordered whatever the ORDER BY switch says.
    bool alwaysOrdered;
    // The print lines of the row (code "B", description "Beta", STATO "S", the other columns NULL),
    // one "\n" between two lines of a multi-line print.
    std::string printLine;
    // The record text after the object id line.
    std::string recordText;
    // Another print kind empties the line (else it leaves it).
    bool otherKindEmpties = false;
};

class SmallCodeTablePattern : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
    bool Add(const SmallTable& t, const char* code, const char* description) {
        return Db()->ExecuteDirect((std::string("INSERT INTO ") + t.table + " (" + t.codeColumn + ", " + t.descriptionColumn +
                                    ", STATO) VALUES ('" + code + "', '" + description + "', 'S')")
                                       .c_str());
    }
    static std::string PaddedCode(const char* code, size_t width) {
        std::string text = code;
        return text + std::string(width - text.size(), ' ');
    }
    // Every line of the current row, joined by "\n".
    static std::string RowLines(QVObject& record, int kind) {
        std::string lines;
        char buffer[400];
        for (int calls = 0; calls < 10; ++calls) {
            bool last = record.FormatPrintLine(buffer, kind);
            lines += buffer;
            if (last) break;
            lines += "\n";
        }
        return lines;
    }

    void CheckPattern(const SmallTable& t) {
        using List = std::vector<std::string>;
        SCOPED_TRACE(t.table);
        Db()->EnableOrderBy(true);
        UniqueIndexes = UniqueCodeIndexes = false;
        auto record = t.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        EXPECT_EQ(IndexCount(t.table), "2");
        ASSERT_TRUE(Add(t, "C", "Alfa"));
        ASSERT_TRUE(Add(t, "A", "Gamma"));
        ASSERT_TRUE(Add(t, "B", "O''Neil"));
        auto key = [&](const char* code) { return PaddedCode(code, t.codeWidth); };
        EXPECT_EQ(Keys(*record, 1, record->BrowseFrom("B", 1)), (List{key("B"), key("C")}));
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("", 0)), (List{key("C"), key("A"), key("B")}));
        EXPECT_EQ(Keys(*record, 0, record->BrowseFrom("O'Neil", 0)), (List{key("B")}));
        EXPECT_EQ(Keys(*record, 1, record->BrowseRange("A", "B", 1)), (List{key("A"), key("B")}));
        if (t.alwaysOrdered) {
            Db()->EnableOrderBy(false);
            EXPECT_EQ(Keys(*record, 1, record->BrowseFrom("", 1)), (List{key("A"), key("B"), key("C")}));
            EXPECT_EQ(Keys(*record, 0, record->BrowseRange("", "Z", 0)), (List{key("C"), key("A"), key("B")}));
        }
        EXPECT_FALSE(record->BrowseFrom("", 2));
        EXPECT_STREQ(record->GetBrowseTitle(), t.title);
        ASSERT_TRUE(record->FindByCode("B"));
        ASSERT_TRUE(SetFieldValue(record.get(), t.descriptionColumn, "Beta"));
        ASSERT_TRUE(record->Update(false));
        ASSERT_TRUE(record->FindByCode("B"));
        char description[128] = "";
        ASSERT_TRUE(GetFieldValue(record.get(), t.descriptionColumn, description, sizeof description));
        for (int k : {0, 1}) EXPECT_EQ(BrowseLine(*record, k), std::make_pair(key("B") + " " + description, key("B")));
        char buffer[300] = "kept";
        EXPECT_TRUE(record->FormatPrintLine(buffer, 2));
        EXPECT_STREQ(buffer, t.otherKindEmpties ? "" : "kept");
        EXPECT_EQ(RowLines(*record, 1), t.printLine);
        EXPECT_EQ(RecordText(*record), std::to_string(record->GetObjectId()) + "\n" + t.recordText);
        ASSERT_TRUE(record->FindByCode("A"));
        ASSERT_TRUE(record->Delete(false));
        EXPECT_EQ(QueryText(std::string("SELECT COUNT(*) FROM ") + t.table), "2");
        // Unique under the switch of the table's database only.
        for (bool own : {true, false}) {
            UniqueIndexes = UniqueCodeIndexes = !own;
            *t.uniqueSwitch = own;
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("DELETE FROM ") + t.table + " WHERE STATO='D'").c_str()));
            ASSERT_TRUE(record->RebuildIndexes());
            EXPECT_EQ(Db()->ExecuteDirect(
                          (std::string("INSERT INTO ") + t.table + " (" + t.codeColumn + ", STATO) VALUES ('B', 'D')").c_str()),
                      !own)
                << "own switch " << own;
            Errors().clear();
        }
        UniqueIndexes = false;
    }
};
