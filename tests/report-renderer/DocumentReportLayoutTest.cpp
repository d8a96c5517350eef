// Documents laid out by their graphical layout stored on both databases, from datasets the real
// document writer made: each document from a new page, the head on every page, the body from its
// first line so many rows a page with notes and batches under their row, the foot on the last page,
// a field at its line and column, the form under every page, the documents' own copies.
#include "DocumentReportLayout.h"
#include "FixedPitchMetrics.h"

#include "print/QVDocReportWriter.h"
#include "print/QVObjDISDOCGR.h"
#include "support/RecordTest.h"
#include "support/ScratchFolder.h"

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

struct Row {
    const char* section;
    const char* field;
    const char* description;
    const char* type;
    const char* line;
    const char* column;
    double length;
    double decimals;
};

using Table = QVDocReportTable;

}  // namespace

class DocumentReportLayoutTest : public RecordTest {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};
    FixedPitchMetrics metrics_;
    RecordingSink sink_;

    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjDISDOCGR table(Db());
        ASSERT_TRUE(table.CreateTable(0));
        const Row rows[] = {
            {"T", "1", "Numero", "C", "2", "60", 10, 0},      {"T", "2", "Data", "D", "3", "60", 10, 0},
            {"C", "10", "Descrizione", "C", "10", "2", 30, 0}, {"C", "20", "Quantita", "N", "10", "40", 12, 2},
            {"C", "167", "Nota", "C", "10", "4", 40, 0},       {"C", "156", "Lotto", "C", "10", "10", 12, 0},
            {"P", "5", "Totale", "N", "60", "60", 12, 2},
        };
        for (const Row& r : rows) {
            QVObjDISDOCGR row(Db());
            std::snprintf(row.TIPOEFFETT, sizeof row.TIPOEFFETT, "F");
            std::snprintf(row.NUMERO, sizeof row.NUMERO, "01");
            std::snprintf(row.FORMATO, sizeof row.FORMATO, "%s", r.section);
            std::snprintf(row.COD_CAMPO, sizeof row.COD_CAMPO, "%s", r.field);
            std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", r.description);
            std::snprintf(row.TIPO, sizeof row.TIPO, "%s", r.type);
            std::snprintf(row.RIGA, sizeof row.RIGA, "%s", r.line);
            std::snprintf(row.COLONNA, sizeof row.COLONNA, "%s", r.column);
            std::snprintf(row.FINCATO, sizeof row.FINCATO, "FATTURA");
            row.LUNGHEZZA = r.length;
            row.DECIMALI = r.decimals;
            row.NUM_RIGHE = r.section[0] == 'C' ? 3 : 0;
            ASSERT_TRUE(row.Append(false));
        }
    }

    // Three invoices: five rows (a note under the first, a batch under the second), one row, and
    // two rows printed twice.
    std::string WriteDocuments() {
        QVDocReportWriter w;
        QVObjDISDOCGR layout(Db());
        layout.SetEffectKind("F");
        layout.SetLayoutNumber("01");
        layout.BrowseRange("", "", 0);
        EXPECT_TRUE(w.WriteLayoutSchema(layout, false));
        const int rows[] = {5, 1, 2};
        for (int d = 0; d < 3; ++d) {
            Table& head = w.Table(Table::Testata);
            head.NewDocumentRow();
            head.SetString(1, "CALCOLATO.Numero", "F" + std::to_string(d + 1));
            head.SetString(2, "CALCOLATO.Data", "20241231");
            if (d == 2) head.SetLong(QVDocReportWriter::CopiesCode, "CALCOLATO.Numero_di_copie", 2);
            for (int r = 1; r <= rows[d]; ++r) {
                Table& body = w.Table(Table::Corpo);
                body.NewBodyRow(head.GetDocumentId());
                body.SetString(1010, "CALCOLATO.Descrizione", "Riga " + std::to_string(d + 1) + "." + std::to_string(r));
                body.SetDouble(1020, "CALCOLATO.Quantita", 1234.5);
                if (d == 0 && r == 1) {
                    w.Table(Table::Note).NewDetailRow(head.GetDocumentId(), body.GetRowCount());
                    w.Table(Table::Note).SetString(QVDocReportWriter::NoteCode, "CALCOLATO.Nota", "Consegna al piano");
                }
                if (d == 0 && r == 2) {
                    w.Table(Table::Lotti).NewDetailRow(head.GetDocumentId(), body.GetRowCount());
                    w.Table(Table::Lotti).SetString(1156, "CALCOLATO.Lotto", "L-2024");
                }
            }
            w.Table(Table::Piede).NewDocumentRow();
            w.Table(Table::Piede).SetDouble(2005, "CALCOLATO.Totale", 100.0 * (d + 1));
        }
        EXPECT_TRUE(w.Finish());
        return w.GetFileName();
    }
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
