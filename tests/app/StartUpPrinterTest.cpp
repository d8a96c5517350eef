// The printer settings kept from the last run: a printer the desktop no longer offers gives way to
// the default record at start, the other settings stay; a record for the default printer is kept.
#include "app/PrinterSettingsFile.h"

#include "ApplicationFixture.h"
#include "kit/PrinterCheck.h"
#include "print/QVPrintJob.h"

#include <memory>
#include <string>

namespace {

class StartUpPrinterTest : public ApplicationFixture {
protected:
    // Writes the settings with the printer and paper, starts and ends a run, and reads back what the
    // run kept.
    void RunWith(const std::string& printer, QVPrintJob& kept) {
        const std::string file = Folder().File("KMXGENER.RCD");
        QVPrintJob job;
        job.printRecord.printer = printer;
        job.printRecord.paper = "A3";
        job.preview = 1;
        job.defaultFontSize = 12;
        ASSERT_TRUE(PrinterSettingsFile::Write(file, job));
        {
            QVApplication application(environment_, DemoOptions());
            ASSERT_TRUE(application.StartUp());
        }
        ASSERT_TRUE(PrinterSettingsFile::Read(file, kept));
    }
};

TEST(PrinterCheckTest, TheDefaultPrinterAlwaysExistsAnUnknownOneNot) {
    EXPECT_TRUE(PrinterCheck::Exists(""));
    EXPECT_FALSE(PrinterCheck::Exists("Stampante inesistente 4711"));
}

TEST_F(StartUpPrinterTest, AMissingPrinterGivesWayToTheDefaultRecord) {
    QVPrintJob kept;
    RunWith("Stampante inesistente 4711", kept);
    EXPECT_EQ(kept.printRecord.printer, "");
    EXPECT_EQ(kept.printRecord.paper, "A4");
    EXPECT_EQ(kept.preview, 1);
    EXPECT_EQ(kept.defaultFontSize, 12);
}

TEST_F(StartUpPrinterTest, TheDefaultPrintersRecordIsKept) {
    QVPrintJob kept;
    RunWith("", kept);
    EXPECT_EQ(kept.printRecord.paper, "A3");
    EXPECT_EQ(kept.preview, 1);
}

}  // namespace
