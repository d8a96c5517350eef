// The main routine of telvo32. For now it only opens and closes the database environment.
#include "db/QVDbEnvironment.h"

#include <cstdio>

int main() {
    QVDbEnvironment environment;
    if (environment.GetErrorFlag() != 0) {
        std::fprintf(stderr, "telvo32: impossibile allocare l'ambiente ODBC\n");
        return 1;
    }
    return 0;
}
