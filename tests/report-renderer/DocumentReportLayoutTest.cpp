// Documents laid out by their graphical layout stored on both databases, from datasets the real
// document writer made: each document from a new page, the head on every page, the body from its
// first line so many rows a page with notes and batches under their row, the foot on the last page,
// a field at its line and column, the form under every page, the documents' own copies.
#include "DocumentReportLayout.h"
#include "FixedPitchMetrics.h"

#include "SampleDocuments.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct RecordingSink : ReportPageSink {
    std::vector<ReportPage> pages;
    void Page(const ReportPage& page) override { pages.push_back(page); }
};

const PageText* Find(const ReportPage& page, const std::string& text) {
    for (const PageItem& item : page.items)
        if (const auto* t = std::get_if<PageText>(&item); t && t->text == text) return t;
    return nullptr;
}

}  // namespace

class DocumentReportLayoutTest : public DocumentDatasetTest {
protected:
    FixedPitchMetrics metrics_;
    RecordingSink sink_;
};

TEST_P(DocumentReportLayoutTest, DocumentsArePlacedByTheirLayout) {
    const std::string path = WriteDocuments();
    std::vector<std::string> forms;
    DocumentReportLayout::Options options;
    options.drawForm = [&](const std::string& form, const DocumentReportLayout::Grid&, ReportPage& page) {
        forms.push_back(form);
        page.items.push_back(PageRect{10, 10, 100, 100, 1, false});
    };
    DocumentReportLayout layout(metrics_, sink_, options);
    ASSERT_TRUE(layout.Render(path, Db())) << layout.Error();
    // Seven lines of the first document at three a page, one page, then two copies of one page.
    ASSERT_EQ(sink_.pages.size(), 6u);
    const char* heads[] = {"F1", "F1", "F1", "F2", "F3", "F3"};
    const double cell = 0.6 * 10, line = 1.2 * 10, margin = DocumentReportLayout::Margin;
    for (size_t p = 0; p < sink_.pages.size(); ++p) {
        const PageText* head = Find(sink_.pages[p], heads[p]);
        ASSERT_NE(head, nullptr) << p;
        EXPECT_DOUBLE_EQ(head->x, margin + 59 * cell);
        EXPECT_DOUBLE_EQ(head->y, margin + 1 * line);
        EXPECT_NE(Find(sink_.pages[p], "31/12/2024"), nullptr) << "the head on every page";
        ASSERT_FALSE(sink_.pages[p].items.empty());
        EXPECT_TRUE(std::holds_alternative<PageRect>(sink_.pages[p].items[0])) << "the form under the page";
    }
    EXPECT_EQ(forms, std::vector<std::string>(5, "FATTURA")) << "drawn once a page laid out, copies sent again";
    // The foot only on each document's last page.
    EXPECT_EQ(Find(sink_.pages[0], "100,00"), nullptr);
    EXPECT_EQ(Find(sink_.pages[1], "100,00"), nullptr);
    ASSERT_NE(Find(sink_.pages[2], "100,00"), nullptr);
    EXPECT_DOUBLE_EQ(Find(sink_.pages[2], "100,00")->y, margin + 59 * line);
    EXPECT_NE(Find(sink_.pages[3], "200,00"), nullptr);
    // Body rows from the first body line, notes and batches under their row.
    const PageText* first = Find(sink_.pages[0], "Riga 1.1");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->y, margin + 9 * line);
    EXPECT_DOUBLE_EQ(first->x, margin + 1 * cell);
    const PageText* note = Find(sink_.pages[0], "Consegna al piano");
    ASSERT_NE(note, nullptr);
    EXPECT_DOUBLE_EQ(note->y, margin + 10 * line);
    EXPECT_DOUBLE_EQ(note->x, margin + 3 * cell);
    EXPECT_NE(Find(sink_.pages[0], "Riga 1.2"), nullptr);
    const PageText* lot = Find(sink_.pages[1], "L-2024");
    ASSERT_NE(lot, nullptr) << "the fourth line begins the second page";
    EXPECT_DOUBLE_EQ(lot->y, margin + 9 * line);
    EXPECT_DOUBLE_EQ(lot->x, margin + 9 * cell);
    const PageText* quantity = Find(sink_.pages[0], "1.234,50");
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->align, TextAlign::Right);
    EXPECT_NE(Find(sink_.pages[2], "Riga 1.5"), nullptr);
    EXPECT_NE(Find(sink_.pages[4], "Riga 3.2"), nullptr);
    EXPECT_NE(Find(sink_.pages[5], "Riga 3.2"), nullptr);
}

TEST_P(DocumentReportLayoutTest, AMissingLayoutOrAnUnreadableFileGivesNoPage) {
    const std::string path = WriteDocuments();
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM DISDOCGR"));
    DocumentReportLayout layout(metrics_, sink_, {});
    EXPECT_FALSE(layout.Render(path, Db()));
    EXPECT_NE(layout.Error(), "");
    EXPECT_FALSE(layout.Render(scratch_.File("missing.xml"), Db()));
    EXPECT_TRUE(sink_.pages.empty());
}

TELVO_DB_TEST_SUITE(DocumentReportLayoutTest);
