// The per-user printer settings: what shut-down writes reads back unchanged; a short file gives the
// later items their defaults; a file without its record gives nothing.
#include "app/PrinterSettingsFile.h"

#include "app/ApplicationTimer.h"
#include "print/QVPrintJob.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrinterSettingsFileTest, WhatIsWrittenReadsBackUnchanged) {
    ScratchFolder folder;
    std::string path = folder.File("KMXGENER.RCD");
    QVPrintJob written;
    written.printRecord.printer = "Ufficio";
    written.printRecord.orientation = 'L';
    written.preview = 1;
    written.bold = 0;
    written.italic = 1;
    written.defaultFontSize = 12;
    written.optionsDialog = 1;
    written.printerDialog = 1;
    ASSERT_TRUE(PrinterSettingsFile::Write(path, written));
    QVPrintJob read;
    ASSERT_TRUE(PrinterSettingsFile::Read(path, read));
    EXPECT_EQ(read.printRecord.ToText(), written.printRecord.ToText());
    EXPECT_EQ(read.preview, 1);
    EXPECT_EQ(read.bold, 0);
    EXPECT_EQ(read.italic, 1);
    EXPECT_EQ(read.defaultFontSize, 12);
    EXPECT_EQ(read.optionsDialog, 1);
    EXPECT_EQ(read.printerDialog, 1);
    // A second write replaces the file whole.
    written.printRecord.printer = "Magazzino";
    ASSERT_TRUE(PrinterSettingsFile::Write(path, written));
    ASSERT_TRUE(PrinterSettingsFile::Read(path, read));
    EXPECT_EQ(read.printRecord.printer, "Magazzino");
    EXPECT_FALSE(PrinterSettingsFile::Write(folder.File("missing/KMXGENER.RCD"), written));
}

TEST(PrinterSettingsFileTest, AShortFileTakesDefaultsAndOneWithoutItsRecordNothing) {
    ScratchFolder folder;
    std::string record = "printer=Ufficio;paper=A4;orientation=P;margins=10,10,10,10";
    std::string head = std::string(1, static_cast<char>(record.size())) + std::string(3, '\0') + std::string("\x01\x00", 2);
    struct Case {
        const char* name;
        std::string bytes;
        bool taken;
        short bold;
        long fontSize;
    };
    const Case cases[] = {
        {"record and nothing after", head + record, true, 1, 10},
        {"record and half of B", head + record + std::string(1, '\0'), true, 1, 10},
        {"record cut short", head + record.substr(0, 10), false, 7, 99},
        {"length only", head.substr(0, 4), false, 7, 99},
        {"empty", "", false, 7, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder.Write("KMXGENER.RCD", c.bytes);
        QVPrintJob job;
        job.bold = 7;
        job.defaultFontSize = 99;
        EXPECT_EQ(PrinterSettingsFile::Read(path, job), c.taken);
        EXPECT_EQ(job.bold, c.bold);
        EXPECT_EQ(job.defaultFontSize, c.fontSize);
        if (c.taken) EXPECT_EQ(job.printRecord.printer, "Ufficio");
    }
}

TEST(AutoCloseSettingTest, TheFirstCharacterChoosesTheIdleLimit) {
    const std::pair<const char*, long> cases[] = {{"0", 0},       {"1", 150000}, {"2", 330000}, {"3", 500000},
                                                  {"9x", 500000}, {"", 0},       {" 1", 0},     {"A", 500000}};
    for (const auto& [setting, limit] : cases) EXPECT_EQ(ApplicationTimer::AutoCloseLimitOf(setting), limit) << setting;
}

}  // namespace
