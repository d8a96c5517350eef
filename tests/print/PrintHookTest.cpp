// The customisation plug-in's part in a text print (save hook code -2000): it rewrites the
// headings, takes over every line, or makes the lines alone.
#include "PrintTestFixture.h"
#include "framework/CustomisationHooks.h"
#include "support/PluginStandIn.h"
#include "framework/QVObjQueryPrint.h"

#include <cctype>
#include <cstring>

namespace {

enum class Mode { RewriteHeading2, TakeLines, MakeLines };
Mode mode = Mode::RewriteHeading2;
std::vector<std::string> offers;

bool PluginSave(void* object, int code) {
    if (code == 198) return false;
    if (code != -2000) return true;
    auto* query = static_cast<QVObjQueryPrint*>(object);
    offers.push_back(std::to_string(query->requestNumber) + ":" + query->text);
    switch (mode) {
    case Mode::RewriteHeading2:
        if (query->requestNumber == 2) std::strcpy(query->text, "RISCRITTA");
        return true;
    case Mode::TakeLines:
        if (query->requestNumber == 1) return false;
        if (query->requestNumber == QVObjQueryPrint::PrintLineRequest) {
            for (char* c = query->text; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
            return std::strcmp(query->text, "A1") != 0;  // the row of "a1" gets one more line
        }
        return true;
    case Mode::MakeLines:
        if (query->requestNumber == 1) {
            query->requestNumber = 7;
            return false;
        }
        if (query->requestNumber == QVObjQueryPrint::PrintLineRequest) {
            std::snprintf(query->text, sizeof query->text, "DAL PLUG-IN");
            return true;
        }
        return true;
    }
    return true;
}

class PrintHookTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        offers.clear();
        ASSERT_TRUE(LoadPluginStandIn(&PluginSave));
    }
    void TearDown() override {
        UnloadPluginStandIn();
        PrintTest::TearDown();
    }
};

TEST_F(PrintHookTest, ThePluginRewritesAHeadingAndLeavesTheLinesAlone) {
    mode = Mode::RewriteHeading2;
    PrintLinesRecord record({{"a1"}});
    capture.job.SetHeadings(1, "UNO", "DUE", "TRE");
    EXPECT_EQ(PrintCapture::SpoolLines(capture.PreviewSpool(record))[3], "RISCRITTA[*]");
    EXPECT_EQ(offers, (std::vector<std::string>{"1:UNO", "2:DUE", "3:TRE"}));
    EXPECT_EQ(capture.job.Heading(2), "RISCRITTA");
}

TEST_F(PrintHookTest, ThePluginTakingTheFirstHeadingRewritesEveryLineAndEndsTheRows) {
    mode = Mode::TakeLines;
    PrintLinesRecord record({{"a1", "a2", "a3"}, {"b1"}});
    capture.job.SetHeadings(0, "", "", "");
    const auto pages = capture.PrintPages(record);
    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{{"0,20 [A1]", "0,40 [A2]", "0,60 [B1]"}}));
    EXPECT_EQ(offers, (std::vector<std::string>{"1:", "2:", "3:", "100:a1", "100:a2", "100:b1"}));
}

TEST_F(PrintHookTest, ThePluginChangingTheRequestMakesTheLinesAlone) {
    mode = Mode::MakeLines;
    PrintLinesRecord record({{"a1", "a2"}, {"b1"}});
    capture.job.SetHeadings(0, "", "", "");
    const auto pages = capture.PrintPages(record);
    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{{"0,20 [DAL PLUG-IN]", "0,40 [DAL PLUG-IN]"}}));
    EXPECT_EQ(record.linesMade, 0);
}

// While a document is printed for sending, the save hooks of its events are skipped (answered
// true); the job tells the hooks through the link it installs, also its direct-output mode.
TEST_F(PrintHookTest, TheJobTellsTheHooksWhenItPrintsForSending) {
    EXPECT_FALSE(HookSaveObject(nullptr, 198));
    capture.job.SetFaxOutput("1", "", nullptr);
    EXPECT_TRUE(HookSaveObject(nullptr, 198));
    PrintLinesRecord record({{"a"}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.Start(nullptr, &record, 0, 0);  // no counter: the fax print stops, and its output with it
    EXPECT_FALSE(capture.job.FaxOutput());
    EXPECT_FALSE(HookSaveObject(nullptr, 198));
    capture.job.SetMailOutput("s", "", "", "DOCUM.PDF", 0);
    EXPECT_TRUE(HookSaveObject(nullptr, 198));
}

}  // namespace
