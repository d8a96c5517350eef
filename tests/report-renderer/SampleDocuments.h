#pragma once
// Document datasets written by the real document writer over a graphical layout stored in the
// test database: three invoices (five rows with a note and a batch, one row, two rows printed
// twice), head at lines 2 and 3, body from line 10 three rows a page, foot at line 60, form FATTURA.
#include "print/QVDocReportWriter.h"
#include "print/QVObjDISDOCGR.h"
#include "support/RecordTest.h"
#include "support/ScratchFolder.h"

#include <cstdio>
#include <string>

namespace SampleDocuments {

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

}  // namespace SampleDocuments

class DocumentDatasetTest : public RecordTest {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};

    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjDISDOCGR table(Db());
        ASSERT_TRUE(table.CreateTable(0));
        using SampleDocuments::Row;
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
        using SampleDocuments::Table;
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

