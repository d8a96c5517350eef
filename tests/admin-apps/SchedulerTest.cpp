#include "admin-apps/QVObjCODAJOB.h"
#include "admin-apps/ScheduledSessionRunner.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/QVObjRSCHEDUL.h"
#include "admin/QVObjTSCHEDUL.h"
#include "framework/ReportLink.h"
#include "support/PdfRenderStandIn.h"
#include "support/RecordTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

bool PathExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// A stand-in print: writes a dataset file named as the print engine names them, or fails.
class StandInPrint : public ScheduledSessionRunner {
public:
    StandInPrint(std::string folder) : folder_(std::move(folder)) {}
    int ExecuteSession(const char* session, int outputKind, std::string& datasetFile) override
    {
        ++runs;
        lastKind = outputKind;
        if (result != 0)
            return result;
        datasetFile = folder_ + "/$S" + std::to_string(runs) + "AB" + ".TMP";
        std::ofstream(datasetFile) << "<REPORTS SESSION='" << session << "'/>";
        return 0;
    }
    int result = 0;
    int runs = 0;
    int lastKind = -1;

private:
    std::string folder_;
};

class SchedulerTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
        QVObjTSCHEDUL sessions(Db(), false);
        ASSERT_TRUE(sessions.CreateTable(0));
        QVObjRSCHEDUL parameters(Db());
        ASSERT_TRUE(parameters.CreateTable(0));
        QVObjCODAJOB jobs(Db(), nullptr, 0, 0, false);
        ASSERT_TRUE(jobs.CreateTable(0));
        output_ = WorkFolder() + "/pdf";
        temp_ = WorkFolder() + "/tmp";
        mkdir(temp_.c_str(), 0700);
        ReportLink::Install(&RenderPdfStandIn);
    }
    void TearDown() override
    {
        ReportLink::Install(static_cast<ReportLink::Execute>(nullptr));
        RecordTest::TearDown();
    }

    struct Session {
        const char* code;
        const char* description;
        const char* period;
        double hours = 0;
        const char* nextRun = "";
        const char* state = "S";
        const char* owner = "ROSSI";
        const char* endDate = "";
        const char* days = "0000000";
    };
    void AddSession(const Session& s)
    {
        QVObjTSCHEDUL sessions(Db(), false);
        sessions.ClearRecord();
        std::strcpy(sessions.CODICEPGM, "63924");
        std::strcpy(sessions.SESSIONE, s.code);
        std::strcpy(sessions.DESCRIZION, s.description);
        std::strcpy(sessions.DATAINIZIO, "20240101");
        std::strcpy(sessions.ORAINIZIO, "08:00");
        std::strcpy(sessions.DATAFINE, s.endDate);
        std::strcpy(sessions.PERIODO, s.period);
        sessions.NSCHEDULA = s.hours;
        std::strcpy(sessions.GIORNI, s.days);
        std::strcpy(sessions.DATAORA, s.nextRun);
        std::strcpy(sessions.STATO, s.state);
        std::strcpy(sessions.UTENTE, s.owner);
        ASSERT_TRUE(sessions.Append(false));
    }
    QVObjCODAJOB::Settings Settings(bool unique, bool users, bool journal = true)
    {
        QVObjCODAJOB::Settings settings;
        settings.outputFolder = output_;
        settings.uniqueNames = unique;
        settings.userManagement = users;
        settings.journal = journal;
        return settings;
    }

    std::string output_;
    std::string temp_;
};

