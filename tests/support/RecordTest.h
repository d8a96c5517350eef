#pragma once
// The database fixture for record classes: the catalogue built beside the tests is open, the
// program-wide settings are back at their defaults after every test, and small helpers read the
// lines a record object gives.
#include "db/MessageCatalogue.h"
#include "db/QVObject.h"
#include "db/RecordSettings.h"
#include "support/DbTest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

class RecordTest : public DbTest {
private:
    std::string PlainIndexText(std::string text) {
        if (!IsPostgres()) return text;
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        for (size_t at; (at = text.find(" USING BTREE")) != std::string::npos;) text.erase(at, 12);
        size_t on = text.find(" ON ");
        size_t dot = on == std::string::npos ? std::string::npos : text.find('.', on);
        if (dot != std::string::npos && text.find_first_of(" (", on + 4) > dot) text.erase(on + 4, dot + 1 - (on + 4));
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    }

protected:
    void SetUp() override {
        DbTest::SetUp();
        OpenMessageCatalogue();
    }
    void TearDown() override {
        UniqueIndexes = GraphicalReports = EuroPrint = EuroCompany = false;
        EuroDecimals = 2;
        NationalDecimals = 0;
        LocationsManaged = LotsManaged = ExtendedDescriptions = false;
        CloseMessageCatalogue();
        DbTest::TearDown();
    }

    // The browse line and the key value of the current row.
    static std::pair<std::string, std::string> BrowseLine(QVObject& record, int key) {
        char buffer[400] = {};
        EXPECT_TRUE(record.FormatBrowseLine(buffer, key));
        return {buffer, buffer + 80};
    }

    // The key values of every row of the selection just made.
    static std::vector<std::string> Keys(QVObject& record, int key, bool selected) {
        std::vector<std::string> keys;
        if (!selected) return keys;
        do keys.push_back(BrowseLine(record, key).second);
        while (record.Fetch());
        return keys;
    }

    // The record written to a text stream, as text.
    static std::string RecordText(QVObject& record) {
        FILE* stream = std::tmpfile();
        EXPECT_TRUE(record.WriteRecord(stream));
        std::string text;
        std::rewind(stream);
        for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
        std::fclose(stream);
        return text;
    }

    // Reads a record text into the record.
    static bool ReadText(QVObject& record, const std::string& text) {
        FILE* stream = std::tmpfile();
        std::fputs(text.c_str(), stream);
        std::rewind(stream);
        bool ok = record.ReadRecord(stream);
        std::fclose(stream);
        return ok;
    }

    // Every print line of every row of the selection just made, each with what the record
    // answered (true after a row's last line).
    static std::vector<std::pair<std::string, bool>> PrintLines(QVObject& record, bool selected, int kind = 0) {
        std::vector<std::pair<std::string, bool>> lines;
        char buffer[400];
        for (bool more = selected; more; more = record.Fetch()) {
            for (int calls = 0; calls < 10; ++calls) {
                bool last = record.FormatPrintLine(buffer, kind);
                lines.emplace_back(buffer, last);
                if (last) break;
            }
        }
        return lines;
    }

    // How many indexes the table has.
    std::string IndexCount(const std::string& table) {
        std::string lower = table;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return QueryText(IsPostgres() ? "SELECT COUNT(*) FROM pg_indexes WHERE tablename='" + lower +
                                            "' AND schemaname=current_schema()"
                                      : "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='" + table + "'");
    }

    // The CREATE texts of the table's indexes, sorted and joined by " | ". SQLite keeps each
    // statement as it was written; PostgreSQL keeps a form of its own, so there the texts are
    // compared in one plain form (capitals, without blanks, schema and index method).
    std::string IndexTexts(const std::string& table) {
        std::string lower = table;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string joined =
            QueryText(IsPostgres() ? "SELECT string_agg(indexdef, '|') FROM pg_indexes WHERE tablename='" + lower +
                                         "' AND schemaname=current_schema()"
                                   : "SELECT group_concat(sql, '|') FROM sqlite_master WHERE type='index' AND tbl_name='" +
                                         table + "'");
        std::vector<std::string> texts;
        if (joined == "<null>") joined.clear();
        for (size_t from = 0, bar; !joined.empty() && from <= joined.size(); from = bar + 1) {
            bar = joined.find('|', from);
            if (bar == std::string::npos) bar = joined.size();
            texts.push_back(joined.substr(from, bar - from));
        }
        return PlainIndexTexts(texts);
    }
    // The texts a class should have written, in the form IndexTexts gives.
    std::string PlainIndexTexts(std::vector<std::string> texts) {
        for (std::string& text : texts) text = PlainIndexText(text);
        std::sort(texts.begin(), texts.end());
        std::string joined;
        for (const std::string& text : texts) joined += (joined.empty() ? "" : " | ") + text;
        return joined;
    }

    bool Exists(const std::string& table, const std::string& condition) {
        return QueryText("SELECT COUNT(*) FROM " + table + " WHERE " + condition) != "0";
    }
};
