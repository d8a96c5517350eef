// List reports laid out from datasets the real writer made: the heading with the company, the
// register numbering, the body table with its values shown by type, details on two levels under
// their rows, the footer, several reports each on a new page in its orientation, copies, a template
// against the generic layout (table and bands), and files that cannot be read.
#include "FixedPitchMetrics.h"
#include "ListReportLayout.h"
#include "ReportInfo.h"
#include "SampleDatasets.h"

#include "db/MessageCatalogue.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct RecordingSink : ReportPageSink {
    std::vector<ReportPage> pages;
    void Page(const ReportPage& page) override { pages.push_back(page); }
};

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

size_t Where(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

class ListReportLayoutTest : public ::testing::Test {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};
    FixedPitchMetrics metrics_;
    RecordingSink sink_;
    ReportInfo company_;
    std::vector<std::string> messages_;

    void SetUp() override {
        OpenMessageCatalogue();
        ASSERT_TRUE(company_.Read(std::string(std::getenv("TELVO_FIXTURES")) + "/report-renderer/reportinfo.xml"));
    }
    void TearDown() override { CloseMessageCatalogue(); }

    bool Render(const std::string& path, const std::string& templates = "") {
        ListReportLayout::Options options;
        options.company = &company_;
        options.today = "15/01/2025";
        options.templateFolder = templates;
        options.notify = [this](const std::string& text) { messages_.push_back(text); };
        ListReportLayout layout(metrics_, sink_, options);
        return layout.Render(path);
    }
};

}  // namespace

TEST_F(ListReportLayoutTest, AJournalShowsHeadingValuesDetailsAndFooter) {
    ASSERT_TRUE(Render(SampleDatasets::Journal(3)));
    ASSERT_EQ(sink_.pages.size(), 2u) << "one page, two copies";
    const std::vector<std::string> texts = sink_.pages[0].Texts();
    for (const char* expected : {"Rossi & Figli S.r.l.", "Via Roma 1", "47121 Forl\xEC (FC)",
                                 "P.IVA 01234567890 - C.F. 01234567890", "15/01/2025", "2024/101",
                                 "Libro giornale bollato", "Esercizio 2024", "Dal 01/01/2024", "Al 31/12/2024",
                                 "Data", "Numero", "Descrizione", "Dare", "Avere", "31/12/2024", "1.234,50",
                                 "3.703,50", "Fattura n. 1 Societ\xE0", "TotaleDare:", "7.407,00"})
        EXPECT_TRUE(Has(texts, expected)) << expected;
    // Details under their master row, level under level.
    const size_t row1 = Where(texts, "Fattura n. 1 Societ\xE0"), row2 = Where(texts, "Fattura n. 2 Societ\xE0");
    const size_t c11 = Where(texts, "C1.1"), cc1 = Where(texts, "CC1"), c12 = Where(texts, "C1.2");
    EXPECT_LT(row1, c11);
    EXPECT_LT(c11, cc1);
    EXPECT_LT(cc1, c12);
    EXPECT_LT(c12, row2);
    EXPECT_LT(Where(texts, "C3.2"), Where(texts, "7.407,00")) << "the footer closes the report";
    // Numbers right-aligned, detail rows indented.
    for (const PageItem& item : sink_.pages[0].items)
        if (const auto* text = std::get_if<PageText>(&item)) {
            if (text->text == "1.234,50") EXPECT_EQ(text->align, TextAlign::Right);
            if (text->text == "C1.1") EXPECT_GT(text->x, ListReportLayout::Margin + 10);
            if (text->text == "CC1") EXPECT_GT(text->x, ListReportLayout::Margin + 20);
        }
    EXPECT_EQ(sink_.pages[1].Texts(), texts) << "the copy is the same pages again";
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ListReportLayoutTest, RegisterPagesAreNumberedFromTheFirstPage) {
    ASSERT_TRUE(Render(SampleDatasets::Journal(150)));
    ASSERT_GE(sink_.pages.size(), 6u);
    const size_t perCopy = sink_.pages.size() / 2;
    for (size_t p = 0; p < perCopy; ++p) {
        EXPECT_TRUE(Has(sink_.pages[p].Texts(), "2024/" + std::to_string(101 + p))) << p;
        EXPECT_TRUE(Has(sink_.pages[p].Texts(), "Descrizione")) << "captions on every page";
        EXPECT_TRUE(Has(sink_.pages[p].Texts(), "Rossi & Figli S.r.l.")) << "heading on every page";
        for (const PageItem& item : sink_.pages[p].items)
            if (const auto* text = std::get_if<PageText>(&item)) EXPECT_LE(text->y, sink_.pages[p].Height() - 28);
    }
    EXPECT_TRUE(Has(sink_.pages[perCopy].Texts(), "2024/101")) << "the second copy numbers again";
}