TEST_P(SchedulerTest, NextRunMoments)
{
    struct Case {
        const char* period;
        double hours;
        const char* days;
        const char* lastRun;     // DATAORA
        const char* reference;
        const char* endDate;
        int result;
        const char* next;
        const char* windowFrom = "";
        const char* windowTo = "";
    };
    const Case cases[] = {
        // hourly every 5 hours inside 8 to 18: 21:30, 02:30 and 07:30 are outside the window
        {"1", 5, "0000000", "2024010816:30", "2024010816:31", "", 0, "2024010912:30", "08", "18"},
        // daily after a Friday, weekend excluded: Monday; Saturday only excluded: Sunday
        {"2", 1, "1000001", "2024011209:00", "2024011209:00", "", 0, "2024011509:00"},
        {"2", 1, "0000001", "2024011209:00", "2024011209:00", "", 0, "2024011409:00"},
        // weekly past the end date
        {"3", 0, "0000000", "2024033010:00", "2024033010:00", "20240331", QVObjCODAJOB::NoFurtherRun, ""},
        // monthly
        {"4", 0, "0000000", "2024013110:00", "2024013110:00", "", 0, "2024022910:00"},
        // a daily period that never moves
        {"2", 0, "0000000", "2024011209:00", "2024011209:01", "", QVObjCODAJOB::NoMomentAccepted, ""},
        // once
        {"0", 0, "0000000", "2024011209:00", "2024011209:00", "", QVObjCODAJOB::NoFurtherRun, ""},
        // a first run starts from the first date and time and moves at least one step
        {"2", 1, "0000000", "", "2024010100:00", "", 0, "2024010208:00"},
    };
    for (const Case& c : cases) {
        QVObjTSCHEDUL session(Db(), false);
        session.ClearRecord();
        std::strcpy(session.DATAINIZIO, "20240101");
        std::strcpy(session.ORAINIZIO, "08:00");
        std::strcpy(session.PERIODO, c.period);
        session.NSCHEDULA = c.hours;
        std::strcpy(session.GIORNI, c.days);
        std::strcpy(session.DATAORA, c.lastRun);
        std::strcpy(session.DATAFINE, c.endDate);
        std::strcpy(session.ORAINIESC, c.windowFrom);
        std::strcpy(session.ORAFIN, c.windowTo);
        QVObjCODAJOB engine(Db(), nullptr, 0, 0, true);
        char moment[16];
        std::strcpy(moment, c.reference);
        EXPECT_EQ(engine.ComputeNextRun("", moment, &session), c.result) << c.period << " " << c.lastRun;
        EXPECT_STREQ(moment, c.next) << c.period << " " << c.lastRun;
    }
}

