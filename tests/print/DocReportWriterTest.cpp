// The document dataset writer over layouts stored on both databases: golden files for three
// documents, a layout without a footer, batch and serial tables present or absent, references on,
// and the per-document files, each file well formed for xmllint and for the dataset reader.
#include "print/QVDocReportField.h"
#include "print/QVDocReportWriter.h"
#include "print/QVObjDISDOCGR.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "platform/Folders.h"
#include "support/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LayoutRow {
    const char* section;
    const char* field;
    const char* description;
    const char* type;
    double length;
    const char* printWhenEmpty;
};

using Table = QVDocReportTable;

}  // namespace

class DocReportWriterTest : public RecordTest {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};

    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjDISDOCGR table(Db());
        ASSERT_TRUE(table.CreateTable(0));
    }

    void AddLayout(const char* kind, const char* number, std::initializer_list<LayoutRow> rows) {
        for (const LayoutRow& r : rows) {
            QVObjDISDOCGR row(Db());
            std::snprintf(row.TIPOEFFETT, sizeof row.TIPOEFFETT, "%s", kind);
            std::snprintf(row.NUMERO, sizeof row.NUMERO, "%s", number);
            std::snprintf(row.FORMATO, sizeof row.FORMATO, "%s", r.section);
            std::snprintf(row.COD_CAMPO, sizeof row.COD_CAMPO, "%s", r.field);
            std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", r.description);
            std::snprintf(row.TIPO, sizeof row.TIPO, "%s", r.type);
            std::snprintf(row.NULLO, sizeof row.NULLO, "%s", r.printWhenEmpty);
            row.LUNGHEZZA = r.length;
            ASSERT_TRUE(row.Append(false));
        }
    }

    // The writer with the schema of a stored layout.
    void Begin(QVDocReportWriter& writer, const char* kind, const char* number, bool references = false) {
        QVObjDISDOCGR layout(Db());
        layout.SetEffectKind(kind);
        layout.SetLayoutNumber(number);
        layout.BrowseRange("", "", 0);
        ASSERT_TRUE(writer.WriteLayoutSchema(layout, references));
    }

    // A file compared with its golden copy (TELVO_UPDATE_GOLDEN=1 writes the copy), checked by
    // xmllint and by the dataset reader, then deleted.
    void ExpectGolden(const std::string& path, const std::string& name) {
        const std::string bytes = ReadAll(path);
        const std::string golden = std::string(std::getenv("TELVO_FIXTURES")) + "/document-dataset/" + name + ".xml";
        if (std::getenv("TELVO_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << bytes;
        EXPECT_EQ(bytes, ReadAll(golden)) << name;
        EXPECT_EQ(bytes.find('\n'), std::string::npos) << "one line";
        if (std::system("command -v xmllint >/dev/null 2>&1") == 0)
            EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << name;
        EXPECT_EQ(ReportDatasetFile::Parse(bytes).Error(), "") << name;
        std::filesystem::remove(path);
    }

    // The temporary files of the writer (the test database lives below the same folder).
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_.Path(), ignored))
            if (entry.is_regular_file() && entry.path().filename().string()[0] == '$')
                names.push_back(entry.path().filename().string());
        return names;
    }

    void InvoiceLayout() {
        AddLayout("F", "01", {{"T", "1", "Numero documento", "C", 10, "N"},
                              {"T", "2", "Data documento", "D", 0, "N"},
                              {"C", "10", "Descrizione", "C", 30, "N"},
                              {"C", "20", "Quantita", "N", 0, "N"},
                              {"C", "159", "Non stampato", "C", 5, "N"},
                              {"C", "167", "Nota di riga", "C", 40, "N"},
                              {"P", "5", "Totale documento", "N", 0, "S"}});
    }

    // Three invoices of 2, 1 and 3 rows, a note under the first row, copies 2.
    static void ThreeDocuments(QVDocReportWriter& w) {
        const int rows[] = {2, 1, 3};
        for (int d = 0; d < 3; ++d) {
            Table& head = w.Table(Table::Testata);
            head.NewDocumentRow();
            head.SetString(1, "CALCOLATO.Numero documento", "F" + std::to_string(d + 1) + " & C.");
            head.SetString(2, "CALCOLATO.Data documento", "20241231");
            head.SetLong(QVDocReportWriter::CopiesCode, "CALCOLATO.Numero_di_copie", 2);
            for (int r = 0; r < rows[d]; ++r) {
                Table& body = w.Table(Table::Corpo);
                body.NewBodyRow(head.GetDocumentId());
                body.SetString(1010, "CALCOLATO.Descrizione", "Articolo <" + std::to_string(r + 1) + ">");
                body.SetDouble(1020, "CALCOLATO.Quantita", 1234.5);
                if (d == 0 && r == 0) {
                    Table& note = w.Table(Table::Note);
                    note.NewDetailRow(head.GetDocumentId(), body.GetRowCount());
                    note.SetString(QVDocReportWriter::NoteCode, "CALCOLATO.Nota", "Consegna al piano");
                }
            }
            Table& foot = w.Table(Table::Piede);
            foot.NewDocumentRow();
            foot.SetDouble(2005, "CALCOLATO.Totale documento", 100.0 * (d + 1));
        }
        w.SetCopies(2);
    }
};

