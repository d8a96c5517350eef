// The main routine of telvo32: the start-up values (per-user files, look, hand-over), the message
// catalogue and the window factories, then the application object on the database environment:
// the common database, the task window and the sign-in. A start that cannot go on says why and
// ends with a non-zero status.
#include "CatalogueMessages.h"
#include "LauncherRegistry.h"
#include "MainRoutine.h"
#include "ProgramServices.h"
#include "QVApplication.h"
#include "ScheduledRun.h"

#include "accounting/journal-entry/RegisterJournalEntryWindows.h"
#include "codetables/RegisterCodetablesWindows.h"
#include "partners-windows/RegisterPartnersWindows.h"
#include "shell/QVWFileList.h"
#include "shell/QVWPhoneCall.h"

#include "QVAppearance.h"
#include "QVDisplayApplication.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    StartupValues& values = StartupValues::Current();
    MainRoutine::Prepare(values, argc, argv);
    ErrorSink::SetHandler([](const std::string& text) { std::fprintf(stderr, "telvo32: %s\n", text.c_str()); });
    OpenMessageCatalogue();
    RegisterCodetablesWindows(LauncherRegistry::Program());
    RegisterJournalEntryWindows(LauncherRegistry::Program());
    RegisterPartnersWindows(LauncherRegistry::Program());
    ProgramServices::InstallPrintWindows();
    QVWFileList::InstallAsFaxDispatch();
    QVWPhoneCall::SetCommandOpener([](int command) { return LauncherRegistry::Program().Launch(command); });
    ProgramServices::StartPrintingLibrary();
    if (ScheduledRun::Requested(argc, argv)) return ScheduledRun::Main(argc, argv);
    QVDbEnvironment environment;
    if (environment.GetErrorFlag() != 0) {
        std::fprintf(stderr, "telvo32: impossibile allocare l'ambiente ODBC\n");
        return 1;
    }
    // The user's appearance file beside the settings file; a user without one has the older
    // appearance setting converted.
    if (values.settingsFile.size() > 4) {
        std::string appearance = values.settingsFile.substr(0, values.settingsFile.size() - 4) + ".CFG";
        Appearance.SetFileName(appearance.c_str(), appearance.size());
        Appearance.LoadAtStartUp();
    }
    QVDisplayApplication kit(argc, argv);
    kit.StartUp();
    QVApplication application(environment, {values.startFolder, values.printerFile});
    if (!application.StartUp()) {
        for (unsigned short message : application.Messages()) {
            const char* text = GetMessageText(message);
            std::fprintf(stderr, "telvo32: %s\n", text ? text : "");
        }
        CatalogueMessages::Show(nullptr, application.Messages());
        return 1;
    }
    ProgramServices::StartFrameworkLibrary(nullptr);
    kit.Run();
    application.ShutDown();
    return 0;
}
