// The start of telvo32 on the demo the set-up makes (SQLite, offscreen): from nothing to the task
// window with the demo company open (the common database connected and read, the task window and
// its menus, the company's connection, parameters, rights, years and menus), measured in process;
// and the company opening alone on a connected company database.
#include "app/CompanyOpening.h"
#include "app/QVApplication.h"
#include "app/QVTaskWindow.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "framework/QVDisplayApplication.h"
#include "framework/UserSettings.h"
#include "setup/DemoSetup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string demoFolder;

// The demo in a folder of its own, with users signing in off so that start-up opens the company
// used last (slot 0 of the user's settings) without a window in between.
bool MakeDemo() {
    std::string pattern = (fs::temp_directory_path() / "telvo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    demoFolder = pattern;
    setenv("ODBCINI", (demoFolder + "/odbc.ini").c_str(), 1);
    DemoSetup::Options options;
    options.folder = demoFolder;
    options.odbcIni = demoFolder + "/odbc.ini";
    options.password = [] { return std::optional<std::string>("Bench!2026"); };
    options.today = "20260315";
    QVDbEnvironment environment;
    DemoSetup setup(&environment, options);
    if (setup.Run()) return false;
    QVDbase common(&environment);
    std::string text = "DRIVER=SQLite3;DATABASE=" + demoFolder + "/" + DemoSetup::CommonFile + ";";
    if (!common.Connect(text.c_str()) || !common.ExecuteDirect("UPDATE QVAPPCON SET STATO='N' WHERE CODICE=15001"))
        return false;
    SetUserSettingsFile((demoFolder + "/KMXGENER.INI").c_str());
    std::string company = "00001";
    WriteUserSetting(0, company.data());
    return true;
}

void BM_StartToMainWindowWithTheCompany(benchmark::State& state) {
    QVDbEnvironment environment;
    for (auto _ : state) {
        QVApplication application(environment, {demoFolder, "", false, false});
        if (!application.StartUp() || !CompanyParameters::Current().CompanyOpen) {
            state.SkipWithError("the demo company did not open");
            break;
        }
        benchmark::DoNotOptimize(application.TaskWindow());
        state.PauseTiming();
        application.ShutDown();
        QVDisplayApplication::ProcessEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToMainWindowWithTheCompany)->Unit(benchmark::kMillisecond);

void BM_CompanyOpening(benchmark::State& state) {
    QVDbEnvironment environment;
    QVDbase common(&environment);
    QVDbase company(&environment);
    if (!common.Connect(("DRIVER=SQLite3;DATABASE=" + demoFolder + "/" + DemoSetup::CommonFile + ";").c_str()) ||
        !company.Connect(("DRIVER=SQLite3;DATABASE=" + demoFolder + "/" + DemoSetup::CompanyFile + ";").c_str())) {
        state.SkipWithError("no demo databases");
        return;
    }
    ApplicationState::Current().SetCommonConnection(&common);
    ApplicationState::Current().SetCompanyConnection(&company);
    CompanyOpening opening({});
    for (auto _ : state) {
        if (opening.Open(company, common) != CompanyOpening::Outcome::Opened) {
            state.SkipWithError("the demo company did not open");
            break;
        }
    }
    opening.Close();
    ApplicationState::Current().Reset();
}
BENCHMARK(BM_CompanyOpening)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QVDisplayApplication kit(argc, argv);
    kit.StartUp();
    if (!MakeDemo()) {
        std::fprintf(stderr, "the demo could not be set up\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetUserSettingsFile("");
    fs::remove_all(demoFolder);
    return 0;
}
