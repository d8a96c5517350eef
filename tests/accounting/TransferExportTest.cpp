// The export of registrations to the accounting transfer file on both databases: the fixed line
// at its offsets, the VAT-register row, the VAT rows of "XMOVIV.TXT", the transfer numbers counted
// on from the file's last one and stopped at their limit, and two workstations exporting into one
// file at once.
#include "JournalRowFixture.h"

#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjREGIVA.h"
#include "db/QVDbEnvironment.h"
#include "support/WorkerProcesses.h"
#include "vat/QVObjMOVIVA.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Registrations 0000001.. of rows on account 1000 (debit) and 2000 (credit) with causal FT; the
// first row of each may carry VAT rows.
bool AddRegistration(QVDbase* db, int number, const char* caseCode, bool vat) {
    char code[8];
    std::snprintf(code, sizeof code, "%07d", number);
    for (int row = 0; row < 2; ++row) {
        QVObjMOVCO movement(db, "2024", "20240131", "ROSSI", false, false);
        std::snprintf(movement.NUMERO, sizeof movement.NUMERO, "%s", code);
        std::snprintf(movement.RIGA, sizeof movement.RIGA, "%05d", row);
        std::snprintf(movement.SOTTOCONTO, sizeof movement.SOTTOCONTO, "%s", row ? "2000" : "1000");
        std::snprintf(movement.SEGNO, sizeof movement.SEGNO, "%s", row ? "A" : "D");
        std::snprintf(movement.CAUSALE, sizeof movement.CAUSALE, "FT");
        std::snprintf(movement.CASO, sizeof movement.CASO, "%s", caseCode);
        std::snprintf(movement.MOV_IVA_SN, sizeof movement.MOV_IVA_SN, "%s", vat && row == 0 ? "S" : "N");
        movement.IMPORTO = 122;
        if (!movement.Insert(false)) return false;
    }
    if (!vat) return true;
    QVObjMOVIVA vatRow(db, "2024");
    std::snprintf(vatRow.NUMERO, sizeof vatRow.NUMERO, "%s", code);
    std::snprintf(vatRow.RIGA, sizeof vatRow.RIGA, "001");
    return vatRow.Append(false);
}

bool Export(QVDbase* db) {
    QVObjMOVCO movements(db, "2024", "20240131", "ROSSI", false, false);
    movements.theExportMode = 1;
    if (!movements.BrowseRange("0000001", "9999999", 3100)) return false;
    return movements.WriteRecord(nullptr);
}
}  // namespace

class TransferExportTest : public JournalRowFixture {
protected:
    void SetUp() override {
        JournalRowFixture::SetUp();
        if (HasFatalFailure()) return;
        const char* previous = std::getenv("XDG_DOCUMENTS_DIR");
        savedFolder_ = previous ? previous : "";
        hadFolder_ = previous != nullptr;
        setenv("XDG_DOCUMENTS_DIR", WorkFolder().c_str(), 1);
        QVObjMOVIVA vatRows(Db(), "2024");
        ASSERT_TRUE(vatRows.CreateTable(0));
        QVObjCAUSCONT causals(Db(), Db());
        ASSERT_TRUE(causals.CreateTable(0));
        std::snprintf(causals.CODICE, sizeof causals.CODICE, "FT");
        std::snprintf(causals.REGISTRIVA, sizeof causals.REGISTRIVA, "V1");
        ASSERT_TRUE(causals.Append(false));
        QVObjREGIVA registers(Db(), false, 10);
        ASSERT_TRUE(registers.CreateTable(0));
        std::snprintf(registers.CODICE, sizeof registers.CODICE, "V1");
        std::snprintf(registers.CODSOTIVA, sizeof registers.CODSOTIVA, "2600");
        ASSERT_TRUE(registers.Append(false));
    }
    void TearDown() override {
        if (hadFolder_) setenv("XDG_DOCUMENTS_DIR", savedFolder_.c_str(), 1);
        else unsetenv("XDG_DOCUMENTS_DIR");
        JournalRowFixture::TearDown();
    }
    std::string Transfer() const { return WorkFolder() + "/XMOVCO.TXT"; }
    std::string VatTransfer() const { return WorkFolder() + "/XMOVIV.TXT"; }

    std::string savedFolder_;
    bool hadFolder_ = false;
};

