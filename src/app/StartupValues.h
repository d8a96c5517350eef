#pragma once
#include <string>

// The process-wide values the main routine prepares before the application starts: the per-user
// files, the look chosen by the user, the start folder, the first argument and what a hand-over
// from another program passed in its exchange file. The application's start-up and the sign-in
// window read them.
struct StartupValues {
    std::string configurationCode;  // environment KORMAPLUS, else "KMXGENER"
    std::string settingsFile;       // per-user folder + code + ".INI"
    std::string printerFile;        // per-user folder + code + ".RCD"
    bool classicLook = false;       // user setting 7 "1"
    std::string startFolder;
    std::string firstArgument;      // at most 63 characters
    std::string temporaryFolder;    // ends with '/'
    bool handOver = false;          // an exchange file gave its company line
    std::string companyCode;        // at most 5 characters
    std::string handOverUser;       // at most 63 characters
    std::string titleSuffix;        // at most 16 characters

    static StartupValues& Current();
};
