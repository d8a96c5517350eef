// The posting in transfer mode: the exact fixed-width lines of "XMOVCO.TXT" and "XMOVIV.TXT", the
// registration numbers that continue the file, nothing stored in the journal, and a write that
// fails leaving both files as they were.
#include "DocumentEngineFixture.h"

#include "documents/TransferFileBlock.h"
#include "support/WorkerProcesses.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "line without CR LF in " << path;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
// Characters from..to (1-based, inclusive) of a line.
std::string Field(const std::string& line, size_t from, size_t to) {
    return from - 1 < line.size() ? line.substr(from - 1, to - from + 1) : std::string();
}
}  // namespace

class TransferPostingTest : public DocumentEngineTest {
protected:
    void SetUp() override {
        DocumentEngineTest::SetUp();
        if (HasFatalFailure()) return;
        documents_ = std::make_unique<DocumentsFolder>(WorkFolder());
        ApplicationState::Current().CompanyOptions().SetFlag(10064, true);
        journalFile_ = WorkFolder() + "/XMOVCO.TXT";
        vatFile_ = WorkFolder() + "/XMOVIV.TXT";
    }
    void TearDown() override {
        documents_.reset();
        DocumentEngineTest::TearDown();
    }
    QVObjDocumentEngine& Invoice() {
        SalesInvoice();
        QVObjDocumentEngine& e = Engine();
        Vat(e, 0, "22", 1000, 220);
        Vat(e, 1, "10", 100, 10);
        Account(e, 0, "      4000", 1000);
        Account(e, 1, "      4010", 100);
        e.DocumentTotals.vat = 230;
        e.DocumentTotals.document = 1330;
        Instalment(e, 0, "20240215", "7", 1000);
        Instalment(e, 1, "20240315", "7", 330);
        return e;
    }
    std::unique_ptr<DocumentsFolder> documents_;
    std::string journalFile_, vatFile_;
};

TEST_P(TransferPostingTest, LinesContinueTheFile) {
    {
        std::ofstream existing(journalFile_, std::ios::binary);
        existing << std::string(1132, 'x') << "\r\n" << "0000041" << std::string(1125, ' ') << "\r\n";
    }
    QVObjDocumentEngine& e = Invoice();
    ASSERT_TRUE(e.PostInvoice()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_EQ(e.PostedNumbers, (std::vector<std::string>{"0000042", "0000043", "0000044"}));
    EXPECT_EQ(Count("MOVCO"), 0);
    EXPECT_EQ(Count("MOVIVA"), 0);
    EXPECT_EQ(Counter(90002), 4);  // the journal numbers are drawn all the same
    std::vector<std::string> lines = FileLines(journalFile_);
    ASSERT_EQ(lines.size(), 2u + 4 + 4);
    for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 1132u) << i;
    const std::string& customer = lines[2];
    EXPECT_EQ(Field(customer, 1, 7), "0000042");
    EXPECT_EQ(Field(customer, 8, 12), "00000");
    EXPECT_EQ(Field(customer, 186, 195), "      CLI1");
    EXPECT_EQ(Field(customer, 196, 196), "C");
    EXPECT_EQ(Field(customer, 197, 206), "      4000");
    EXPECT_EQ(Field(customer, 217, 219), "FTV");
    EXPECT_EQ(Field(customer, 280, 280), "D");
    EXPECT_EQ(Field(customer, 281, 299), "         1330.00000");
    EXPECT_EQ(Field(customer, 674, 674), "0");
    EXPECT_EQ(Field(customer, 875, 943), std::string(69, ' '));
    EXPECT_EQ(Field(customer, 1102, 1131), std::string(21, ' ') + "V10000012");
    EXPECT_EQ(Field(lines[4], 8, 12), "00002");
    EXPECT_EQ(Field(lines[5], 186, 195), "      2500");  // the VAT account row
    EXPECT_EQ(Field(lines[6], 1, 12), "000004300000");
    EXPECT_EQ(Field(lines[6], 692, 698), "0000042");  // RIFENUMERO
    EXPECT_EQ(Field(lines[9], 281, 299), "          330.00000");
    EXPECT_EQ(Field(lines[9], 1, 12), "000004400001");
    std::vector<std::string> vat = FileLines(vatFile_);
    ASSERT_EQ(vat.size(), 2u);
    EXPECT_EQ(vat[0].size(), 607u);
    EXPECT_EQ(Field(vat[0], 1, 10), "0000042000");
    EXPECT_EQ(Field(vat[1], 8, 10), "001");
    EXPECT_EQ(Field(vat[0], 114, 132), "         1330.00000");
    EXPECT_EQ(Field(vat[1], 152, 155), "  10");
    EXPECT_EQ(Field(vat[1], 156, 174), "           10.00000");
    // The next document goes on from the last number of the file.
    SalesInvoice("0000013");
    ASSERT_TRUE(Invoice().PostInvoice());
    EXPECT_EQ(Field(FileLines(journalFile_).back(), 1, 7), "0000047");
    EXPECT_EQ(FileLines(vatFile_).size(), 4u);
}

