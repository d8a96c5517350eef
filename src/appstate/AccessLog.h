#pragma once
#include <string>

class QVDbase;

// One row of the access log (LOGACCUT on the common connection), written in a transaction of its
// own with the next number of the log's counter, the time of day and the workstation. Start-up,
// sign-in, the company opening and shut-down write the rows; each caller decides when logging is on.
class AccessLog {
public:
    struct Entry {
        std::string user;      // blank for no user
        std::string company;   // empty when none
        std::string kind;      // "LO" sign-in and sign-out rows
        std::string outcome;   // "OK", "ER", "PS"
        bool administrator = true;
    };
    // False, and no row, when the counter or the write failed.
    static bool Write(QVDbase* common, const Entry& entry, const std::string& today);
    // Whether rows are written: users sign in (QVAPPCON 15001) and logging is on (15005).
    static bool Enabled();
};
