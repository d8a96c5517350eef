#pragma once
#include "QVDisplayApplication.h"

// The application of kmxpwd: its start-up sets up the display and the message catalogue, reads the
// scramble setting and runs the credential dialog, which writes the credential file into the
// current folder; the program ends when the dialog has closed.
class CredentialApp : public QVDisplayApplication {
public:
    using QVDisplayApplication::QVDisplayApplication;
    void StartUp() override;
};