// A total of 0 still writes the VAT account row; an empty file starts from 0000001.
TEST_P(TransferPostingTest, ZeroVatAndEmptyFile) {
    SalesInvoice();
    QVObjDocumentEngine& e = Engine();
    Vat(e, 0, "22", 100, 0);
    Account(e, 0, "      4000", 100);
    e.DocumentTotals.document = 100;
    ASSERT_TRUE(e.PostInvoice());
    std::vector<std::string> lines = FileLines(journalFile_);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Field(lines[2], 1, 7), "0000001");
    EXPECT_EQ(Field(lines[2], 186, 195), "      2500");
    EXPECT_EQ(Field(lines[2], 280, 299), "D            0.00000");
}

// The layouts: right-aligned texts, rounded amounts, MOTBLOCCO and its blanks, no TIPONUMERA in
// the VAT rows' lines.
TEST_P(TransferPostingTest, LineLayouts) {
    QVObjMOVCO row(Db(), "2024", "20240131", "ROSSI", false, false);
    row.ClearRecord();
    Put(row.SOTTOCONTO, "1234");
    Put(row.MOTBLOCCO, "ABC");
    struct Case {
        double amount;
        const char* text;
    };
    for (const Case& c : {Case{1234.5, "         1234.50000"}, Case{-12.25, "          -12.25000"},
                          Case{0.000005, "            0.00001"}, Case{-0.000004, "            0.00000"}}) {
        row.IMPORTO = c.amount;
        std::string line = QVObjDocumentEngine::TransferRecordLine(row, 1);
        ASSERT_EQ(line.size(), 1132u);
        EXPECT_EQ(Field(line, 281, 299), c.text);
        EXPECT_EQ(Field(line, 186, 195), "      1234");
        EXPECT_EQ(Field(line, 875, 943), std::string(47, ' ') + "ABC" + std::string(19, ' '));
    }
    QVObjMOVIVA vatRow(Db(), "2024");
    vatRow.ClearRecord();
    Put(vatRow.MODPAGAM, "X");
    Put(vatRow.TIPONUMERA, "F");
    Put(vatRow.DATAMAXLIQ, "20250115");
    std::string line = QVObjDocumentEngine::TransferRecordLine(vatRow, 2);
    ASSERT_EQ(line.size(), 607u);
    EXPECT_EQ(Field(line, 384, 392), "X20250115");
}

// A file that cannot be written (XMOVIV.TXT is a folder) fails the posting and leaves XMOVCO.TXT as
// it was, the counters too.
TEST_P(TransferPostingTest, FailedWriteLeavesTheFilesAsTheyWere) {
    {
        std::ofstream existing(journalFile_, std::ios::binary);
        existing << "0000041" << std::string(1125, ' ') << "\r\n";
    }
    std::string before = FileText(journalFile_);
    ASSERT_EQ(::mkdir(vatFile_.c_str(), 0755), 0);
    QVObjDocumentEngine& e = Invoice();
    EXPECT_FALSE(e.PostInvoice());
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(FileText(journalFile_), before);
    EXPECT_EQ(Counter(90002), 1);
    EXPECT_EQ(e.TransferCounter, 0);
    EXPECT_EQ(TransferFileBlock::LastNumber(journalFile_), 41);
}

