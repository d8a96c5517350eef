#include "setup/DemoSetup.h"

#include "setup/SchemaBuilder.h"
#include "setup/SchemaList.h"

#include "admin/QVObjUTENTI.h"
#include "coretables/QVObjDIRITTI.h"
#include "credential-utility/CredentialFile.h"
#include "db/ErrorSink.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "partners/PartnerReferences.h"
#include "partners/TablePresence.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* Password = "Qz7!kpWx";

// The plain ODBC readers of the database fixture, on connections of this test's own.
struct Query : DbTest {
    using DbTest::QueryNumber;
    using DbTest::QueryText;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class DemoSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "telvo-setup-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = root_ / "demo";
        fs::create_directories(folder_);
        ini_ = root_ / "odbc.ini";
        ErrorSink::SetHandler([this](const std::string& text) { errors_.push_back(text); });
    }
    void TearDown() override {
        ErrorSink::SetHandler(nullptr);
        fs::remove_all(root_);
    }

    DemoSetup::Options Options(bool withPassword = true) {
        DemoSetup::Options options;
        options.folder = folder_.string();
        options.odbcIni = ini_.string();
        if (withPassword) options.password = [this] { ++asked_; return std::optional<std::string>(Password); };
        else options.password = [] { return std::optional<std::string>(); };
        options.today = "20260315";
        return options;
    }
    std::optional<DemoSetup::Failure> Run(DemoSetup::Options options) {
        DemoSetup setup(&environment_, std::move(options));
        return setup.Run();
    }
    std::unique_ptr<QVDbase> Open(const char* file) {
        auto db = std::make_unique<QVDbase>(&environment_);
        std::string text = "DRIVER=SQLite3;DATABASE=" + (folder_ / file).string() + ";NoCreat=1;";
        EXPECT_TRUE(db->Connect(text.c_str()));
        return db;
    }
    // Every file below the test's folder with its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
        return files;
    }

    QVDbEnvironment environment_;
    fs::path root_, folder_, ini_;
    std::vector<std::string> errors_;
    int asked_ = 0;
};

