// Fax prints on SQLite and PostgreSQL: the spool number drawn from counter 90004 (joining the
// caller's transaction), the exclusively created spool file and the fax dispatch request.
#include "PrintTestFixture.h"
#include "admin/QVObjQVCONFIG.h"
#include "support/DbTest.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

class FaxPrintTest : public DbTest, protected PrintTestBase {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        SetUpPrint();
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
        PrintState().company = Db();
        PrintState().faxPrefix = "+39  ";
        capture = std::make_unique<PrintCapture>();
        PrintOutputLinks().openFaxDispatch = [this](const FaxDispatchRequest& request) { dispatched.push_back(request); };
    }
    void TearDown() override {
        capture.reset();
        TearDownPrint();
        DbTest::TearDown();
    }
    long NextNumber() { return static_cast<long>(QueryNumber("SELECT NDATA FROM QVCONFIG WHERE CODICE=90004")); }
    std::string SpoolPath(long number) {
        char name[32];
        std::snprintf(name, sizeof name, "%08ld.txt", number);
        return folder.File(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<PrintCapture> capture;
    std::vector<FaxDispatchRequest> dispatched;
};

TEST_P(FaxPrintTest, AFaxPrintWritesTheNumberedSpoolFileAndOpensTheDispatch) {
    const long number = NextNumber();
    PrintLinesRecord record({{"riga uno   "}, {"\f"}, {std::string(81, 'w')}});
    QVPrintJob& job = capture->job;
    job.SetHeadings(1, "FATTURA", "", "");
    job.SetFaxOutput("+39 (0)2-1234", "Mario Rossi", "T1");
    job.formName = "FATTURA.SRC";
    EXPECT_EQ(job.Start(nullptr, &record, 0, 0), 1);
    ASSERT_EQ(dispatched.size(), 1u);
    char spool[16];
    std::snprintf(spool, sizeof spool, "%08ld", number);
    EXPECT_EQ(dispatched[0].number, "021234");
    EXPECT_EQ(dispatched[0].spoolNumber, spool);
    EXPECT_EQ(dispatched[0].recipient, "Mario Rossi");
    EXPECT_EQ(dispatched[0].faxText, "T1");
    EXPECT_EQ(dispatched[0].formName, "FATTURA.SRC");
    EXPECT_TRUE(dispatched[0].wideLines);
    const std::string heading = "Pag.     1   Ditta: 00001   Esercizio: 2026   FATTURA\r\n17/12/2026    DITTA PROVA SRL\r\n"
                                "\r\n\r\n\r\n\r\n";
    EXPECT_EQ(Read(SpoolPath(number)), heading + "riga uno\r\n\f\r\n" +
                                           "Pag.     2   Ditta: 00001   Esercizio: 2026   FATTURA\r\n17/12/2026    "
                                           "DITTA PROVA SRL\r\n\r\n\r\n\r\n\r\n" +
                                           std::string(81, 'w') + "\r\n");
    EXPECT_EQ(NextNumber(), number + 1);
    EXPECT_FALSE(job.FaxOutput());
    EXPECT_TRUE(job.formName.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(FaxPrintTest, ShortLinesLeaveTheWideFlagOff) {
    PrintLinesRecord record({{std::string(80, 'n')}});
    capture->job.SetHeadings(0, "", "", "");
    capture->job.SetFaxOutput("021234", "", nullptr);
    capture->job.Start(nullptr, &record, 0, 0);
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_FALSE(dispatched[0].wideLines);
    EXPECT_EQ(dispatched[0].number, "021234");
}

// A document faxed inside its caller's transaction: the number joins it, nothing is committed.
TEST_P(FaxPrintTest, TheSpoolNumberJoinsTheCallersTransaction) {
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE FAXPROVA (CODICE CHAR(5))"));
    ASSERT_TRUE(Db()->BeginTransaction());
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO FAXPROVA (CODICE) VALUES ('A0001')"));
    const long number = NextNumber();
    PrintLinesRecord record({{"x"}});
    capture->job.SetHeadings(0, "", "", "");
    capture->job.SetFaxOutput("021234", "", nullptr);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    EXPECT_TRUE(Db()->InTransaction()) << "the job never commits what it did not begin";
    if (IsPostgres()) {
        std::unique_ptr<QVDbase> other = OpenConnection();
        ASSERT_TRUE(other);
        EXPECT_EQ(QueryNumber(other.get(), "SELECT COUNT(*) FROM FAXPROVA"), 0);
    }
    ASSERT_TRUE(Db()->CommitTransaction());
    EXPECT_EQ(NextNumber(), number + 1);
    if (IsPostgres()) {
        std::unique_ptr<QVDbase> other = OpenConnection();
        EXPECT_EQ(QueryNumber(other.get(), "SELECT COUNT(*) FROM FAXPROVA"), 1);
    }
    EXPECT_TRUE(std::ifstream(SpoolPath(number)).good());
}

TEST_P(FaxPrintTest, WithoutATransactionTheNumberIsCommittedAtOnce) {
    Db()->EnableTransactions(true);
    const long number = NextNumber();
    PrintLinesRecord record({{"x"}});
    capture->job.SetHeadings(0, "", "", "");
    capture->job.SetFaxOutput("1", "", nullptr);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    EXPECT_FALSE(Db()->InTransaction());
    std::unique_ptr<QVDbase> other = OpenConnection();
    EXPECT_EQ(QueryNumber(other.get(), "SELECT NDATA FROM QVCONFIG WHERE CODICE=90004"), number + 1);
}

TEST_P(FaxPrintTest, AFailedCounterStopsThePrintWithAMessage) {
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVCONFIG WHERE CODICE=90004"));
    PrintLinesRecord record({{"x"}});
    capture->job.SetHeadings(0, "", "", "");
    capture->job.SetFaxOutput("1", "", nullptr);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Impossibile ottenere il numero del file di fax: stampa annullata."}));
    EXPECT_TRUE(dispatched.empty());
    EXPECT_FALSE(capture->job.FaxOutput());
    EXPECT_TRUE(std::ifstream(folder.File("-0000001.txt")).fail());
    EXPECT_EQ(record.linesMade, 0);
}

// The spool folder is shared: a file or a link already there is reported and left alone.
TEST_P(FaxPrintTest, AnExistingSpoolFileOrLinkIsNeverWrittenThrough) {
    const long number = NextNumber();
    const std::string target = folder.Write("bersaglio", "intatto");
    ASSERT_EQ(symlink(target.c_str(), SpoolPath(number).c_str()), 0);
    PrintLinesRecord record({{"x"}});
    capture->job.SetHeadings(0, "", "", "");
    capture->job.SetFaxOutput("1", "", nullptr);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 0);
    EXPECT_EQ(Read(target), "intatto");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find(SpoolPath(number)), std::string::npos) << Boxes()[0];
    EXPECT_TRUE(dispatched.empty());
}

TELVO_DB_TEST_SUITE(FaxPrintTest);

}  // namespace
