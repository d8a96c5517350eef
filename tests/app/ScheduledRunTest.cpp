// The window-less scheduled run on the demo the set-up makes: it signs in as the start-up does,
// runs the due sessions once, says by its status whether everything ran, and a run that finds the
// company's lock taken runs nothing.
#include "app/ScheduledRun.h"

#include "admin-apps/ScheduledSessionRunner.h"
#include "admin/QVObjTSCHEDUL.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "db/MessageCatalogue.h"
#include "framework/ReportLink.h"
#include "support/PdfRenderStandIn.h"
#include "print/PrintContext.h"
#include "DemoFixture.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A stand-in print that writes a dataset file, or fails with its result.
class StandInPrint : public ScheduledSessionRunner {
public:
    explicit StandInPrint(std::string folder) : folder_(std::move(folder)) {}
    int ExecuteSession(const char*, int, std::string& datasetFile) override {
        ++runs;
        if (result != 0) return result;
        datasetFile = folder_ + "/$S" + std::to_string(runs) + "SR.TMP";
        std::ofstream(datasetFile) << "<REPORTS/>";
        return 0;
    }
    int result = 0;
    int runs = 0;

private:
    std::string folder_;
};

class ScheduledRunTest : public DemoFixture {
protected:
    void SetUp() override {
        FreshDatabases();
        OpenMessageCatalogue();
        ApplicationState::Current().Reset();
        CompanyParameters::Current().ResetAll();
        work_ = Folder().File("sched");
        fs::remove_all(work_);
        fs::create_directories(work_ + "/pdf");
        ReportLink::Install(&RenderPdfStandIn);
        company_ = std::make_unique<QVDbase>(&environment_);
        ASSERT_TRUE(company_->Connect(FileConnect(DemoSetup::CompanyFile).c_str()));
        ASSERT_TRUE(company_->ExecuteDirect("DELETE FROM QVCONFIG WHERE CODICE=90023"));
        std::string insert = "INSERT INTO QVCONFIG (CODICE,DESCRIZION,STATO,DATA,NDATA) VALUES (90023,'" + work_ +
                             "/pdf','S','',0)";
        ASSERT_TRUE(company_->ExecuteDirect(insert.c_str()));
        AddSession("0000001", "2024011209:00");
        AddSession("0000002", "2024011309:00");  // not yet due
        options_.folder = Folder().Path();
        options_.lockFolder = work_;
        options_.company = "00001";
        options_.user = "ADMIN";
        options_.password = Password;
        options_.now = "2024011209:30";
        options_.runner = &print_;
    }
    void TearDown() override {
        company_.reset();
        ReportLink::Install(static_cast<ReportLink::Execute>(nullptr));
        CompanyParameters::Current().ResetAll();
        CompanyParameters::Current().Publish();
        PrintState() = PrintContext();
        ApplicationState::Current().Reset();
    }
    void AddSession(const char* code, const char* nextRun) {
        QVObjTSCHEDUL sessions(company_.get(), false);
        sessions.ClearRecord();
        std::strcpy(sessions.CODICEPGM, "63924");
        std::strcpy(sessions.SESSIONE, code);
        std::strcpy(sessions.DESCRIZION, "Listino");
        std::strcpy(sessions.DATAINIZIO, "20240101");
        std::strcpy(sessions.ORAINIZIO, "08:00");
        std::strcpy(sessions.PERIODO, "2");
        sessions.NSCHEDULA = 1;
        std::strcpy(sessions.GIORNI, "0000000");
        std::strcpy(sessions.DATAORA, nextRun);
        std::strcpy(sessions.STATO, "S");
        std::strcpy(sessions.UTENTE, "ADMIN");
        ASSERT_TRUE(sessions.Append(false));
    }
    std::string Session(const char* column, const char* code) {
        return Query::QueryText(company_.get(), std::string("SELECT ") + column +
                                                    " FROM TSCHEDUL WHERE SESSIONE='" + code + "'");
    }
    ScheduledRun::Status Run() {
        ScheduledRun run;
        ScheduledRun::Status status = run.Run(environment_, options_);
        log_ = run.Log();
        return status;
    }

    QVDbEnvironment environment_;
    std::unique_ptr<QVDbase> company_;
    StandInPrint print_{Folder().Path()};
    ScheduledRun::Options options_;
    std::vector<std::string> log_;
    std::string work_;
};

