#include "DemoSetup.h"

#include "DemoRows.h"
#include "OdbcDataSources.h"
#include "SchemaBuilder.h"

#include "credential-utility/CredentialFile.h"
#include "db/QVDbase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string ConnectText(const std::string& file, bool mayCreate) {
    return "DRIVER=SQLite3;DATABASE=" + file + ";Timeout=5000;" + (mayCreate ? "" : "NoCreat=1;");
}

}  // namespace

DemoSetup::DemoSetup(QVDbEnvironment* environment, Options options)
    : environment_(environment), options_(std::move(options)) {}

std::string DemoSetup::TemporaryName(const std::string& path) {
    std::string name = path + ".new-XXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) return std::string();
    ::close(fd);
    return name;
}

void DemoSetup::Discard(Target& target) {
    if (target.building.empty()) return;
    ::unlink(target.building.c_str());
    ::unlink((target.building + "-journal").c_str());
    target.building.clear();
}

std::optional<DemoSetup::Failure> DemoSetup::Run() {
    created_.clear();
    if (auto failure = CheckDataSources()) return failure;
    Target common{options_.folder + "/" + CommonFile, {}};
    Target company{options_.folder + "/" + CompanyFile, {}};
    std::optional<Failure> failure = Build(common, company);
    // The company's file goes first: the common database in place marks a complete demo.
    if (!failure) failure = MoveIntoPlace(company);
    if (!failure) failure = MoveIntoPlace(common);
    Discard(company);
    Discard(common);
    if (failure) return failure;
    if (auto registered = Register()) return registered;
    return WriteCredentialFile();
}

std::optional<DemoSetup::Failure> DemoSetup::CheckDataSources() const {
    OdbcDataSources sources(options_.odbcIni);
    const std::pair<std::string, std::string> ours[] = {
        {options_.commonDataSource, options_.folder + "/" + CommonFile},
        {options_.companyDataSource, options_.folder + "/" + CompanyFile}};
    for (const auto& [name, file] : ours)
        if (sources.Find(name, file) == OdbcDataSources::State::Other) return Failure{OtherDataSource, name};
    return std::nullopt;
}

std::optional<DemoSetup::Failure> DemoSetup::Build(Target& common, Target& company) {
    std::optional<std::string> password;
    bool newCommon = !Exists(common.path);
    bool newCompany = !Exists(company.path);
    if (newCommon) {
        password = options_.password ? options_.password() : std::nullopt;
        if (!password || password->empty()) return Failure{NoPassword, DemoRows::AdministratorCode};
    }
    for (auto [target, fresh] : {std::pair{&common, newCommon}, std::pair{&company, newCompany}}) {
        if (!fresh) continue;
        target->building = TemporaryName(target->path);
        if (target->building.empty()) return Failure{MoveFailed, target->path};
    }
    auto open = [this](const Target& target) {
        auto db = std::make_unique<QVDbase>(environment_);
        bool fresh = !target.building.empty();
        if (!db->Connect(ConnectText(fresh ? target.building : target.path, fresh).c_str())) db.reset();
        return db;
    };
    std::unique_ptr<QVDbase> commonDb = open(common);
    if (!commonDb) return Failure{ConnectFailed, common.path};
    std::unique_ptr<QVDbase> companyDb = open(company);
    if (!companyDb) return Failure{ConnectFailed, company.path};

    SchemaBuilder schema;
    if (!schema.CreateMissing(commonDb.get(), companyDb.get())) return Failure{TableFailed, schema.FailedTable()};
    created_ = schema.Created();
    if (newCommon && !DemoRows::WriteCommon(commonDb.get(), options_.companyDataSource, *password, options_.today))
        return Failure{RowsFailed, common.path};
    if (newCompany && !DemoRows::WriteCompany(companyDb.get(), options_.today.substr(0, 4)))
        return Failure{RowsFailed, company.path};
    if (options_.failBeforeCommit) return Failure{RowsFailed, "test"};
    return std::nullopt;
}

// A link refuses an existing name, so a database another process put there meanwhile stays.
std::optional<DemoSetup::Failure> DemoSetup::MoveIntoPlace(Target& target) {
    if (target.building.empty()) return std::nullopt;
    int fd = ::open(target.building.c_str(), O_RDONLY | O_CLOEXEC);
    bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced || ::link(target.building.c_str(), target.path.c_str()) != 0) return Failure{MoveFailed, target.path};
    ::unlink(target.building.c_str());
    target.building.clear();
    return std::nullopt;
}

std::optional<DemoSetup::Failure> DemoSetup::Register() const {
    OdbcDataSources sources(options_.odbcIni);
    const std::pair<std::string, std::string> ours[] = {
        {options_.commonDataSource, options_.folder + "/" + CommonFile},
        {options_.companyDataSource, options_.folder + "/" + CompanyFile}};
    for (const auto& [name, file] : ours) {
        OdbcDataSources::State state = sources.Find(name, file);
        if (state == OdbcDataSources::State::Other) return Failure{OtherDataSource, name};
        if (state == OdbcDataSources::State::Absent && !sources.AddSQLite(name, "telvo demo", file))
            return Failure{DataSourceFailed, options_.odbcIni};
    }
    return std::nullopt;
}

std::optional<DemoSetup::Failure> DemoSetup::WriteCredentialFile() const {
    std::string path = options_.folder + "/" + CredentialFile::FileName;
    if (Exists(path)) return std::nullopt;
    std::optional<CredentialScrambleText> scramble = CredentialScrambleText::FromSetting();
    if (!scramble) return Failure{CredentialFailed, path};
    std::string text = "dsn=" + options_.commonDataSource + ";uid=" + DemoRows::AdministratorCode + ";";
    if (auto failed = CredentialFile::Write(path, text, *scramble)) return Failure{CredentialFailed, failed->description};
    return std::nullopt;
}
