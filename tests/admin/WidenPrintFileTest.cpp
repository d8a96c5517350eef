#include "admin/WidenPrintFile.h"
#include "FileLimit.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Wide(const std::string& text, char separator)
{
    std::string record = text;
    record.resize(220, ' ');
    return record + separator;
}

TEST(WidenPrintFileTest, WidensEveryRecordAndEndsWithABlankOne)
{
    ScratchFolder folder;
    std::string target = folder.File("wide.prn");
    struct Case {
        std::string source;
        std::string expected;
    };
    const Case cases[] = {
        {"", Wide("", '\0')},
        {std::string(132, 'A') + "\n" + std::string(132, 'B') + "\f",
         Wide(std::string(132, 'A'), '\n') + Wide(std::string(132, 'B'), '\f') + Wide("", '\0')},
        // a record without its separator, and a short last record that keeps its bytes
        {std::string(132, 'A'), Wide(std::string(132, 'A'), '\0') + Wide("", '\0')},
        {std::string(132, 'A') + "\n" + std::string(50, 'C'),
         Wide(std::string(132, 'A'), '\n') + Wide(std::string(50, 'C'), '\0') + Wide("", '\0')},
    };
    for (const Case& c : cases) {
        std::string source = folder.Write("narrow.prn", c.source);
        ASSERT_EQ(WidenPrintFile(source.c_str(), target.c_str()), 0);
        EXPECT_EQ(folder.Read("wide.prn"), c.expected) << c.source.size();
    }
}

TEST(WidenPrintFileTest, ReportsWhatFailed)
{
    ScratchFolder folder;
    std::string records;
    for (int i = 0; i < 20; ++i)
        records += std::string(132, 'A') + "\n";
    std::string source = folder.Write("narrow.prn", records);
    EXPECT_EQ(WidenPrintFile(folder.File("missing.prn").c_str(), folder.File("wide.prn").c_str()), 1);
    EXPECT_EQ(WidenPrintFile(source.c_str(), folder.File("no/wide.prn").c_str()), 2);
    FileLimit limit(1000);
    EXPECT_EQ(WidenPrintFile(source.c_str(), folder.File("wide.prn").c_str()), 3);
}

} // namespace
