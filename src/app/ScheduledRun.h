#pragma once
#include <string>
#include <vector>

class QVDbEnvironment;
class ScheduledSessionRunner;

// The window-less run of the scheduler for one company, started by a system timer: it connects as
// the start-up does (the credential file of the start folder, the common database and its release),
// opens the company through its opening without a window, runs the sessions due at this moment once
// and ends. A lock file per company in the per-user folder keeps a second run started meanwhile from
// running a session twice: it leaves at once.
class ScheduledRun {
public:
    static constexpr const char* Switch = "--scheduled-run";
    static constexpr const char* PasswordVariable = "TELVO_SCHEDULER_PASSWORD";
    static constexpr std::size_t MaxCompanyCode = 5;

    // The process's exit status.
    enum Status {
        Done = 0,          // every due session ran (none due is done too)
        Failed = 1,        // no connection, the company refused, the selection or a session failed
        BadArguments = 2,
        Busy = 3           // another run of the company holds the lock
    };

    struct Options {
        std::string folder;      // where the credential file lies
        std::string lockFolder;  // where the lock files lie (the per-user folder)
        std::string company;
        std::string user;        // needed when users sign in
        std::string password;    // never logged
        std::string now;         // the run moment, 13 characters; empty: the current one
        ScheduledSessionRunner* runner = nullptr;
    };

    // The whole run of "telvo32 --scheduled-run COMPANY [USER]" after the main routine's preparation:
    // the start folder's credential file, the per-user folder's lock, the installed runner, on Qt's
    // offscreen platform unless another is named. Returns the exit status.
    static int Main(int argc, char** argv);
    // Whether the command line asks for a scheduled run.
    static bool Requested(int argc, const char* const* argv);
    // Options from "--scheduled-run COMPANY [USER]", the password from the environment; false with
    // the usage logged when the arguments are not so.
    bool ReadArguments(int argc, const char* const* argv, Options& options);
    Status Run(QVDbEnvironment& environment, const Options& options);
    // The lines the run wrote to its log (standard error) so far.
    const std::vector<std::string>& Log() const { return log_; }

    // The prints the sessions run come with their subsystems, which install them here.
    static void InstallRunner(ScheduledSessionRunner* runner);
    static ScheduledSessionRunner* InstalledRunner();
    // The current moment as the scheduler stores it: YYYYMMDDHH:MM.
    static std::string CurrentMoment();
    static bool ValidCompanyCode(const std::string& code);

private:
    Status RunLocked(QVDbEnvironment& environment, const Options& options);
    void Say(unsigned short message);
    void Say(unsigned short message, const std::string& text);
    void Say(unsigned short message, const std::string& text, int first, int second);
    void Write(const std::string& line);

    std::vector<std::string> log_;
};