// A line left without its line end by an interrupted write is cut before the next document's lines.
TEST_P(TransferPostingTest, InterruptedLineIsCut) {
    std::string complete = "0000041" + std::string(1125, ' ') + "\r\n";
    std::ofstream(journalFile_, std::ios::binary) << complete << "00000";
    QVObjDocumentEngine& e = Invoice();
    ASSERT_TRUE(e.PostInvoice()) << (Errors().empty() ? "" : Errors().back());
    std::vector<std::string> lines = FileLines(journalFile_);
    ASSERT_EQ(lines.size(), 1u + 4 + 4);
    EXPECT_EQ(Field(lines[1], 1, 12), "000004200000");
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 1132u) << i;
}

// The seven characters of NUMERO hold no more than 9,999,999: the posting is refused, not widened.
TEST_P(TransferPostingTest, NumbersUsedUp) {
    std::ofstream(journalFile_, std::ios::binary) << "9999998" << std::string(1125, ' ') << "\r\n";
    std::string before = FileText(journalFile_);
    QVObjDocumentEngine& e = Invoice();
    EXPECT_FALSE(e.PostInvoice());  // the invoice takes 9999999, its first due date has none left
    EXPECT_EQ(FileText(journalFile_), before);
    EXPECT_EQ(Counter(90002), 1);
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("9999999"), std::string::npos) << Errors().back();
}

TEST_P(TransferPostingTest, LastNumberFromTheEnd) {
    EXPECT_EQ(TransferFileBlock::LastNumber(journalFile_), 0);
    for (auto [text, number] : {std::pair{std::string(), 0L}, std::pair{std::string("0000123abc\r\n"), 123L},
                                std::pair{std::string(9000, 'z') + "\r\n0000007\r\n\r\n", 7L},
                                std::pair{std::string("   12  \n"), 12L},
                                std::pair{std::string("0000007\r\n00000"), 7L}, std::pair{std::string("0000009"), 0L}}) {
        std::ofstream(journalFile_, std::ios::binary) << text;
        EXPECT_EQ(TransferFileBlock::LastNumber(journalFile_), number) << text.size();
    }
}

// Two workstations posting at once in transfer mode: every registration number is written once,
// and the lines of one document are never split by another's.
TEST_P(TransferPostingTest, TwoWorkstationsShareTheFiles) {
    const int documents = 15;
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 2; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/posted" + std::to_string(worker), documents, false});
    ASSERT_TRUE(RunWorkers("TransferPostingWorker.DISABLED_PostInvoices", "TELVO_TRANSFER", workers));
    std::vector<long> first = ReadNumbers(workers);
    ASSERT_EQ(first.size(), 2u * documents);
    std::vector<std::string> lines = FileLines(journalFile_);
    // Each document: the invoice registration (customer, two counterparts, VAT account) and two
    // due-date registrations of two rows.
    ASSERT_EQ(lines.size(), 2u * documents * 8);
    for (size_t i = 0; i < lines.size(); ++i) {
        long expected = static_cast<long>(i / 8) * 3 + 1 + (i % 8 < 4 ? 0 : (i % 8 < 6 ? 1 : 2));
        ASSERT_EQ(std::stol(Field(lines[i], 1, 7)), expected) << "line " << i;
    }
    std::sort(first.begin(), first.end());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], static_cast<long>(i) * 3 + 1);
    EXPECT_EQ(FileLines(vatFile_).size(), 2u * documents * 2);
}

TELVO_DB_TEST_SUITE(TransferPostingTest);

// One workstation of the test above: it posts its documents in transfer mode and writes down the
// number of each invoice registration.
TEST(TransferPostingWorker, DISABLED_PostInvoices) {
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_TRANSFER", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    OpenMessageCatalogue();
    NationalDecimals = 2;
    ApplicationState::Current().CompanyOptions().SetFlag(10064, true);
    QVObjTESDOCUMPrint document(db.get(), db.get(), "2024");
    QVObjDocumentEngine::Settings settings;
    settings.company = settings.common = db.get();
    settings.year = "2024";
    settings.date = "20240131";
    settings.document = &document;
    settings.user = "ROSSI";
    QVObjDocumentEngine engine(settings);
    engine.Posting = true;
    EXPECT_LT(DrawNumbers(*db, worker,
                          [&] {
                              FillSalesInvoice(document, "0000001", "20240115");
                              FillTotals(engine, 2, 2);
                              if (!engine.PostInvoice()) return -1L;
                              return std::stol(engine.PostedNumbers.front());
                          }),
              100);
    CloseMessageCatalogue();
}
