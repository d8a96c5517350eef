// The main routine of telvo-setup: the first-run set-up of the embedded demo, or the schema alone
// on two given data sources.
//
//   telvo-setup [DEMO-FOLDER]                 the demo (default $XDG_DATA_HOME/telvo/demo)
//   telvo-setup --schema COMMON COMPANY       the missing tables on two ODBC connect texts
#include "AdministratorPassword.h"
#include "DemoSetup.h"
#include "OdbcDataSources.h"
#include "SchemaBuilder.h"

#include "appstate/ApplicationState.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "platform/Folders.h"

#include <sys/stat.h>

#include <iostream>
#include <string>

namespace {

constexpr unsigned short UsageMessage = 62420;
constexpr unsigned short DoneMessage = 62421;
constexpr unsigned short FolderMessage = 62422;

int Fail(unsigned short message, const std::string& detail) {
    std::cerr << "telvo-setup: " << GetMessageText(message) << (detail.empty() ? "" : ": ") << detail << '\n';
    return 1;
}

int Schema(QVDbEnvironment& environment, const std::string& common, const std::string& company) {
    QVDbase commonDb(&environment);
    if (!commonDb.Connect(common.c_str())) return Fail(DemoSetup::ConnectFailed, "");
    QVDbase companyDb(&environment);
    if (!companyDb.Connect(company.c_str())) return Fail(DemoSetup::ConnectFailed, "");
    SchemaBuilder schema;
    if (!schema.CreateMissing(&commonDb, &companyDb)) return Fail(DemoSetup::TableFailed, schema.FailedTable());
    std::cout << GetMessageText(DoneMessage) << '\n';
    return 0;
}

int Demo(QVDbEnvironment& environment, std::string folder) {
    if (folder.empty()) {
        std::string data = Folders::UserData();
        if (data.empty()) return Fail(FolderMessage, "");
        folder = data + "/telvo/demo";
    }
    if (!Folders::Ensure(folder)) return Fail(FolderMessage, folder);
    ::chmod(folder.c_str(), 0700);
    DemoSetup::Options options;
    options.folder = folder;
    options.odbcIni = OdbcDataSources::DefaultFile();
    options.password = [] { return AdministratorPassword::Ask(); };
    ApplicationState::Current().TakeToday();
    options.today = ApplicationState::Current().Today();
    DemoSetup setup(&environment, options);
    if (auto failure = setup.Run()) return Fail(failure->message, failure->detail);
    std::cout << GetMessageText(DoneMessage) << ' ' << folder << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ErrorSink::SetHandler([](const std::string& text) { std::cerr << "telvo-setup: " << text << '\n'; });
    OpenMessageCatalogue();
    QVDbEnvironment environment;
    if (environment.GetErrorFlag() != 0) return Fail(DemoSetup::ConnectFailed, "");
    std::string first = argc > 1 ? argv[1] : "";
    if (first == "--schema") {
        if (argc != 4) return Fail(UsageMessage, "");
        return Schema(environment, argv[2], argv[3]);
    }
    if (argc > 2 || (!first.empty() && first[0] == '-')) return Fail(UsageMessage, "");
    return Demo(environment, first);
}
