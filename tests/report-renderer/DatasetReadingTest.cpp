// Reading the datasets the suite writes: the first walk's summary (reports, columns and their
// types, relations, parameters, the heading written after the rows), rows of a body and its
// detail tables read side by side, document datasets, Windows-1252 text, and files that cannot be
// read.
#include "DatasetRowCursor.h"
#include "ReportDatasetSummary.h"
#include "SampleDatasets.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixture(const std::string& name) { return std::string(std::getenv("TELVO_FIXTURES")) + "/" + name; }

class DatasetReadingTest : public ::testing::Test {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};

    // The body rows of a journal with their first-level details, each detail row given to the
    // visitor with its master row.
    template <typename Visit>
    static void WalkJournal(const std::string& path, Visit visit) {
        ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
        ASSERT_EQ(summary.Error(), "");
        const DatasetReport& report = summary.Reports()[0];
        const DatasetTable& body = *report.Table("Corpo");
        const DatasetTable& details = *report.Table("Dettaglio0");
        DatasetRowCursor rows(body, 0), detailRows(details, 0);
        ASSERT_TRUE(rows.Open(path));
        ASSERT_TRUE(detailRows.Open(path));
        const int id = body.Find("CALCOLATO.ID_Riga"), master = details.Find("CALCOLATO.ID_RigaMaster");
        detailRows.Next();
        while (rows.Next()) {
            visit(body, rows, nullptr);
            for (; detailRows.HasRow() && detailRows.Number(master) == rows.Number(id); detailRows.Next())
                visit(details, rows, &detailRows);
        }
        EXPECT_EQ(rows.Error(), "");
        EXPECT_EQ(detailRows.Error(), "");
        EXPECT_FALSE(rows.Next()) << "stays at its end";
    }
};

}  // namespace

TEST_F(DatasetReadingTest, TheSummaryKnowsColumnsRelationsParametersAndHeading) {
    const std::string path = SampleDatasets::Journal(3);
    ASSERT_FALSE(path.empty());
    ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
    ASSERT_EQ(summary.Error(), "");
    ASSERT_EQ(summary.Reports().size(), 1u);
    const DatasetReport& report = summary.Reports()[0];
    EXPECT_EQ(report.id, 725);
    EXPECT_FALSE(report.landscape);
    EXPECT_FALSE(report.document);
    const DatasetTable* body = report.Table("Corpo");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->rows, 3);
    const DatasetColumn& dare = body->columns[static_cast<size_t>(body->Find("CALCOLATO.Dare"))];
    EXPECT_EQ(dare.type, 'D');
    EXPECT_EQ(dare.decimals, 2);
    EXPECT_TRUE(dare.hasValue);
    EXPECT_EQ(dare.widest, std::string("3.703,50").size());
    const DatasetColumn& avere = body->columns[static_cast<size_t>(body->Find("CALCOLATO.Avere"))];
    EXPECT_FALSE(avere.hasValue);
    EXPECT_EQ(body->columns[static_cast<size_t>(body->Find("CALCOLATO.Descrizione"))].length, 30);

    const DatasetTable* level0 = report.Table("Dettaglio0");
    const DatasetTable* level1 = report.Table("Dettaglio1");
    ASSERT_NE(level0, nullptr);
    ASSERT_NE(level1, nullptr);
    EXPECT_EQ(level0->master, "Corpo");
    EXPECT_EQ(level1->master, "Dettaglio0");
    EXPECT_EQ(level1->slaveColumn, "CALCOLATO.ID_RigaMaster");
    EXPECT_EQ(level0->rows, 6);
    EXPECT_EQ(level1->rows, 3);

    EXPECT_EQ(summary.Parameter(0, "NumPagIniziale"), "101");
    EXPECT_EQ(summary.Parameter(0, "AnnoNumerazione"), "2024");
    EXPECT_EQ(summary.Parameter(0, "NumeroCopie"), "2");
    EXPECT_EQ(summary.HeadingValue(0, "CALCOLATO.Titolo"), "Libro giornale \x80 & C.") << "Windows-1252 kept";
    EXPECT_EQ(summary.HeadingValue(0, "CALCOLATO.Esercizio"), "2024");
    EXPECT_EQ(summary.HeadingValue(0, "CALCOLATO.IntestazioneBollato"), "Libro giornale bollato");
    const DatasetTable* footer = report.Table("Piede");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->rows, 1);
}