TEST_F(DemoSetupTest, AFreshRunMakesBothDatabasesWithTheDemoRows) {
    ASSERT_FALSE(Run(Options()));
    EXPECT_EQ(asked_, 1);
    auto common = Open(DemoSetup::CommonFile);
    auto company = Open(DemoSetup::CompanyFile);
    for (const SchemaList::Entry& entry : SchemaList::Entries()) {
        QVDbase* db = entry.database == SchemaList::Database::Common ? common.get() : company.get();
        QVDbase* other = entry.database == SchemaList::Database::Common ? company.get() : common.get();
        EXPECT_TRUE(SchemaBuilder::TableExists(db, entry.name)) << entry.name;
        EXPECT_FALSE(SchemaBuilder::TableExists(other, entry.name)) << entry.name;
    }
    const std::pair<const char*, std::string> commonChecks[] = {
        {"SELECT STATO FROM QVAPPCON WHERE CODICE=15001", "S"},
        {"SELECT EUROCOD FROM EUROFIX", "EUR"},
        {"SELECT RTRIM(DTABASE) FROM DITTE WHERE CODDITTA='00001'", "DSN=KORMAPLUS_00001"},
        {"SELECT AMMINIS_SN FROM UTENTI WHERE CODICE='ADMIN'", "S"},
    };
    for (const auto& [sql, expected] : commonChecks) EXPECT_EQ(Query::QueryText(common.get(), sql), expected) << sql;
    EXPECT_DOUBLE_EQ(Query::QueryNumber(common.get(), "SELECT EURORATE FROM EUROFIX"), 1936.27);
    EXPECT_DOUBLE_EQ(Query::QueryNumber(common.get(), "SELECT NUMMESI FROM UTENTI WHERE CODICE='ADMIN'"), 0);
    const std::pair<const char*, std::string> companyChecks[] = {
        {"SELECT STATO FROM QVCONFIG WHERE CODICE=1", "S"},
        {"SELECT STATO FROM QVCONFIG WHERE CODICE=2", "S"},
        {"SELECT STATO FROM QVCONFIG WHERE CODICE=3", Query::QueryText(company.get(), "SELECT STATO FROM QVCONFIG WHERE CODICE=3")},
        {"SELECT CODICE FROM ESC", "2026"},
        {"SELECT INIZIOESER FROM ESC", "20260101"},
        {"SELECT FINEESER FROM ESC", "20261231"},
        {"SELECT EURO_SN FROM ESC", "S"},
        {"SELECT RTRIM(UTENTE) FROM DIRITTI", "ADMIN"},
    };
    for (const auto& [sql, expected] : companyChecks) EXPECT_EQ(Query::QueryText(company.get(), sql), expected) << sql;

    QVObjDIRITTI rights(company.get());
    ASSERT_TRUE(rights.FindByCode("ADMIN"));
    EXPECT_TRUE(rights.HasRight(0));
    EXPECT_TRUE(rights.HasRight(563));
    EXPECT_FALSE(rights.HasRight(564));

    QVObjUTENTI user(common.get());
    ASSERT_TRUE(user.FindByCode("ADMIN"));
    EXPECT_TRUE(user.VerifyPassword(Password));
    EXPECT_FALSE(user.VerifyPassword("Qz7!kpWy"));

    std::optional<CredentialScrambleText> scramble = CredentialScrambleText::FromSetting();
    ASSERT_TRUE(scramble);
    fs::path credential = folder_ / CredentialFile::FileName;
    EXPECT_EQ(CredentialFile::Read(credential.string(), *scramble), "dsn=KORMAPLUS;uid=ADMIN;");
    struct stat info {};
    ASSERT_EQ(::stat(credential.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::string ini = ReadBytes(ini_);
    EXPECT_NE(ini.find("[KORMAPLUS]\n"), std::string::npos);
    EXPECT_NE(ini.find("Database=" + (folder_ / DemoSetup::CommonFile).string() + "\n"), std::string::npos);
    EXPECT_NE(ini.find("[KORMAPLUS_00001]\n"), std::string::npos);
    for (const auto& [path, bytes] : Snapshot()) EXPECT_EQ(bytes.find(Password), std::string::npos) << path;
}

TEST_F(DemoSetupTest, ASecondRunChangesNoByteAndAsksNothing) {
    ASSERT_FALSE(Run(Options()));
    auto before = Snapshot();
    asked_ = 0;
    ASSERT_FALSE(Run(Options()));
    EXPECT_EQ(asked_, 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DemoSetupTest, ARunStoppedHalfwayLeavesNoDatabase) {
    DemoSetup::Options options = Options();
    options.failBeforeCommit = true;
    ASSERT_TRUE(Run(options));
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_FALSE(fs::exists(ini_));
    ASSERT_FALSE(Run(Options()));
    EXPECT_TRUE(fs::exists(folder_ / DemoSetup::CommonFile));
}

TEST_F(DemoSetupTest, ASectionOfOurNameNamingAnotherDatabaseStopsBeforeAnyWrite) {
    std::ofstream(ini_) << "[Other]\nDriver=SQLite3\n\n[KORMAPLUS]\nDriver=SQLite3\nDatabase=/srv/real.db\n";
    auto before = Snapshot();
    std::optional<DemoSetup::Failure> failure = Run(Options());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, DemoSetup::OtherDataSource);
    EXPECT_EQ(asked_, 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DemoSetupTest, OtherSectionsAndAnExistingCredentialFileStay) {
    std::string others = "[Other]\nDriver=PostgreSQL\nDatabase=x\n";
    std::ofstream(ini_) << others;
    std::ofstream(folder_ / CredentialFile::FileName) << "kept";
    ASSERT_FALSE(Run(Options()));
    EXPECT_EQ(ReadBytes(ini_).substr(0, others.size()), others);
    EXPECT_EQ(ReadBytes(folder_ / CredentialFile::FileName), "kept");
}

TEST_F(DemoSetupTest, WithoutAPasswordNothingIsMade) {
    std::optional<DemoSetup::Failure> failure = Run(Options(false));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, DemoSetup::NoPassword);
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(DemoSetupTest, AnExistingDatabaseOnlyGetsTheTablesItLacks) {
    ASSERT_FALSE(Run(Options()));
    {
        auto company = Open(DemoSetup::CompanyFile);
        QVDbase* db = company.get();
        ASSERT_TRUE(SchemaBuilder::TableExists(db, "BOLLI"));
        Query::QueryText(db, "DROP TABLE BOLLI");
        ASSERT_FALSE(SchemaBuilder::TableExists(db, "BOLLI"));
    }
    DemoSetup setup(&environment_, Options());
    ASSERT_FALSE(setup.Run());
    EXPECT_EQ(setup.Created(), std::vector<std::string>{"BOLLI"});
    auto company = Open(DemoSetup::CompanyFile);
    EXPECT_EQ(Query::QueryText(company.get(), "SELECT COUNT(*) FROM ESC"), "1");
}

// A partner of the demo company is free to delete while nothing names it: the reference tables of
// modules the demo has no record class for are not there, and count as holding nothing.
TEST_F(DemoSetupTest, ADemoPartnerNamedByNothingCanBeDeleted) {
    ASSERT_FALSE(Run(Options()));
    auto company = Open(DemoSetup::CompanyFile);
    QVDbase* db = company.get();
    EXPECT_EQ(TablePresence::Of(db, "TESDOCUM"), TablePresence::State::Present);
    EXPECT_EQ(TablePresence::Of(db, "tesdocum"), TablePresence::State::Present);
    EXPECT_EQ(TablePresence::Of(db, "CAUS770"), TablePresence::State::Present);
    EXPECT_EQ(TablePresence::Of(db, "CONPARVE"), TablePresence::State::Absent);
    EXPECT_EQ(TablePresence::Of(db, "X') OR ('1'='1"), TablePresence::State::Unknown);
    const PartnerReferences references(true);
    const std::string code = "     1";
    EXPECT_EQ(references.Check(db, code).outcome, PartnerReferences::Outcome::Free);
    ASSERT_TRUE(db->ExecuteDirect("INSERT INTO TESDOCUM (CLI_FOR) VALUES ('     1')"));
    db->CommitTransaction();
    const PartnerReferences::Result used = references.Check(db, code);
    ASSERT_EQ(used.outcome, PartnerReferences::Outcome::Used);
    EXPECT_STREQ(used.table->table, "TESDOCUM");
    EXPECT_EQ(references.Check(db, "     2").outcome, PartnerReferences::Outcome::Free);
}

}  // namespace