TEST_F(ScheduledRunTest, RunsTheDueSessionOnceAndASecondRunFindsNothingDue) {
    ASSERT_EQ(Run(), ScheduledRun::Done);
    EXPECT_EQ(print_.runs, 1);
    // Users sign in on the demo: each owner's PDFs go to its own folder.
    EXPECT_TRUE(fs::exists(work_ + "/pdf/ADMIN/Listino_0000001.PDF"));
    EXPECT_EQ(Session("STATO", "0000001"), "S");
    EXPECT_EQ(Session("DATAORA", "0000001"), "2024011309:00");
    EXPECT_EQ(Session("DATAORA", "0000002"), "2024011309:00");
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("1 sessioni eseguite, 0 non riuscite"), std::string::npos) << log_.back();
    // The password is never written to the log.
    for (const std::string& line : log_) EXPECT_EQ(line.find(Password), std::string::npos);

    ASSERT_EQ(Run(), ScheduledRun::Done);
    EXPECT_EQ(print_.runs, 1);
    // The company's connections are no longer pointed at.
    EXPECT_EQ(ApplicationState::Current().CompanyConnection(), nullptr);
}

TEST_F(ScheduledRunTest, AFailedPrintEndsWithAFailureAndLeavesTheSessionFailed) {
    print_.result = -3;
    EXPECT_EQ(Run(), ScheduledRun::Failed);
    EXPECT_EQ(print_.runs, 1);
    EXPECT_EQ(Session("STATO", "0000001"), "U");
    // Without an installed print the session fails the same way.
    options_.runner = nullptr;
    ASSERT_TRUE(company_->ExecuteDirect("UPDATE TSCHEDUL SET STATO='S' WHERE SESSIONE='0000001'"));
    EXPECT_EQ(Run(), ScheduledRun::Failed);
    EXPECT_EQ(Session("STATO", "0000001"), "U");
}

TEST_F(ScheduledRunTest, ARunWhileTheLockIsTakenRunsNothing) {
    int fd = ::open((work_ + "/SCHED00001.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
    EXPECT_EQ(Run(), ScheduledRun::Busy);
    EXPECT_EQ(print_.runs, 0);
    EXPECT_EQ(Session("STATO", "0000001"), "S");
    ::close(fd);
    // The lock goes with its holder: the next run takes it.
    EXPECT_EQ(Run(), ScheduledRun::Done);
    EXPECT_EQ(print_.runs, 1);
}

TEST_F(ScheduledRunTest, RefusalsRunNothing) {
    struct Case {
        const char* company;
        const char* user;
        const char* password;
        std::string folder;
        std::string lockFolder;
        ScheduledRun::Status status;
    };
    const Case cases[] = {
        {"", "ADMIN", Password, Folder().Path(), work_, ScheduledRun::BadArguments},
        {"0'--", "ADMIN", Password, Folder().Path(), work_, ScheduledRun::BadArguments},
        {"../../x", "ADMIN", Password, Folder().Path(), work_, ScheduledRun::BadArguments},
        {"000001", "ADMIN", Password, Folder().Path(), work_, ScheduledRun::BadArguments},
        {"00001", "ADMIN", "wrong", Folder().Path(), work_, ScheduledRun::Failed},
        {"00001", "", "", Folder().Path(), work_, ScheduledRun::Failed},
        {"00009", "ADMIN", Password, Folder().Path(), work_, ScheduledRun::Failed},
        {"00001", "ADMIN", Password, Folder().Path(), work_ + "/missing", ScheduledRun::Failed},
    };
    for (const Case& c : cases) {
        options_.company = c.company;
        options_.user = c.user;
        options_.password = c.password;
        options_.folder = c.folder;
        options_.lockFolder = c.lockFolder;
        EXPECT_EQ(Run(), c.status) << c.company << " " << c.user << " " << c.folder;
        EXPECT_FALSE(log_.empty()) << c.company;
    }
    EXPECT_EQ(print_.runs, 0);
    EXPECT_EQ(Session("STATO", "0000001"), "S");
}

TEST(ScheduledRunArguments, TakeTheCompanyTheUserAndThePasswordFromTheEnvironment) {
    const char* full[] = {"telvo32", "--scheduled-run", "00001", "ADMIN"};
    const char* bare[] = {"telvo32", "--scheduled-run"};
    const char* other[] = {"telvo32", "-suonailtelefono"};
    EXPECT_TRUE(ScheduledRun::Requested(4, full));
    EXPECT_FALSE(ScheduledRun::Requested(2, other));
    EXPECT_FALSE(ScheduledRun::Requested(1, other));
    setenv(ScheduledRun::PasswordVariable, "segreto", 1);
    ScheduledRun run;
    ScheduledRun::Options options;
    ASSERT_TRUE(run.ReadArguments(4, full, options));
    EXPECT_EQ(options.company, "00001");
    EXPECT_EQ(options.user, "ADMIN");
    EXPECT_EQ(options.password, "segreto");
    unsetenv(ScheduledRun::PasswordVariable);
    EXPECT_FALSE(run.ReadArguments(2, bare, options));
    EXPECT_FALSE(run.Log().empty());
    EXPECT_EQ(ScheduledRun::CurrentMoment().size(), 13u);
}

}  // namespace
