#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QVDbEnvironment;

// The first-run set-up of the embedded demo: in the demo folder the common database KORMAPLUS.db and
// the company's database, registered as the user data sources KORMAPLUS and KORMAPLUS_00001, the
// demo rows, and the credential file KMXPWD.PWD naming the common data source and the administrator.
//
// A database that does not exist is built under a temporary name and moved into place only when
// complete; one that exists is only given the tables of record classes it lacks. An existing
// database, credential file or data-source section is never replaced; a section of our name that
// names another database stops the set-up before anything is written.
class DemoSetup {
public:
    struct Options {
        std::string folder;
        std::string odbcIni;
        std::string commonDataSource = "KORMAPLUS";
        std::string companyDataSource = "KORMAPLUS_00001";
        // The administrator's password, asked only when the common database is to be made; nothing
        // stops the set-up.
        std::function<std::optional<std::string>()> password;
        // The date of the day, YYYYMMDD; its year becomes the demo's financial year.
        std::string today;
        // Tests: a failure injected after the tables are made, before anything is moved into place.
        bool failBeforeCommit = false;
    };

    // What stopped the set-up, by catalogue number, with the detail (a file, a data source, a table).
    struct Failure {
        unsigned short message = 0;
        std::string detail;
    };

    DemoSetup(QVDbEnvironment* environment, Options options);
    std::optional<Failure> Run();

    static constexpr const char* CommonFile = "KORMAPLUS.db";
    static constexpr const char* CompanyFile = "DITTA00001.db";
    // Catalogue numbers of the failures.
    static constexpr unsigned short OtherDataSource = 62400;
    static constexpr unsigned short NoPassword = 62401;
    static constexpr unsigned short ConnectFailed = 62402;
    static constexpr unsigned short TableFailed = 62403;
    static constexpr unsigned short RowsFailed = 62404;
    static constexpr unsigned short MoveFailed = 62405;
    static constexpr unsigned short DataSourceFailed = 62406;
    static constexpr unsigned short CredentialFailed = 62407;

    // Tables made by the last run.
    const std::vector<std::string>& Created() const { return created_; }

private:
    struct Target {
        std::string path;
        std::string building;  // the temporary file while a new database is built, else empty
    };

    std::optional<Failure> CheckDataSources() const;
    std::optional<Failure> Build(Target& common, Target& company);
    std::optional<Failure> MoveIntoPlace(Target& target);
    std::optional<Failure> Register() const;
    std::optional<Failure> WriteCredentialFile() const;
    static std::string TemporaryName(const std::string& path);
    static void Discard(Target& target);

    QVDbEnvironment* environment_;
    Options options_;
    std::vector<std::string> created_;
};