TEST_F(ListReportLayoutTest, EachReportBeginsANewPageInItsOrientation) {
    ASSERT_TRUE(Render(SampleDatasets::TwoReports()));
    ASSERT_EQ(sink_.pages.size(), 2u);
    EXPECT_FALSE(sink_.pages[0].landscape);
    EXPECT_TRUE(sink_.pages[1].landscape);
    EXPECT_TRUE(Has(sink_.pages[0].Texts(), "A1"));
    EXPECT_FALSE(Has(sink_.pages[0].Texts(), "B2"));
    EXPECT_TRUE(Has(sink_.pages[1].Texts(), "B2"));
    EXPECT_TRUE(Has(sink_.pages[1].Texts(), "Pag. 2"));
}

TEST_F(ListReportLayoutTest, ATemplateChoosesTheColumnsAndAMalformedOneGivesTheGenericLayout) {
    const std::string path = SampleDatasets::Journal(2, false);
    scratch_.Write("725.REPX",
                   "<template orient='L' fontSize='9'><body>"
                   "<column name='CALCOLATO.Numero' caption='N.' width='6' align='left'/>"
                   "<column name='CALCOLATO.Dare' caption='Importo dare' width='14' decimals='0'/>"
                   "<column name='CALCOLATO.Avere' caption='Avere' width='14' blankWhenZero='yes'/>"
                   "<column name='CALCOLATO.Manca' caption='Manca' width='8'/>"
                   "</body><footer><column name='CALCOLATO.TotaleDare' caption='Totale'/></footer></template>");
    ASSERT_TRUE(Render(path, scratch_.Path()));
    ASSERT_EQ(sink_.pages.size(), 2u);
    const std::vector<std::string> texts = sink_.pages[0].Texts();
    EXPECT_TRUE(sink_.pages[0].landscape);
    for (const char* expected : {"N.", "Importo dare", "Manca", "1.235", "2.469", "Totale:"})
        EXPECT_TRUE(Has(texts, expected)) << expected;
    EXPECT_FALSE(Has(texts, "Descrizione")) << "only the template's columns";
    EXPECT_TRUE(messages_.empty());

    // The same file made malformed: the generic layout, one message naming the file.
    sink_.pages.clear();
    const std::string broken = scratch_.Write("725.REPX", "<template><body><column name='X'></body>");
    ASSERT_TRUE(Render(path, scratch_.Path()));
    EXPECT_TRUE(Has(sink_.pages[0].Texts(), "Descrizione"));
    ASSERT_EQ(messages_.size(), 1u) << "one message for both copies";
    EXPECT_NE(messages_[0].find(broken), std::string::npos);
}

TEST_F(ListReportLayoutTest, TheGenericLayoutUsesRecordColumnsWithAValueAndBandsWhenTooWide) {
    QVReportDataset d;
    d.SetHeadingTitle("2024", "Colonne larghe");
    d.SetLandscape(false);
    for (int c = 0; c < 12; ++c) d.AddColumn(("Testo" + std::to_string(c)).c_str(), 0, 40);
    for (int r = 0; r < 2; ++r) {
        d.NewRow(0);
        for (int c = 0; c < 12; ++c)
            d.SetString(("Testo" + std::to_string(c)).c_str(), std::string(40, static_cast<char>('a' + c)).c_str());
    }
    ASSERT_TRUE(d.WriteFile());
    ASSERT_TRUE(Render(d.GetFileName()));
    ASSERT_FALSE(sink_.pages.empty());
    const std::vector<std::string> texts = sink_.pages[0].Texts();
    EXPECT_TRUE(sink_.pages[0].landscape) << "landscape first";
    EXPECT_TRUE(Has(texts, "Testo0:")) << "bands of caption and value";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(40, 'l')), 2);
    EXPECT_EQ(ListReportLayout::Caption("CALCOLATO.Dare"), "Dare");
    EXPECT_EQ(ListReportLayout::Caption("PIACON.DESCRIZION"), "DESCRIZION");
}

