#include "PrintingLibraryBridge.h"

#include "DynamicLibrary.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stand-in library records every call.
std::vector<std::string> calls;
int printAnswer = 0;

int Init() {
    calls.push_back("init");
    return 0;
}
int Exit() {
    calls.push_back("exit");
    return 0;
}
int PrintFile(const char* file, const char* second, int fontSize, int fontType, int rowLength, const char* text,
              int copies, int reserved, char printDialog, char options) {
    calls.push_back(std::string("print ") + file + "|" + second + "|" + std::to_string(fontSize) + "|" +
                    std::to_string(fontType) + "|" + std::to_string(rowLength) + "|" + text + "|" +
                    std::to_string(copies) + "|" + std::to_string(reserved) + "|" + printDialog + "|" + options);
    return printAnswer;
}
int SetUpPrinter(int first, int second) {
    calls.push_back("setup " + std::to_string(first) + "," + std::to_string(second));
    return 7;
}

DynamicLibrary::Entries AllEntries() {
    return {{"InitLibrary", reinterpret_cast<void*>(&Init)},
            {"PrintFile", reinterpret_cast<void*>(&PrintFile)},
            {"SetUpPrinter", reinterpret_cast<void*>(&SetUpPrinter)},
            {"ExitLibrary", reinterpret_cast<void*>(&Exit)}};
}

class PrintingLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        printAnswer = 0;
        DynamicLibrary::RegisterStandIn("QVKPPPRN", AllEntries());
    }
    void TearDown() override {
        UnloadPrintingLibrary();
        DynamicLibrary::RemoveStandIn("QVKPPPRN");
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
    EXPECT_TRUE(calls.empty());
}

TEST_F(PrintingLibraryTest, ForwardsToTheLibraryWhenTheVariableExists) {
    ScopedEnvironment set("QVKPPPRN", "");
    ASSERT_TRUE(StartPrintingLibrary());
    EXPECT_EQ(LoadPrintingLibrary(), 0);  // loaded already: not initialised twice
    printAnswer = -10;
    EXPECT_EQ(PrintFileWithLibrary("/tmp/s.prn", "/tmp/f.SRC", 9, 2, 220, " ", 3, 55, '1', '0'), -10);
    EXPECT_EQ(SetUpPrinterWithLibrary(1, 0), 7);
    EXPECT_EQ(UnloadPrintingLibrary(), 0);
    EXPECT_EQ(UnloadPrintingLibrary(), -1);
    // The eighth value is always passed as 0.
    std::vector<std::string> expected = {"init", "print /tmp/s.prn|/tmp/f.SRC|9|2|220| |3|0|1|0", "setup 1,0", "exit"};
    EXPECT_EQ(calls, expected);
}

TEST_F(PrintingLibraryTest, AMissingLibraryOrEntryLeavesItOff) {
    struct Case {
        const char* missing;
        int result;
    };
    const Case cases[] = {{"InitLibrary", -1001}, {"PrintFile", -1002}, {"SetUpPrinter", -1003}, {"ExitLibrary", -1004}};
    ScopedEnvironment set("QVKPPPRN", "1");
    for (const Case& c : cases) {
        DynamicLibrary::Entries entries = AllEntries();
        entries.erase(c.missing);
        DynamicLibrary::RegisterStandIn("QVKPPPRN", entries);
        EXPECT_EQ(LoadPrintingLibrary(), c.result) << c.missing;
        EXPECT_FALSE(StartPrintingLibrary());
        EXPECT_FALSE(IsPrintingLibraryLoaded());
    }
    DynamicLibrary::RemoveStandIn("QVKPPPRN");
    EXPECT_EQ(LoadPrintingLibrary(), -1000);  // no stand-in and no libqvkppprn.so
    EXPECT_TRUE(calls.empty());
}
