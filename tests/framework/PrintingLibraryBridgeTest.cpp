#include "PrintingLibraryBridge.h"

#include "support/PrintingLibraryStandIn.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PrintingLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrintingLibraryStandIn::Register();
        PrintingLibraryStandIn::printAnswer = 0;
        PrintingLibraryStandIn::setUpAnswer = 7;
    }
    void TearDown() override {
        UnloadPrintingLibrary();
        PrintingLibraryStandIn::Remove();
    }
};

}  // namespace

TEST_F(PrintingLibraryTest, NothingIsLoadedWithoutTheEnvironmentVariable) {
    ScopedEnvironment unset("QVKPPPRN", nullptr);
    EXPECT_FALSE(StartPrintingLibrary());
    EXPECT_FALSE(IsPrintingLibraryLoaded());
    EXPECT_EQ(PrintFileWithLibrary("a.prn", "", 10, 1, 220, " ", 1, 0, '0', '0'), -1000);
    EXPECT_EQ(SetUpPrinterWithLibrary(1, 0), -1000);
    EXPECT_EQ(UnloadPrintingLibrary(), -1);
    EXPECT_TRUE(PrintingLibraryStandIn::calls.empty());
}

TEST_F(PrintingLibraryTest, ForwardsToTheLibraryWhenTheVariableExists) {
    ScopedEnvironment set("QVKPPPRN", "");
    ASSERT_TRUE(StartPrintingLibrary());
    EXPECT_EQ(LoadPrintingLibrary(), 0);  // loaded already: not initialised twice
    PrintingLibraryStandIn::printAnswer = -10;
    EXPECT_EQ(PrintFileWithLibrary("/tmp/s.prn", "/tmp/f.SRC", 9, 2, 220, " ", 3, 55, '1', '0'), -10);
    EXPECT_EQ(SetUpPrinterWithLibrary(1, 0), 7);
    EXPECT_EQ(UnloadPrintingLibrary(), 0);
    EXPECT_EQ(UnloadPrintingLibrary(), -1);
    // The eighth value is always passed as 0.
    std::vector<std::string> expected = {"init", "print /tmp/s.prn|/tmp/f.SRC|9|2|220| |3|0|1|0", "setup 1,0", "exit"};
    EXPECT_EQ(PrintingLibraryStandIn::calls, expected);
}

TEST_F(PrintingLibraryTest, AMissingLibraryOrEntryLeavesItOff) {
    struct Case {
        const char* missing;
        int result;
    };
    const Case cases[] = {{"InitLibrary", -1001}, {"PrintFile", -1002}, {"SetUpPrinter", -1003}, {"ExitLibrary", -1004}};
    ScopedEnvironment set("QVKPPPRN", "1");
    for (const Case& c : cases) {
        PrintingLibraryStandIn::Register({c.missing});
        EXPECT_EQ(LoadPrintingLibrary(), c.result) << c.missing;
        EXPECT_FALSE(StartPrintingLibrary());
        EXPECT_FALSE(IsPrintingLibraryLoaded());
    }
    PrintingLibraryStandIn::Remove();
    EXPECT_EQ(LoadPrintingLibrary(), -1000);  // no stand-in and no libqvkppprn.so
    EXPECT_TRUE(PrintingLibraryStandIn::calls.empty());
}
