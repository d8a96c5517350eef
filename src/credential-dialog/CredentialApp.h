#pragma once
#include "CredentialScrambleText.h"
#include "QVDisplayApplication.h"
#include <optional>
#include <string>

// The application of kmxpwd: its start-up sets up the display and the message catalogue, reads the
// scramble setting and runs the credential dialog, which writes the credential file into the
// current folder; the program ends when the dialog has closed.
class CredentialApp : public QVDisplayApplication {
public:
    using QVDisplayApplication::QVDisplayApplication;
    void StartUp() override;
    // Runs the dialog that writes the file at path with the scramble text; without a text (the
    // setting holds one that the reader would refuse) shows why in an error box instead, since no
    // file written now could be read.
    static void RunDialog(const std::optional<CredentialScrambleText>& scramble, const std::string& path);
};
