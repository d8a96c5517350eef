#pragma once
#include <string>

class QVDbase;

// What the program's end leaves in the databases and the user's settings: the access-log row of the
// signed-in user and the company remembered for the next start in user settings 0, 1 and 3.
class ShutDown {
public:
    // What the run leaves behind. companyClosed: the user closed the company (the close command),
    // so that none is remembered.
    struct Run {
        bool companyOpen = false;
        bool companyClosed = false;
        std::string companyCode;
        std::string companyName;
        std::string year;
    };

    // Writes the access-log row when users sign in and logging is on; a blank user is "*KORMA*".
    static void LogAccess(QVDbase* common);
    // Slots 0, 1 and 3: the open company and year; emptied when the user closed the company; left
    // as they were when no company was opened in this run (a start that stopped on an unreachable
    // database does not make the user's company forgotten).
    static void RememberCompany(const Run& run);};
