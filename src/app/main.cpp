// The main routine of telvo32: the start-up values (per-user files, look, hand-over), then the
// database environment. The application object and its windows come next.
#include "MainRoutine.h"

#include "db/QVDbEnvironment.h"

#include <cstdio>

int main(int argc, char** argv) {
    MainRoutine::Prepare(StartupValues::Current(), argc, argv);
    QVDbEnvironment environment;
    if (environment.GetErrorFlag() != 0) {
        std::fprintf(stderr, "telvo32: impossibile allocare l'ambiente ODBC\n");
        return 1;
    }
    return 0;
}