TEST_F(DatasetReadingTest, ABodyAndItsDetailsAreReadSideBySide) {
    std::vector<std::string> seen;
    WalkJournal(SampleDatasets::Journal(4), [&](const DatasetTable& table, const DatasetRowCursor& row,
                                                const DatasetRowCursor* detail) {
        if (detail) seen.push_back(" " + detail->Value(table.Find("CALCOLATO.Conto")));
        else seen.push_back(row.Value(table.Find("CALCOLATO.Descrizione")));
    });
    using List = std::vector<std::string>;
    EXPECT_EQ(seen, (List{"Fattura n. 1 Societ\xE0", " C1.1", " C1.2", "Fattura n. 2 Societ\xE0", " C2.1", " C2.2",
                          "Fattura n. 3 Societ\xE0", " C3.1", " C3.2", "Fattura n. 4 Societ\xE0", " C4.1", " C4.2"}));
}

TEST_F(DatasetReadingTest, DocumentDatasetsAreReadWithTheirLayoutAndCodes) {
    const std::string path = Fixture("document-dataset/three-documents.xml");
    ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
    ASSERT_EQ(summary.Error(), "");
    const DatasetReport& report = summary.Reports()[0];
    EXPECT_TRUE(report.document);
    EXPECT_EQ(report.kind, 'F');
    EXPECT_EQ(report.layout, 1);
    EXPECT_EQ(report.Table("Testata")->rows, 3);
    EXPECT_EQ(report.Table("Corpo")->rows, 6);
    EXPECT_EQ(report.Table("Note")->master, "Corpo");
    const DatasetTable& head = *report.Table("Testata");
    EXPECT_EQ(head.columns[static_cast<size_t>(head.Find("CALCOLATO.Numero documento"))].code, 1);
    EXPECT_EQ(summary.Parameter(0, "NumeroCopie"), "2");
    DatasetRowCursor heads(head, 0);
    ASSERT_TRUE(heads.Open(path));
    std::vector<long> ids;
    while (heads.Next()) ids.push_back(heads.Number(head.Find("CALCOLATO.ID_Documento")));
    EXPECT_EQ(ids, (std::vector<long>{1, 100, 200}));
}

TEST_F(DatasetReadingTest, AFileThatCannotBeReadGivesAnError) {
    const std::string good = ReadAll(SampleDatasets::Journal(2));
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"not well formed", good.substr(0, 200) + "<<" + good.substr(200)},
        {"empty", ""},
        {"no report", "<?xml version='1.0' encoding='windows-1252' ?><REPORTS></REPORTS>"},
        {"unknown encoding", "<?xml version='1.0' encoding='x-unknown' ?><REPORTS><REPORT/></REPORTS>"},
    };
    for (const Case& c : cases) {
        const std::string path = scratch_.Write("bad.xml", c.bytes);
        EXPECT_NE(ReportDatasetSummary::Read(path).Error(), "") << c.name;
    }
    EXPECT_NE(ReportDatasetSummary::Read(scratch_.File("missing.xml")).Error(), "");
}

TEST_F(DatasetReadingTest, RowsAreReadAcrossTheBlocksOfALargeFile) {
    const std::string path = SampleDatasets::Journal(3000);
    ASSERT_GT(std::filesystem::file_size(path), 4u * 64 * 1024);
    long count = 0, matched = 0;
    WalkJournal(path, [&](const DatasetTable& table, const DatasetRowCursor& row, const DatasetRowCursor* detail) {
        if (detail) {
            ++matched;
            return;
        }
        ++count;
        EXPECT_EQ(row.Number(table.Find("CALCOLATO.Numero")), count);
    });
    EXPECT_EQ(count, 3000);
    EXPECT_EQ(matched, 6000);
}