TEST_F(ListReportLayoutTest, AFileThatCannotBeReadGivesNoPage) {
    const std::string path = scratch_.Write("cut.xml", "<?xml version='1.0' encoding='windows-1252' ?><REPORTS><REPORT>");
    ListReportLayout layout(metrics_, sink_, {});
    EXPECT_FALSE(layout.Render(path));
    EXPECT_NE(layout.Error(), "");
    EXPECT_TRUE(sink_.pages.empty());
    EXPECT_FALSE(layout.Render(scratch_.File("missing.xml")));
    EXPECT_TRUE(sink_.pages.empty());
}

TEST_F(ListReportLayoutTest, HostileValuesAreKeptWithinBounds) {
    const std::string huge(200000, 'x');
    const std::string path = scratch_.Write(
        "hostile.xml",
        "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><REPORTS><REPORT ORIENT='P' ID='-5'>"
        "<PARAMETERS><PARAMETER NAME='NumeroCopie' ID='102' TYPE='I'>100000</PARAMETER>"
        "<PARAMETER NAME='NumPagIniziale' ID='100' TYPE='I'>-7</PARAMETER>"
        "<PARAMETER NAME='AnnoNumerazione' ID='101' TYPE='I'>2024</PARAMETER></PARAMETERS>"
        "<DATASET NAME='Dataset0'><SCHEMA><TABLE NAME='Corpo'><COLUMN NAME='CALCOLATO.ID_Riga' TYPE='I'/>"
        "<COLUMN NAME='CALCOLATO.Importo' TYPE='D' DEC='1000000'/><COLUMN NAME='CALCOLATO.Testo' TYPE='C' LEN='99999999'/>"
        "</TABLE><RELATION NAME='R' MASTER='Corpo.CALCOLATO.ID_Riga' SLAVE='Corpo.CALCOLATO.ID_Riga'/></SCHEMA><DATA>"
        "<TABLE NAME='Corpo'><ROW><COLUMN NAME='CALCOLATO.ID_Riga'>1</COLUMN><COLUMN NAME='CALCOLATO.Importo'>1e300</COLUMN>"
        "<COLUMN NAME='CALCOLATO.Testo'>" + huge + "</COLUMN><COLUMN NAME='Sconosciuta'>y</COLUMN></ROW></TABLE>"
        "</DATA></DATASET></REPORT></REPORTS>");
    ASSERT_TRUE(Render(path));
    EXPECT_EQ(sink_.pages.size(), static_cast<size_t>(ListReportLayout::MaxCopies)) << "copies bounded";
    EXPECT_TRUE(Has(sink_.pages[0].Texts(), "2024/1")) << "pages numbered from 1 at least";
    for (const PageItem& item : sink_.pages[0].items)
        if (const auto* text = std::get_if<PageText>(&item)) EXPECT_LT(text->text.size(), 1000u);
}

TEST_F(ListReportLayoutTest, TheLogoIsDrawnWhenItsFileExistsWhateverTheCaseOfItsName) {
    const std::string logo = scratch_.Write("logo.png", "png");
    company_.logo = scratch_.File("LOGO.PNG");
    ASSERT_TRUE(Render(SampleDatasets::Journal(1, false)));
    const PageImage* image = nullptr;
    for (const PageItem& item : sink_.pages[0].items)
        if (const auto* found = std::get_if<PageImage>(&item)) image = found;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->path, logo);
    sink_.pages.clear();
    company_.logo = scratch_.File("altro.png");
    ASSERT_TRUE(Render(SampleDatasets::Journal(1, false)));
    for (const PageItem& item : sink_.pages[0].items) EXPECT_FALSE(std::holds_alternative<PageImage>(item));
}
