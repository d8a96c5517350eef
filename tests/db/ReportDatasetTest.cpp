#include "db/QVReportDataset.h"
#include "SampleRecord.h"
#include "platform/Folders.h"
#include "support/ReportDatasetFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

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

// Every test writes its temporary files below its own folder, so that the part files can be
// counted without meeting those of other test programs.
class ReportDatasetTest : public ::testing::Test {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};

    // A file where the temporary folder should be: no temporary file can be made.
    void BlockTemporaryFolder() const {
        const std::string folder = Folders::Private() + "/$korma.tmp";
        std::error_code ignored;
        std::filesystem::rename(folder, folder + ".moved", ignored);
        std::ofstream(folder) << "x";
    }

    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_.Path(), ignored))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        return names;
    }

    // The assembled file compared with its golden copy (TELVO_UPDATE_GOLDEN=1 writes the copy),
    // checked by xmllint, and the only temporary file left.
    void ExpectGolden(QVReportDataset& dataset, const std::string& name) {
        ASSERT_TRUE(dataset.WriteFile());
        const std::string path = dataset.GetFileName();
        const std::string bytes = ReadAll(path);
        const std::string golden = std::string(std::getenv("TELVO_FIXTURES")) + "/report-dataset/" + name + ".xml";
        if (std::getenv("TELVO_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << bytes;
        EXPECT_EQ(bytes, ReadAll(golden)) << name;
        EXPECT_EQ(bytes.find('\n'), std::string::npos) << "one line";
        if (std::system("command -v xmllint >/dev/null 2>&1") == 0)
            EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << name;
        EXPECT_EQ(ReportDatasetFile::Parse(bytes).Error(), "") << name;
        std::vector<std::string> left = TemporaryFiles();
        ASSERT_EQ(left.size(), 1u) << "the part files are deleted";
        EXPECT_EQ(left[0].substr(0, 3), "$S0");
        std::filesystem::remove(path);
    }
};

struct GoldenCase {
    const char* name;
    std::function<void(QVReportDataset&, SampleRecord&)> fill;
};

void Escapes(QVReportDataset& d, SampleRecord& record) {
    d.SetReportId(725);
    d.SetTitle("L'elenco <dei> \"codici\" & altro");
    d.SetLandscape(false);
    d.DefineColumns(&record);
    d.AddColumn("Testo", 0, 30);
    d.AddColumn("Importo", 1, 2);
    d.AddColumn("Numero", 2, 0);
    d.AddColumn("Data", 3, 0);
    d.AddColumn("Ora", 4, 0);
    d.NewRow(0);
    record.Set("A'1", "Citt\xE0 & <porto>", 12.5, -7);
    d.WriteRecord(&record);
    d.SetString("Testo", "a\tb\x01" "c\x81\r\n&#x41;&#x1;&#x;&#xZ;&#x4");
    d.SetDouble("Importo", -0.125);
    d.SetLong("Numero", 2147483648L);
    d.SetString("Data", "");
    d.SetString("Ora", "     ");
    d.NewRow(0);
    record.Set("", "   ", 0, 0, "");
    d.WriteRecord(&record);
}

void Frozen(QVReportDataset& d, SampleRecord&) {
    d.SetFillMode(false, 2);
    d.SetReportId(10);
    d.SetTitle("Primo");
    d.AddColumn("Codice", 0, 6);
    d.NewRow(0);
    d.SetString("Codice", "001");
    d.AddColumn("Tardiva", 0, 6);
    d.SetTitle("Secondo");
    d.SetReportId(11);
    d.SetLandscape(false);
    d.SetFillMode(true, 0);
    EXPECT_FALSE(d.IsAutomatic());
    EXPECT_EQ(d.GetHeadingLayout(), 2);
    d.SetString("Tardiva", "scritta perche' nominata");
    d.SetHeadingTitleLine1("2026", "Titolo di stampa", "Riga uno");
    d.SetHeadingTexts("", nullptr, "   ", "", "Riga due");
}

void TwoReports(QVReportDataset& d, SampleRecord&) {
    d.SetMasterReport(900, "Registro 'IVA' & altro", false);
    d.SetReportId(901);
    d.SetTitle("Vendite");
    d.AddColumn("Numero", 2, 0);
    d.AddStringParameter("Ditta", 1, "Rossi & C.");
    d.AddReportOriented(902, "Acquisti", false);
    d.AddColumnAt(1, "Numero", 2, 0);
    d.AddDoubleParameterAt(1, "Totale", 2, 10.5);
    d.AddLongParameterAt(1, "Pagine", 3, 12);
    d.AddDateParameterAt(1, "Dal", 4, "20260101XYZ");
    d.NewRow(0);
    d.SetLong("Numero", 1);
    d.NewRow(1);
    d.SetLongAt(1, "Numero", 2);
    d.NewRow(1);
    d.SetLongAt(1, "Numero", 3);
    d.SetHeadingTitle("2026", "Registri");
}

void Checkpoints(QVReportDataset& d, SampleRecord&) {
    d.AddColumn("Riga", 0, 10);
    for (int i = 1; i <= 5; ++i) {
        d.NewRow(0);
        d.SetString("Riga", ("prima " + std::to_string(i)).c_str());
    }
    EXPECT_EQ(d.SaveCheckpoint(0), 5);
    for (int i = 6; i <= 7; ++i) {
        d.NewRow(0);
        d.SetString("Riga", ("scartata " + std::to_string(i)).c_str());
    }
    EXPECT_FALSE(d.RollbackRows(6)) << "not the checkpoint's row";
    EXPECT_EQ(d.GetRowCount(0), 7);
    EXPECT_TRUE(d.RollbackRows(5));
    EXPECT_EQ(d.GetRowCount(0), 4);
    d.NewRow(0);
    d.SetString("Riga", "nuova 5");
    EXPECT_EQ(d.MarkCheckpoint(0), 6);
    d.NewRow(0);
    d.SetString("Riga", "scartata 6 con un testo lungo che resta dopo il byte di fine");
    EXPECT_TRUE(d.RollbackRows(6));
    d.NewRow(0);
    d.SetString("Riga", "nuova 6");
}

void EveryRowRolledBack(QVReportDataset& d, SampleRecord&) {
    d.AddColumn("Riga", 0, 10);
    EXPECT_EQ(d.MarkCheckpoint(0), 1);
    d.NewRow(0);
    d.SetString("Riga", "uno");
    d.NewRow(0);
    d.SetString("Riga", "due");
    EXPECT_TRUE(d.RollbackRows(1));
    EXPECT_EQ(d.GetRowCount(0), 0);
    EXPECT_TRUE(d.RollbackRows(1)) << "nothing left to drop";
}

void Details(QVReportDataset& d, SampleRecord& record) {
    d.AddColumn("Documento", 0, 10);
    d.DefineDetailColumns(&record);
    d.AddDetailColumnIn(1, "Lotto", 0, 10);
    d.AddDetailColumnIn(2, "Nota", 0, 20, true);
    d.AddDetailColumnIn(3, "Vuota", 0, 5);
    EXPECT_FALSE(d.AddDetailColumnIn(5, "Salto", 0, 5)) << "tables are opened in their order";
    for (int doc = 1; doc <= 3; ++doc) {
        d.NewRow(0);
        d.SetString("Documento", ("DOC" + std::to_string(doc)).c_str());
        if (doc == 3) EXPECT_EQ(d.SaveCheckpoint(0), 3);
        for (int row = 1; row <= 2; ++row) {
            d.NewDetailRow(0);
            record.Set(("R" + std::to_string(doc) + std::to_string(row)).c_str(), "Riga", row, row);
            d.WriteDetailRecord(&record);
            d.NewDetailRowIn(1, 0);
            d.SetDetailStringIn(1, "Lotto", ("L" + std::to_string(doc) + std::to_string(row)).c_str());
        }
        d.NewDetailRowIn(2, 0);
        d.SetDetailStringIn(2, "Nota", "sul documento");
    }
    EXPECT_EQ(d.GetDetailRowCount(0, 0), 6);
    EXPECT_TRUE(d.RollbackRows(3));
    EXPECT_EQ(d.GetDetailRowCount(0, 0), 4);
    EXPECT_EQ(d.GetDetailRowCount(0, 1), 4);
    EXPECT_EQ(d.GetDetailRowCount(0, 2), 2);
    d.NewRow(0);
    d.SetString("Documento", "DOC3bis");
    d.NewDetailRow(0);
    d.SetDetailString("Codice", "non dichiarata");
    d.NewDetailRowIn(2, 1);
    d.SetDetailLongIn(2, "Nota", 42);
}

void RegisterSingle(QVReportDataset& d, SampleRecord&) {
    d.EnableRegisterParameters(true);
    d.SetCopies(2);
    d.SetRegisterData("", "2026", 37);
    d.AddColumn("Riga", 0, 10);
    d.AddLongParameter("Proprio", 5, 1);
    d.NewRow(0);
    d.SetString("Riga", "uno");
    d.SetHeadingTitle("2026", "Libro giornale");
}

void RegisterSeveral(QVReportDataset& d, SampleRecord&) {
    d.EnableRegisterParameters(true);
    d.SetCopies(2);
    d.SetRegisterData("Registro bollato", "2025", 1);
    d.AddColumn("Riga", 0, 10);
    d.AddLongParameter("Proprio", 5, 1);
    d.AddReport(20, "Secondo");
    d.AddLongParameterAt(1, "Suo", 6, 2);
    d.NewRow(0);
    d.SetString("Riga", "uno");
    d.SetHeadingTitle("2025", "Libro giornale");
}

void Footer(QVReportDataset& d, SampleRecord&) {
    d.AddColumn("Riga", 0, 10);
    d.DefineDetailColumnsIn(0, nullptr);
    d.AddFooterColumn("Totale", 1, 2);
    d.NewRow(0);
    d.SetString("Riga", "uno");
    d.AddFooterColumn("Righe", 2, 0);
    d.SetFooterDouble("Totale", 1234.5);
    d.SetFooterLong("Righe", 1);
    d.SetFooterString("Nota", "fine");
}

void AsPrefix(QVReportDataset& d, SampleRecord& record) {
    d.DefineColumnsAs(&record, "ART   ");
    d.NewRow(0);
    record.Set("X1", "Vite");
    d.WriteRecordAs(&record, "ART");
    d.SetDataMember(0, "Corpo Articoli");
    d.SetDataMember(0, "   ");
}

}  // namespace

