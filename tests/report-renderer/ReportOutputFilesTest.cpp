// The names of the PDF files beside a dataset, and the INF file put in place whole.
#include "ReportOutputFiles.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(ReportOutputFilesTest, PdfNamesOfTheDocumentAndDatasetCommands) {
    struct Case {
        const char* path;
        const char* document;
        const char* dataset;
    } cases[] = {
        {"/tmp/$korma.tmp/$X0ab12.TMP", "/tmp/$korma.tmp/$X0ab12.pdf", "/tmp/$korma.tmp/$X0ab12.PDF"},
        {"$S0A1B.TMP", "$S0A1B.pdf", "$S0A1B.PDF"},
        {"/a.b/doc", "/a.b/doc.pdf", "/a.b/doc.PDF"},
        {"/x/ab", "/x/ab.pdf", "/x/ab.PDF"},
        {"fattura.xml", "fattura.pdf", "fattura.PDF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportOutputFiles::DocumentPdfName(c.path), c.document) << c.path;
        EXPECT_EQ(ReportOutputFiles::DatasetPdfName(c.path), c.dataset) << c.path;
    }
}

TEST(ReportOutputFilesTest, TheInfIsCopiedWholeOrNotAtAll) {
    ScratchFolder scratch;
    const std::string origin = scratch.Write("orig.inf", "DOC=F1\r\nPDF=F1.pdf\r\n");
    const std::string destination = scratch.Write("F1.INF", "vecchio");
    std::string error;
    ASSERT_TRUE(ReportOutputFiles::PlaceInf(origin, destination, error)) << error;
    EXPECT_EQ(scratch.Read("F1.INF"), "DOC=F1\r\nPDF=F1.pdf\r\n");
    EXPECT_FALSE(ReportOutputFiles::PlaceInf(scratch.File("missing.inf"), destination, error));
    EXPECT_NE(error.find("missing.inf"), std::string::npos);
    EXPECT_EQ(scratch.Read("F1.INF"), "DOC=F1\r\nPDF=F1.pdf\r\n") << "kept as it was";
    EXPECT_FALSE(ReportOutputFiles::PlaceInf(origin, scratch.File("no-folder/F2.INF"), error));
}
