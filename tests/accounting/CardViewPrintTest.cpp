// The print of the account card view: the window's list lines as they stand (up to the count it
// gives), the reference columns blanked on request, and the closing lines of each kind of card.
#include "accounting/QVObjMOVCO.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "support/RecordTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
std::string Record(const std::string& text) {
    std::string line = text;
    line.resize(220, ' ');
    return line + "\n";
}
// A list line with a text at each of the given positions.
std::string Line(std::initializer_list<std::pair<size_t, std::string>> fields) {
    std::string line(220, ' ');
    for (const auto& [at, text] : fields) line.replace(at, text.size(), text);
    return line;
}
std::string Closing(unsigned short number, double amount) {
    char text[40];
    FormatAmount(amount, 19, 2, text);
    char line[400];
    std::snprintf(line, sizeof line, GetMessageText(number), text);
    return line;
}
}  // namespace

class CardViewPrintTest : public RecordTest {
protected:
    std::vector<std::string> Print(const std::vector<std::string>& records, int selector, const char* from, int count,
                                   bool blankReferences = false) {
        FILE* file = std::tmpfile();
        for (const std::string& record : records) std::fputs(Record(record).c_str(), file);
        QVObjMOVCO view(Db(), "2024", "20240131", "ROSSI", false, false);
        view.blankReferenceColumns = blankReferences;
        view.SetCardViewContext(file, selector, from, -5, 150, 30, 115, 2, count);
        std::vector<std::string> lines;
        char buffer[400];
        for (int calls = 0; calls < 50; ++calls) {
            bool last = view.FormatPrintLine(buffer, 99);
            lines.push_back(buffer);
            if (last) break;
        }
        EXPECT_TRUE(view.IsEOF());
        std::fclose(file);
        return lines;
    }
};

TEST_P(CardViewPrintTest, LedgerCardWithAndWithoutFromDate) {
    const std::string first = Line({{0, "10/01/24"}, {10, "FT "}, {36, "         150,00"}, {113, "0000001"},
                                    {121, "0000009"}, {129, "00000042"}});
    const std::string second = Line({{0, "11/01/24"}, {48, "          30,00"}});
    std::vector<std::string> lines = Print({first, second, "not listed"}, -1, "20240101", 2);
    const std::vector<std::string> withFrom = {first, second, "", "", Closing(25278, -5), Closing(25279, 150),
                                               Closing(25280, 30), Closing(25281, 115), "", GetMessageText(25282),
                                               ""};
    EXPECT_EQ(lines, withFrom);
    lines = Print({first}, -1, "", 5, true);
    std::string blanked = first;
    blanked.replace(113, 7, 7, ' ').replace(121, 7, 7, ' ').replace(129, 8, 8, ' ');
    const std::vector<std::string> withoutFrom = {blanked, "", "", Closing(25279, 150), Closing(25280, 30),
                                                  Closing(25281, 115), "", GetMessageText(25282), ""};
    EXPECT_EQ(lines, withoutFrom);
}

TEST_P(CardViewPrintTest, OpenItemCardAndAnEmptyList) {
    const std::string item = Line({{0, "10/01/24"}, {102, "0000001"}});
    const std::vector<std::string> expected = {item, "", "", Closing(25281, 115)};
    EXPECT_EQ(Print({item}, 0, "", 1), expected);
    EXPECT_EQ(Print({item}, 0, "", 0), std::vector<std::string>{""}) << "nothing listed, nothing printed";
}

TELVO_DB_TEST_SUITE(CardViewPrintTest);