TEST_F(ReportDatasetTest, GoldenFiles) {
    const GoldenCase cases[] = {
        {"escapes", Escapes},           {"frozen", Frozen},
        {"two-reports", TwoReports},    {"checkpoints", Checkpoints},
        {"every-row-rolled-back", EveryRowRolledBack},
        {"details", Details},           {"register-single", RegisterSingle},
        {"register-several", RegisterSeveral},
        {"footer", Footer},             {"as-prefix", AsPrefix},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        SampleRecord record(nullptr);
        QVReportDataset dataset;
        c.fill(dataset, record);
        ExpectGolden(dataset, c.name);
    }
}

TEST_F(ReportDatasetTest, TheReaderSeesTheValuesAsWritten) {
    SampleRecord record(nullptr);
    QVReportDataset dataset;
    Escapes(dataset, record);
    ReportDatasetFile file = ReportDatasetFile::Assemble(dataset);
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.Title(), "L'elenco <dei> \"codici\" & altro");
    EXPECT_EQ(file.Value(0, "TESTART.DESCRIZION"), "Citt\xE0 & <porto>");
    EXPECT_EQ(file.Value(0, "CALCOLATO.Testo"), "a\tbc\r\nA&#x1;&#x;&#xZ;&#x4");
    EXPECT_EQ(file.Value(0, "TESTART.PREZZO"), "12.500000");
    EXPECT_EQ(file.Value(0, "TESTART.QTA"), "-7");
    EXPECT_EQ(file.Value(0, "TESTART.DATAREG"), "") << "a timestamp gives no value";
    EXPECT_EQ(file.Value(0, "CALCOLATO.Ora"), "") << "a blank value is not written";
    EXPECT_EQ(file.Rows()[1].size(), 3u) << "ID_Riga and the two numbers";
    EXPECT_EQ(file.Columns().size(), 1u + 6u + 5u);
    EXPECT_EQ(dataset.GetRowCount(0), 0) << "reset after WriteFile";
    EXPECT_TRUE(dataset.IsSetupPending());
}