// A registration of case "0" without VAT rows: its two lines at the fixed offsets and the
// VAT-register row on the register's account; a second registration of case "4" with VAT rows
// follows under the next number and its VAT rows go to the VAT file with that number.
TEST_P(TransferExportTest, LinesAtTheirOffsetsWithTheVatRegisterRowAndVatRows) {
    ASSERT_TRUE(AddRegistration(Db(), 1, "0", false));
    ASSERT_TRUE(AddRegistration(Db(), 2, "4", true));
    std::ofstream(Transfer(), std::ios::binary) << "0000041" << std::string(1103, ' ') << "\r\n";
    ASSERT_TRUE(Export(Db()));
    std::vector<std::string> lines = FileLines(Transfer());
    ASSERT_EQ(lines.size(), 6u);
    struct Expected {
        const char* number;
        const char* row;
        const char* account;
        const char* kind;
        double amount;
        const char* vat;
    };
    const Expected expected[] = {{"0000042", "00000", "1000", " ", 122, "N"}, {"0000042", "00001", "2000", " ", 122, "N"},
                                 {"0000042", "00002", "2600", "A", 0, "N"},   {"0000043", "00000", "1000", " ", 122, "S"},
                                 {"0000043", "00001", "2000", " ", 122, "N"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string& line = lines[i + 1];
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(line.size(), 1110u);
        EXPECT_EQ(line.substr(0, 7), e.number);
        EXPECT_EQ(line.substr(7, 5), e.row);
        EXPECT_EQ(line.substr(12, 4), "2024");
        EXPECT_EQ(line.substr(185, 10), e.account + std::string(10 - std::strlen(e.account), ' '));
        EXPECT_EQ(line.substr(195, 1), e.kind);
        EXPECT_EQ(line.substr(216, 3), "FT ");
        EXPECT_EQ(line.substr(279, 1), i == 0 || i == 3 ? "D" : "A");
        char amount[24];
        std::snprintf(amount, sizeof amount, "%19.5f", e.amount);
        EXPECT_EQ(line.substr(280, 19), amount);
        EXPECT_EQ(line.substr(511, 1), i == 2 ? "S" : e.vat);
        EXPECT_EQ(line.substr(673, 1), i < 3 ? "0" : "4");
        EXPECT_EQ(line.substr(943, 34), std::string(34, ' ')) << "IBAN after MOTBLOCCO and 19 blanks";
    }
    std::vector<std::string> vatLines = FileLines(VatTransfer());
    ASSERT_EQ(vatLines.size(), 1u);
    EXPECT_EQ(vatLines[0].substr(0, 7), "0000043");
    EXPECT_TRUE(Errors().empty());
}

// A file whose last registration holds the last number the line can carry stops the export with a
// message and nothing appended; a transfer folder that cannot be reached exports nothing either.
TEST_P(TransferExportTest, NumbersUsedUpOrNoFileStopTheExport) {
    ASSERT_TRUE(AddRegistration(Db(), 1, "4", false));
    std::ofstream(Transfer(), std::ios::binary) << "9999999" << std::string(1103, ' ') << "\r\n";
    EXPECT_FALSE(Export(Db()));
    EXPECT_EQ(FileLines(Transfer()).size(), 1u);
    EXPECT_EQ(Errors().size(), 1u);
    setenv("XDG_DOCUMENTS_DIR", (WorkFolder() + "/missing/folder").c_str(), 1);
    EXPECT_FALSE(Export(Db()));
    EXPECT_EQ(Errors().size(), 2u);
    Errors().clear();
}

// Two workstations export the same registrations into one file at once, several times: every
// exported registration has its own number and its lines stand together.
TEST_P(TransferExportTest, TwoWorkstationsExportingAtOnceNeverShareANumber) {
    const int registrations = 15;
    const int runs = 4;
    for (int number = 1; number <= registrations; ++number) ASSERT_TRUE(AddRegistration(Db(), number, "4", false));
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 2; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/export" + std::to_string(worker), runs, false});
    ASSERT_TRUE(RunWorkers("TransferExportWorker.DISABLED_Export", "TELVO_EXPORT", workers));
    std::vector<std::string> lines = FileLines(Transfer());
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * runs * registrations * 2));
    for (size_t i = 0; i < lines.size(); i += 2) {
        long number = std::strtol(lines[i].substr(0, 7).c_str(), nullptr, 10);
        ASSERT_EQ(number, static_cast<long>(i / 2 + 1)) << "numbers follow each other, one a registration";
        ASSERT_EQ(lines[i + 1].substr(0, 7), lines[i].substr(0, 7)) << "the rows of a registration stand together";
        ASSERT_EQ(lines[i].substr(7, 5), "00000");
        ASSERT_EQ(lines[i + 1].substr(7, 5), "00001");
    }
}

TELVO_DB_TEST_SUITE(TransferExportTest);

// One workstation of the test above: exports every registration, as many times as its draws.
TEST(TransferExportWorker, DISABLED_Export) {
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_EXPORT", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    for (int run = 0; run < worker.draws; ++run) ASSERT_TRUE(Export(db.get()));
}
