// Document datasets through the report link into PDF files and onto the printer, on both
// databases: each document on its pages, the head repeated, the foot on the last page, the form
// FATTURA drawn under every page, the document PDF named after the file.
#include "ReportRenderer.h"
#include "PdfText.h"
#include "SampleDocuments.h"

#include "framework/ReportLinkEntries.h"
#include "kit/RecordingPrintDevice.h"
#include "print/PrintContext.h"
#include "support/GuiTestApplication.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>

using PdfText::Has;

class DocumentRenderingTest : public DocumentDatasetTest {
protected:
    void SetUp() override {
        DocumentDatasetTest::SetUp();
        if (HasFatalFailure()) return;
        PrintState() = PrintContext();
        PrintState().company = Db();
        PrintState().startFolder = scratch_.Path();
        // The form: a frame, a rule and a caption (text size 10 at column 50, line 1).
        scratch_.Write("fattura", "* modulo di prova\n"
                                  "R00 0000 0000 0800 0600\n"
                                  "L01 0000 0080 0800 0080\n"
                                  "T10 0500 0010 FATTURA ACCOMPAGNATORIA\n");
        ReportRenderer::Instance().Reset();
        ReportRenderer::Instance().hooks = ReportRenderer::Hooks();
        ReportRenderer::Install();
    }
    void TearDown() override {
        ReportLink::Install(nullptr);
        PrintState() = PrintContext();
        DocumentDatasetTest::TearDown();
    }
};

TEST_P(DocumentRenderingTest, DocumentsLieOnTheirPagesOverTheirForm) {
    const std::string path = WriteDocuments();
    ASSERT_EQ(KORMARPTLNKExecute(140, path.c_str(), nullptr), 0);
    const std::string pdf = path.substr(0, path.size() - 4) + ".pdf";
    const auto pages = PdfText::Words(pdf);
    ASSERT_EQ(pages.size(), 6u) << "three pages, one, and two copies of one";
    const char* heads[] = {"F1", "F1", "F1", "F2", "F3", "F3"};
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(Has(pages[p], heads[p])) << p;
        EXPECT_TRUE(Has(pages[p], "31/12/2024")) << "the head on every page " << p;
        EXPECT_TRUE(Has(pages[p], "ACCOMPAGNATORIA")) << "the form under every page " << p;
    }
    EXPECT_FALSE(Has(pages[0], "100,00"));
    EXPECT_FALSE(Has(pages[1], "100,00"));
    EXPECT_TRUE(Has(pages[2], "100,00")) << "the foot on the last page";
    EXPECT_TRUE(Has(pages[0], "Consegna"));
    EXPECT_TRUE(Has(pages[1], "L-2024"));
    EXPECT_TRUE(Has(pages[3], "200,00"));
    // The number at column 60 of the grid: 59 cells of Liberation Mono 10 (6 points) from the margin.
    EXPECT_NEAR(PdfText::WordLeft(pdf, "F1"), 20 + 59 * 6.0, 1.0);
}

TEST_P(DocumentRenderingTest, ADocumentPrintDrawsTheFormAndTheFieldsAtTheirGridPlaces) {
    const std::string path = WriteDocuments();
    std::shared_ptr<const std::vector<std::string>> printed;
    ReportRenderer::Instance().hooks.openPrinter = [&](const PrintRecord&, const std::string&) {
        auto device = std::make_unique<RecordingPrintDevice>();
        printed = device->SharedOperations();
        return device;
    };
    ASSERT_EQ(KORMARPTLNKExecute(170, path.c_str(), nullptr), 0);
    ASSERT_NE(printed, nullptr);
    const auto& ops = *printed;
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const std::string& op) { return op.rfind("open ", 0) == 0; }), 6);
    // The form's rule and caption come before the page's first field.
    const auto caption = std::find_if(ops.begin(), ops.end(), [](const std::string& op) {
        return op.find("[FATTURA ACCOMPAGNATORIA]") != std::string::npos;
    });
    const auto head = std::find_if(ops.begin(), ops.end(), [](const std::string& op) { return op.find("[F1]") != std::string::npos; });
    ASSERT_NE(caption, ops.end());
    ASSERT_NE(head, ops.end());
    EXPECT_LT(caption, head);
    EXPECT_NE(std::find_if(ops.begin(), ops.end(), [](const std::string& op) { return op.rfind("line ", 0) == 0; }), ops.end());
}

TELVO_DB_TEST_SUITE(DocumentRenderingTest);
