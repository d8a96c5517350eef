// The main routine of telvo32: the start-up values (per-user files, look, hand-over), then the
// database environment and the common database. The application object and its windows come next;
// until then the messages of a failed start go to the standard error.
#include "CommonDatabaseStart.h"
#include "LauncherRegistry.h"
#include "MainRoutine.h"
#include "ProgramServices.h"

#include "codetables/RegisterCodetablesWindows.h"

#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"

#include <cstdio>

int main(int argc, char** argv) {
    StartupValues& values = StartupValues::Current();
    MainRoutine::Prepare(values, argc, argv);
    ErrorSink::SetHandler([](const std::string& text) { std::fprintf(stderr, "telvo32: %s\n", text.c_str()); });
    OpenMessageCatalogue();
    RegisterCodetablesWindows(LauncherRegistry::Program());
    ProgramServices::InstallPrintWindows();
    ProgramServices::StartPrintingLibrary();
    QVDbEnvironment environment;
    if (environment.GetErrorFlag() != 0) {
        std::fprintf(stderr, "telvo32: impossibile allocare l'ambiente ODBC\n");
        return 1;
    }
    QVDbase common(&environment);
    CommonDatabaseStart start;
    if (start.Run(common, values.startFolder) != CommonDatabaseStart::Outcome::Connected) {
        for (unsigned short message : start.Messages()) std::fprintf(stderr, "telvo32: %s\n", GetMessageText(message));
        return 1;
    }
    ProgramServices::StartFrameworkLibrary(nullptr);
    return 0;
}