TEST_P(SchedulerTest, RunKeepsThePdfsAndMovesTheSessions)
{
    AddSession({"0000012", "Listino base", "2", 1, "2024011209:00"});
    AddSession({"0000013", "a/b ..x", "0", 0, "2024011208:00"});
    AddSession({"0000014", "Suspended", "2", 1, "2024011208:00", "B"});
    AddSession({"0000015", "Later", "2", 1, "2024011309:00"});
    struct Case {
        bool unique;
        bool users;
        std::string first;   // the PDF of session 12
        std::string second;  // the PDF of session 13
    };
    const Case cases[] = {
        {false, false, "/Listino_base_0000012.PDF", "/a_b_..x_0000013.PDF"},
        {true, true, "/ROSSI/Listino_base_0000012_$S1AB.PDF", "/ROSSI/a_b_..x_0000013_$S2AB.PDF"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TSCHEDUL SET STATO='S',DATAORA='2024011209:00' WHERE SESSIONE='0000012'"));
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TSCHEDUL SET STATO='S',DATAORA='2024011208:00' WHERE SESSIONE='0000013'"));
        StandInPrint print(temp_);
        QVObjCODAJOB engine(Db(), nullptr, 0, 0, true);
        engine.SetSettings(Settings(c.unique, c.users));
        engine.SetSessionRunner(&print);
        char now[16] = "2024011209:30";
        ASSERT_TRUE(engine.RunDueSessions(now));
        EXPECT_STREQ(now, "2024011209:30");
        EXPECT_EQ(print.runs, 2);
        EXPECT_EQ(print.lastKind, 3);
        EXPECT_TRUE(PathExists(output_ + c.first)) << c.first;
        EXPECT_TRUE(PathExists(output_ + c.second)) << c.second;
        // the rendered PDFs were moved, the datasets stay
        EXPECT_FALSE(PathExists(temp_ + "/$S1AB.PDF"));
        EXPECT_TRUE(PathExists(temp_ + "/$S1AB.TMP"));
        EXPECT_EQ(QueryText("SELECT STATO FROM TSCHEDUL WHERE SESSIONE='0000012'"), "S");
        EXPECT_EQ(QueryText("SELECT DATAORA FROM TSCHEDUL WHERE SESSIONE='0000012'"), "2024011309:00");
        EXPECT_EQ(QueryText("SELECT DAPGM FROM TSCHEDUL WHERE SESSIONE='0000012'"), "S");
        EXPECT_EQ(QueryText("SELECT STATO FROM TSCHEDUL WHERE SESSIONE='0000013'"), "T");
        EXPECT_EQ(QueryText("SELECT DATAORA FROM TSCHEDUL WHERE SESSIONE='0000013'"), "2024011208:00");
        EXPECT_EQ(QueryText("SELECT STATO FROM TSCHEDUL WHERE SESSIONE='0000014'"), "B");
        if (c.unique)
            EXPECT_EQ(QueryText("SELECT FILE1 FROM CODAJOB WHERE SESSIONE='0000012' AND UTENTE='_SCHEDUL' "
                                "ORDER BY NUMEROJOB DESC"),
                      "$S1AB   ");
    }
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM CODAJOB WHERE STATO='N' AND ESITO=0"), 4);

    // the journal rows and kept PDFs of a session go together
    QVObjCODAJOB engine(Db(), nullptr, 0, 0, true);
    engine.SetSettings(Settings(true, true));
    EXPECT_EQ(engine.DeleteJobs("0000012", true), 1);
    EXPECT_FALSE(PathExists(output_ + cases[1].first));
    EXPECT_TRUE(PathExists(output_ + cases[0].first));
    EXPECT_TRUE(PathExists(output_ + cases[1].second));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM CODAJOB WHERE SESSIONE='0000012'"), 0);
    EXPECT_EQ(engine.DeleteJobs("", true), 0);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM CODAJOB"), 2);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(SchedulerTest, FailuresLeaveTheSessionFailedAndThePdfWhereItWas)
{
    AddSession({"0000020", "Fallita", "2", 1, "2024011209:00"});
    StandInPrint print(temp_);
    print.result = -6;
    QVObjCODAJOB engine(Db(), nullptr, 0, 0, true);
    engine.SetSettings(Settings(false, false));
    engine.SetSessionRunner(&print);
    char now[16] = "2024011209:30";
    ASSERT_TRUE(engine.RunDueSessions(now));
    EXPECT_EQ(QueryText("SELECT STATO FROM TSCHEDUL WHERE SESSIONE='0000020'"), "U");
    EXPECT_EQ(QueryText("SELECT DATAORA FROM TSCHEDUL WHERE SESSIONE='0000020'"), "2024011209:00");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT ESITO FROM CODAJOB WHERE SESSIONE='0000020'"), -6);
    EXPECT_EQ(QueryText("SELECT STATO FROM CODAJOB WHERE SESSIONE='0000020'"), "U");

    // an output folder that cannot be made: -10, the rendered PDF stays
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TSCHEDUL SET STATO='S' WHERE SESSIONE='0000020'"));
    std::ofstream(WorkFolder() + "/blocked") << "a file, not a folder";
    QVObjCODAJOB::Settings settings = Settings(false, false);
    settings.outputFolder = WorkFolder() + "/blocked";
    engine.SetSettings(settings);
    print.result = 0;
    ASSERT_TRUE(engine.RunDueSessions(now));
    EXPECT_EQ(QueryText("SELECT STATO FROM TSCHEDUL WHERE SESSIONE='0000020'"), "U");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT MIN(ESITO) FROM CODAJOB WHERE SESSIONE='0000020'"), -10);
    EXPECT_TRUE(PathExists(temp_ + "/$S2AB.PDF"));
    Errors().clear();
}

TEST_P(SchedulerTest, SessionSelectionsAndDeletion)
{
    AddSession({"0000001", "Alfa", "2", 1, "", "S", "ROSSI"});
    AddSession({"0000002", "Beta", "2", 1, "", "S", "BIANCHI"});
    QVObjTSCHEDUL sessions(Db(), true);
    sessions.SetUserFilter("ROSSI");
    sessions.SetProgramFilter("63924");
    ASSERT_TRUE(sessions.BrowseFrom("A", 0));
    EXPECT_STREQ(sessions.SESSIONE, "0000001");
    sessions.Fetch();
    EXPECT_TRUE(sessions.IsEOF());
    // key 0 with the program filter ignores from and to
    sessions.SetUserFilter("");
    ASSERT_TRUE(sessions.BrowseRange("99999", "99999", 0));
    EXPECT_STREQ(sessions.SESSIONE, "0000001");
    EXPECT_FALSE(sessions.BrowseRange("", "", 7));
    ASSERT_TRUE(sessions.NewSession());
    EXPECT_EQ(std::strlen(sessions.SESSIONE), 7u);

    QVObjRSCHEDUL parameters(Db());
    for (const char* row : {"00000", "00001"}) {
        parameters.ClearRecord();
        std::strcpy(parameters.SESSIONE, "0000001");
        std::strcpy(parameters.RIGA, row);
        std::strcpy(parameters.PARAMETRO, "x' OR '1'='1");
        ASSERT_TRUE(parameters.Append(false));
    }
    ASSERT_TRUE(parameters.FindByCode("000000100001"));
    EXPECT_STREQ(parameters.RIGA, "00001");

    QVObjTSCHEDUL fresh(Db(), false);
    EXPECT_FALSE(fresh.DeleteSession(nullptr));
    ASSERT_TRUE(fresh.FindByCode("0000001"));
    EXPECT_TRUE(fresh.DeleteSession(nullptr));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM RSCHEDUL"), 0);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM TSCHEDUL"), 1);

    // journal selections by session, state and moments
    QVObjCODAJOB jobs(Db(), nullptr, 0, 0, false);
    const char* rows[][3] = {{"0000012", "N", "2024010110:00"}, {"0000012", "U", "2024011510:00"},
                             {"0000012", "N", "2024020110:00"}, {"0000012", "N", "2024012010:00"}};
    for (auto& row : rows) {
        jobs.ClearRecord();
        std::strcpy(jobs.SESSIONE, row[0]);
        std::strcpy(jobs.STATO, row[1]);
        std::strcpy(jobs.DATAORA, row[2]);
        ASSERT_TRUE(jobs.Append(false));
    }
    ASSERT_TRUE(jobs.BrowseRange("0000012N2024010100:00", "2024013123:59", 20));
    EXPECT_STREQ(jobs.DATAORA, "2024012010:00");
    jobs.Fetch();
    EXPECT_STREQ(jobs.DATAORA, "2024010110:00");
    jobs.Fetch();
    EXPECT_TRUE(jobs.IsEOF());
    ASSERT_TRUE(jobs.BrowseRange("0000012N2024010100:00", "", 20));
    EXPECT_STREQ(jobs.DATAORA, "2024020110:00");
    EXPECT_FALSE(jobs.BrowseRange("0000012", "", 21));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(SchedulerTest, NothingDueIsNoFailureButAMissingTableIs)
{
    AddSession({"0000030", "Domani", "2", 1, "2024011309:00"});
    StandInPrint print(temp_);
    QVObjCODAJOB engine(Db(), nullptr, 0, 0, true);
    engine.SetSettings(Settings(false, false));
    engine.SetSessionRunner(&print);
    char now[16] = "2024011209:30";
    EXPECT_TRUE(engine.RunDueSessions(now));
    EXPECT_EQ(engine.SessionsRun(), 0);
    EXPECT_EQ(print.runs, 0);
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE TSCHEDUL"));
    EXPECT_FALSE(engine.RunDueSessions(now));
    EXPECT_EQ(print.runs, 0);
}

// A print that, while it runs the first session, lets another run claim the second one.
class ClaimingPrint : public StandInPrint {
public:
    ClaimingPrint(std::string folder, QVDbase* other) : StandInPrint(std::move(folder)), other_(other) {}
    int ExecuteSession(const char* session, int outputKind, std::string& datasetFile) override
    {
        if (runs == 0) {
            claimed = std::string(session, 7) == "0000040" ? "0000041" : "0000040";
            other_->ExecuteDirect(("UPDATE TSCHEDUL SET STATO='A' WHERE SESSIONE='" + claimed + "'").c_str());
        }
        return StandInPrint::ExecuteSession(session, outputKind, datasetFile);
    }
    std::string claimed;

private:
    QVDbase* other_;
};

TEST_P(SchedulerTest, ASessionAnotherRunClaimedMeanwhileIsNotRunTwice)
{
    AddSession({"0000040", "Prima", "2", 1, "2024011208:00"});
    AddSession({"0000041", "Seconda", "2", 1, "2024011208:30"});
    ClaimingPrint print(temp_, Db());
    QVObjCODAJOB engine(Db(), nullptr, 0, 0, true);
    engine.SetSettings(Settings(false, false));
    engine.SetSessionRunner(&print);
    char now[16] = "2024011209:30";
    ASSERT_TRUE(engine.RunDueSessions(now));
    EXPECT_EQ(print.runs, 1);
    EXPECT_EQ(engine.SessionsRun(), 1);
    const std::string where = " FROM TSCHEDUL WHERE SESSIONE='" + print.claimed + "'";
    EXPECT_EQ(QueryText(("SELECT STATO" + where).c_str()), "A");
    EXPECT_EQ(QueryText(("SELECT DATAORA" + where).c_str()).substr(0, 8), "20240112");
    EXPECT_DOUBLE_EQ(QueryNumber(("SELECT COUNT(*) FROM CODAJOB WHERE SESSIONE='" + print.claimed + "'").c_str()), 0);
}

TELVO_DB_TEST_SUITE(SchedulerTest);

} // namespace