TEST(ReportDatasetEscape, Cases) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"L'anno   ", "L&apos;anno"},
        {"&#x41;&#xe0;", "&#x41;&#xe0;"},
        {"&#x0;&#xD800;&#x110000;", "&amp;#x0;&amp;#xD800;&amp;#x110000;"},
        {"&#x41", "&amp;#x41"},
        {"&amp; &lt;", "&amp;amp; &amp;lt;"},
        {"\t\n\r\x01\x1F\x7F", "&#x09;&#x0A;&#x0D;\x7F"},
        {"\xE0\x80\x81\x8D\x8F\x90\x9D\x9F\xFF", "\xE0\x80\x9F\xFF"},
        {"", ""},
        {"    ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QVReportDataset::EscapeXmlText(c.in), c.out) << c.in;
}

TEST(ReportDatasetEscape, CutsOnlyBetweenWholeCharactersAndEntities) {
    std::string text(509, 'a');
    EXPECT_EQ(QVReportDataset::EscapeXmlText(text + "&b"), text) << "\"&amp;\" does not fit whole";
    EXPECT_EQ(QVReportDataset::EscapeXmlText(text + "bc&").size(), 511u);
    EXPECT_EQ(QVReportDataset::EscapeXmlText(std::string(600, 'x')).size(), 511u);
    std::string reference = std::string(507, 'a') + "&#x41;";
    EXPECT_EQ(QVReportDataset::EscapeXmlText(reference), std::string(507, 'a')) << "a reference is not split";
    std::string cut = std::string(508, 'a') + "&#x41;";
    EXPECT_EQ(QVReportDataset::EscapeXmlText(cut), std::string(508, 'a'))
        << "the reference cut by the 511 characters is no reference, and its \"&amp;\" does not fit";
    char buffer[12] = "a'b'c";
    EXPECT_EQ(QVReportDataset::EscapeXmlText(buffer, sizeof buffer), 8);
    EXPECT_STREQ(buffer, "a&apos;b");
    char empty[1] = "";
    EXPECT_EQ(QVReportDataset::EscapeXmlText(empty, sizeof empty), 0);
}