TEST_P(DocReportWriterTest, ThreeDocumentsCountTheirIdsAndRestartTheirRowNumbers) {
    InvoiceLayout();
    QVDocReportWriter writer;
    Begin(writer, "F", "01");
    ThreeDocuments(writer);
    ASSERT_TRUE(writer.Finish());
    const std::string path = writer.GetFileName();
    ReportDatasetFile file = ReportDatasetFile::Read(path);
    ASSERT_EQ(file.Error(), "");
    std::vector<std::string> heads, documents, numbers, rows;
    for (const auto& row : file.Rows(0, "Testata")) heads.push_back(row[0].second);
    for (const auto& row : file.Rows(0, "Corpo")) {
        documents.push_back(row[0].second);
        rows.push_back(row[1].second);
        numbers.push_back(row[2].second);
    }
    using List = std::vector<std::string>;
    EXPECT_EQ(heads, (List{"1", "100", "200"}));
    EXPECT_EQ(documents, (List{"1", "1", "100", "200", "200", "200"}));
    EXPECT_EQ(rows, (List{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(numbers, (List{"1", "2", "1", "1", "2", "3"}));
    EXPECT_EQ(file.Rows(0, "Piede").size(), 3u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.Quantita", 0, "Corpo"), "1234.500000");
    EXPECT_EQ(file.Value(0, "CALCOLATO.Numero documento", 0, "Testata"), "F1 & C.");
    ExpectGolden(path, "three-documents");
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{}) << "every part deleted";
}

TEST_P(DocReportWriterTest, SchemaEdgeCasesMatchTheirGoldenFiles) {
    InvoiceLayout();
    // No footer; a text field 12.0 long; a time field.
    AddLayout("B", "02", {{"T", "1", "Numero", "C", 12.0, "N"},
                          {"T", "77", "Ora trasporto", "O", 0, "N"},
                          {"C", "10", "Descrizione", "C", 30, "N"}});
    // Summary invoice (references on by its kind) with batch and serial fields.
    AddLayout("R", "01", {{"T", "1", "Numero", "C", 10, "N"},
                          {"C", "10", "Descrizione", "C", 30, "N"},
                          {"C", "156", "Lotto", "C", 12.0, "N"},
                          {"C", "200", "Scadenza lotto", "D", 0, "N"},
                          {"C", "173", "Matricola", "C", 20, "N"},
                          {"P", "5", "Totale", "N", 0, "N"}});
    struct Case {
        const char* name;
        const char* kind;
        const char* number;
        std::function<void(QVDocReportWriter&)> fill;
    } cases[] = {
        {"no-footer", "B", "02",
         [](QVDocReportWriter& w) {
             w.Table(Table::Testata).NewDocumentRow();
             w.Table(Table::Testata).SetString(1077, "CALCOLATO.Ora trasporto", "1030");
         }},
        {"batches-without-serial-rows", "R", "01",
         [](QVDocReportWriter& w) {
             w.Table(Table::Testata).NewDocumentRow();
             w.Table(Table::Corpo).NewBodyRow(1);
             w.Table(Table::Corpo).SetString(QVDocReportWriter::ReferenceCode, QVDocReportWriter::ReferenceColumnName(1),
                                            "Rif. DDT 12 del 01/12/2024");
             w.Table(Table::Lotti).NewDetailRow(1, 1);
             w.Table(Table::Lotti).SetString(1156, "CALCOLATO.Lotto", "L-2024-01");
         }},
        {"no-rows", "F", "01", [](QVDocReportWriter&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVDocReportWriter writer;
        Begin(writer, c.kind, c.number);
        c.fill(writer);
        ASSERT_TRUE(writer.Finish());
        ExpectGolden(writer.GetFileName(), c.name);
    }
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_P(DocReportWriterTest, TheSchemaFollowsTheLayoutRows) {
    InvoiceLayout();
    QVDocReportWriter writer;
    Begin(writer, "F", "01");
    ASSERT_TRUE(writer.Finish());
    ReportDatasetFile file = ReportDatasetFile::Read(writer.GetFileName());
    ASSERT_EQ(file.Error(), "");
    const ReportDatasetFile::Element* report = file.Report(0);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Attribute("TYPE"), "F");
    EXPECT_EQ(report->Attribute("LAYOUT"), "1");
    EXPECT_EQ(report->Attribute("TITLE"), "Fattura");
    using List = std::vector<std::string>;
    EXPECT_EQ(file.Columns(0, "Corpo"), (List{"CALCOLATO.ID_Documento", "CALCOLATO.ID_Riga", "CALCOLATO.ID_RigaDocumento",
                                              "CALCOLATO.StringaOmaggioSconto", "CALCOLATO.Descrizione",
                                              "CALCOLATO.Quantita"}))
        << "fields 159 and 167 give no body column";
    EXPECT_EQ(file.Columns(0, "Note"), (List{"CALCOLATO.ID_Documento", "CALCOLATO.ID_Riga", "CALCOLATO.ID_RigaMaster",
                                             "CALCOLATO.Nota", "CALCOLATO.Nota di riga"}));
    EXPECT_TRUE(file.Columns(0, "Lotti").empty());
    EXPECT_TRUE(file.Columns(0, "Matricole").empty());
    // The field list: the body holds 10 and 20 only.
    std::vector<int> body;
    for (const QVDocReportField* f = writer.FirstField(1); f; f = writer.NextField(1)) body.push_back(f->number);
    EXPECT_EQ(body, (std::vector<int>{10, 20}));
    const QVDocReportField* foot = writer.FirstField(2);
    ASSERT_NE(foot, nullptr);
    EXPECT_TRUE(foot->printWhenEmpty);
    EXPECT_EQ(writer.NextField(2), nullptr);
    std::filesystem::remove(writer.GetFileName());
}

TEST_P(DocReportWriterTest, PerDocumentFilesHoldOneDocumentWithoutTheCopiesColumn) {
    InvoiceLayout();
    QVDocReportWriter writer;
    writer.SetPerDocument(true);
    Begin(writer, "F", "01");
    const char* names[][3] = {{"/srv/out/F1.pdf", "/srv/out/F1.inf", "/tmp/x/$I1.inf"}, {"/srv/out/F'2.pdf", " ", nullptr}};
    for (int d = 0; d < 2; ++d) {
        Table& head = writer.Table(Table::Testata);
        head.NewDocumentRow();
        head.SetString(1, "CALCOLATO.Numero documento", "F" + std::to_string(d + 1));
        head.SetLong(QVDocReportWriter::CopiesCode, "CALCOLATO.Numero_di_copie", 3);
        writer.Table(Table::Corpo).NewBodyRow(head.GetDocumentId());
        writer.Table(Table::Corpo).SetString(1010, "CALCOLATO.Descrizione", "Riga");
        writer.Table(Table::Piede).NewDocumentRow();
        ASSERT_TRUE(writer.WriteDocumentFile(names[d][0], names[d][1], names[d][2]));
        const std::string single = writer.GetDocumentFileName();
        ReportDatasetFile file = ReportDatasetFile::Read(single);
        ASSERT_EQ(file.Error(), "");
        EXPECT_EQ(file.Rows(0, "Testata").size(), 1u);
        EXPECT_EQ(file.Value(0, "CALCOLATO.Numero_di_copie", 0, "Testata"), "");
        ExpectGolden(single, "per-document-" + std::to_string(d + 1));
        writer.ClearDocumentFileName();
    }
    ASSERT_TRUE(writer.Finish());
    ReportDatasetFile file = ReportDatasetFile::Read(writer.GetFileName());
    EXPECT_EQ(file.Rows(0, "Testata").size(), 2u);
    EXPECT_EQ(file.Value(1, "CALCOLATO.Numero_di_copie", 0, "Testata"), "3");
    ExpectGolden(writer.GetFileName(), "per-document-main");
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
}

TEST_P(DocReportWriterTest, OutsidePerDocumentModeNoDocumentFileIsWritten) {
    InvoiceLayout();
    QVDocReportWriter writer;
    Begin(writer, "F", "01");
    EXPECT_TRUE(writer.WriteDocumentFile("x.pdf"));
    EXPECT_EQ(writer.GetDocumentFileName(), "");
    EXPECT_TRUE(writer.CloseTables());
    EXPECT_FALSE(writer.CloseTables()) << "no longer open";
    EXPECT_TRUE(writer.Finish());
    EXPECT_FALSE(writer.Finish()) << "no main stream";
    std::filesystem::remove(writer.GetFileName());
}

TEST_P(DocReportWriterTest, AMainFileThatCannotBeMadeFailsWithoutAFile) {
    InvoiceLayout();
    // A file where the temporary folder should be: no temporary file can be made.
    const std::string folder = Folders::Private() + "/$korma.tmp";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::ofstream(folder) << "x";
    QVDocReportWriter writer;
    QVObjDISDOCGR layout(Db());
    layout.SetEffectKind("F");
    layout.SetLayoutNumber("01");
    layout.BrowseRange("", "", 0);
    EXPECT_FALSE(writer.WriteLayoutSchema(layout, false));
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(writer.GetFileName(), "");
    std::filesystem::remove(folder);
}

TELVO_DB_TEST_SUITE(DocReportWriterTest);

TEST(DocReportFieldTest, WritesDatesAndNumbersOnlyWithAValueUnlessPrintedWhenEmpty) {
    struct Case {
        char type;
        bool printWhenEmpty;
        const char* value;
        bool written;
    } cases[] = {
        {'D', false, "20241231", true}, {'D', false, "  ", false}, {'D', true, "", true},
        {'O', false, "", false},        {'O', false, "1030", true},
        {'N', false, "0.000000", false}, {'N', false, " 0", false}, {'N', false, "-0.01", true},
        {'N', false, "abc", false},     {'N', true, "0", true},
        {'C', false, "", true},         {'X', false, "", true},
    };
    for (const Case& c : cases) {
        QVDocReportField field;
        field.type = c.type;
        field.printWhenEmpty = c.printWhenEmpty;
        EXPECT_EQ(field.ShouldWrite(c.value), c.written) << c.type << " '" << c.value << "'";
    }
}
