// The printer settings kept between runs: written and read back, and a damaged text keeps the
// defaults of what it cannot read.
#include "PrintRecord.h"
#include "RecordingPrintDevice.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintRecordTest, TheTextReadsBackWhole) {
    PrintRecord record;
    record.printer = "Ufficio 2";
    record.paper = "Letter";
    record.orientation = 'L';
    record.marginLeft = 5;
    record.marginTop = 7.5;
    EXPECT_EQ(record.ToText(), "printer=Ufficio 2;paper=Letter;orientation=L;margins=5,7.5,10,10");
    PrintRecord read;
    ASSERT_TRUE(read.FromText(record.ToText()));
    EXPECT_EQ(read.ToText(), record.ToText());
}

TEST(PrintRecordTest, DamagedPartsKeepTheirDefaults) {
    struct Case {
        const char* text;
        bool usable;
        const char* expected;
    };
    const Case cases[] = {
        {"", false, "printer=;paper=A4;orientation=P;margins=10,10,10,10"},
        {"garbage", false, "printer=;paper=A4;orientation=P;margins=10,10,10,10"},
        {"orientation=X;margins=1,2,3", false, "printer=;paper=A4;orientation=P;margins=10,10,10,10"},
        {"margins=-1,2,3,4;paper=", false, "printer=;paper=A4;orientation=P;margins=10,10,10,10"},
        {"margins=1e9,2,3,4;orientation=L", true, "printer=;paper=A4;orientation=L;margins=10,10,10,10"},
        {"margins=1,2,3,4,5;printer=P1", true, "printer=P1;paper=A4;orientation=P;margins=10,10,10,10"},
    };
    for (const Case& c : cases) {
        PrintRecord record;
        EXPECT_EQ(record.FromText(c.text), c.usable) << c.text;
        EXPECT_EQ(record.ToText(), c.expected) << c.text;
    }
}

TEST(RecordingPrintDeviceTest, RecordsPagesAndRefusesThePageAsked) {
    RecordingPrintDevice device;
    device.RefusePage(2, "inceppata");
    EXPECT_TRUE(device.OpenPage());
    device.DrawText(0, 20, "A");
    device.ClosePage();
    EXPECT_FALSE(device.OpenPage());
    EXPECT_EQ(device.Error(), "inceppata");
    EXPECT_EQ(device.Operations(), (std::vector<std::string>{"open 1", "text 0,20 [A]", "close 1", "refused 2"}));
    EXPECT_FALSE(device.DrawImage("/nessun/file.bmp", 0, 0, 1, 1));
}

}  // namespace