TEST_F(ReportDatasetTest, LimitsAreKept) {
    QVReportDataset dataset;
    dataset.AddColumn("Riga", 0, 1);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(dataset.AddLongParameter("P", i, i));
    EXPECT_FALSE(dataset.AddLongParameter("P", 16, 16)) << "a seventeenth parameter";
    for (int i = 1; i < 12; ++i) dataset.AddReport(i, "R");
    EXPECT_EQ(dataset.GetReportId(9), 9);
    EXPECT_FALSE(dataset.NewRow(10));
    EXPECT_FALSE(dataset.AddDetailColumnAt(0, 6, "X", 0, 1));
    EXPECT_FALSE(dataset.NewDetailRowIn(0, 0)) << "no detail table";
    EXPECT_FALSE(dataset.SetString("Riga", "x")) << "no row yet";
    ReportDatasetFile file = ReportDatasetFile::Assemble(dataset);
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.Root().Children("REPORT").size(), 10u);
    EXPECT_EQ(file.Parameters(*file.Report(0)).size(), 16u);
}

TEST_F(ReportDatasetTest, ADatasetFileThatCannotBeMadeResetsAndFails) {
    QVReportDataset dataset;
    dataset.AddColumn("Riga", 0, 1);
    dataset.NewRow(0);
    BlockTemporaryFolder();
    EXPECT_FALSE(dataset.WriteFile());
    EXPECT_EQ(dataset.GetFileName(), "");
    EXPECT_EQ(dataset.GetRowCount(0), 0);
}

TEST_F(ReportDatasetTest, PartsThatCannotBeMadeLeaveAWellFormedFile) {
    QVReportDataset dataset;
    BlockTemporaryFolder();
    dataset.AddColumn("Riga", 0, 1);
    dataset.NewRow(0);
    dataset.SetString("Riga", "perduta");
    std::filesystem::remove(Folders::Private() + "/$korma.tmp");
    ReportDatasetFile file = ReportDatasetFile::Assemble(dataset);
    ASSERT_EQ(file.Error(), "");
    EXPECT_TRUE(file.Rows().empty());
}

TEST_F(ReportDatasetTest, ACheckpointBeforeTheFirstRowDropsTheWholeBody) {
    QVReportDataset dataset;
    dataset.AddColumn("Riga", 0, 10);
    dataset.AddFooterColumn("Nota", 0, 10);
    dataset.SetFooterString("Nota", "prima");
    EXPECT_EQ(dataset.SaveCheckpoint(0), 0);
    dataset.NewRow(0);
    dataset.SetString("Riga", "uno");
    EXPECT_TRUE(dataset.RollbackRows(0));
    dataset.SetFooterString("Nota2", "dopo");
    ReportDatasetFile file = ReportDatasetFile::Assemble(dataset);
    ASSERT_EQ(file.Error(), "");
    EXPECT_TRUE(file.Rows().empty());
    ASSERT_EQ(file.Rows(0, "Piede").size(), 1u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.Nota2", 0, "Piede"), "dopo");
}
