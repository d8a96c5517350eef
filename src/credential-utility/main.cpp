// The main routine of kmxpwd: the credential dialog, then the end of the program.
#include "CredentialApp.h"

int main(int argc, char** argv) {
    CredentialApp app(argc, argv);
    app.StartUp();
    return 0;
}
