#include "ScheduledRun.h"

#include "CommonDatabaseStart.h"
#include "CompanyOpening.h"
#include "SignIn.h"
#include "StartupValues.h"

#include "admin-apps/QVObjCODAJOB.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "framework/FolderServices.h"
#include "framework/QVDisplayApplication.h"
#include "platform/Cp1252.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

ScheduledSessionRunner* installedRunner = nullptr;

// An exclusive lock of the open file description, taken without waiting; it goes with the process.
class RunLock {
public:
    explicit RunLock(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) return;
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        int result;
        do result = ::fcntl(fd_, F_OFD_SETLK, &lock);
        while (result < 0 && errno == EINTR);
        held_ = result == 0;
    }
    ~RunLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    bool Opened() const { return fd_ >= 0; }
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

std::string Text(unsigned short message) {
    const char* text = GetMessageText(message);
    return text ? text : "";
}

}  // namespace

void ScheduledRun::InstallRunner(ScheduledSessionRunner* runner) { installedRunner = runner; }

ScheduledSessionRunner* ScheduledRun::InstalledRunner() { return installedRunner; }

int ScheduledRun::Main(int argc, char** argv) {
    ScheduledRun run;
    Options options;
    if (!run.ReadArguments(argc, argv, options)) return BadArguments;
    options.folder = StartupValues::Current().startFolder;
    char folder[256];
    if (GetUserDataFolder(folder, sizeof folder)) options.lockFolder = folder;
    options.runner = InstalledRunner();
    // The prints render without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QVDisplayApplication kit(argc, argv);
    QVDbEnvironment environment;
    if (environment.GetErrorFlag() != 0) {
        run.Say(65457);
        return Failed;
    }
    return run.Run(environment, options);
}

bool ScheduledRun::Requested(int argc, const char* const* argv) {
    return argc > 1 && argv[1] && std::string(argv[1]) == Switch;
}

bool ScheduledRun::ValidCompanyCode(const std::string& code) {
    if (code.empty() || code.size() > MaxCompanyCode) return false;
    for (unsigned char c : code)
        if (!std::isalnum(c)) return false;
    return true;
}

bool ScheduledRun::ReadArguments(int argc, const char* const* argv, Options& options) {
    if (!Requested(argc, argv) || argc < 3 || argc > 4 || !argv[2]) {
        Say(65450);
        return false;
    }
    options.company = argv[2];
    options.user = argc > 3 && argv[3] ? argv[3] : "";
    const char* password = std::getenv(PasswordVariable);
    options.password = password ? password : "";
    return true;
}

std::string ScheduledRun::CurrentMoment() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H:%M", &local);
    return text;
}

ScheduledRun::Status ScheduledRun::Run(QVDbEnvironment& environment, const Options& options) {
    if (!ValidCompanyCode(options.company)) {
        Say(65451, options.company.substr(0, 40));
        return BadArguments;
    }
    if (options.user.size() > 8) {
        Say(65450);
        return BadArguments;
    }
    std::string folder = options.lockFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::string lockFile = folder + "SCHED" + options.company + ".LCK";
    RunLock lock(lockFile);
    if (!lock.Opened()) {
        Say(65453, lockFile);
        return Failed;
    }
    if (!lock.Held()) {
        Say(65452, options.company);
        return Busy;
    }
    Status status = RunLocked(environment, options);
    // Nothing of the run may point at its connections once they go.
    ApplicationState::Current().SetCompanyConnection(nullptr);
    ApplicationState::Current().SetCommonConnection(nullptr);
    return status;
}

ScheduledRun::Status ScheduledRun::RunLocked(QVDbEnvironment& environment, const Options& options) {
    QVDbase common(&environment);
    CommonDatabaseStart start;
    if (start.Run(common, options.folder) != CommonDatabaseStart::Outcome::Connected) {
        for (unsigned short message : start.Messages()) Say(message);
        return Failed;
    }
    ApplicationState::Current().TakeToday();
    QVDbase company(&environment);
    CompanyOpening opening{CompanyParameterLoader::Outside{}};
    SignIn signIn(common);
    if (signIn.Confirm(options.company, options.user, options.password, company, opening) !=
        SignIn::Result::SignedIn) {
        Say(65456, options.company);
        for (unsigned short message : signIn.Messages()) Say(message);
        opening.Close();
        return Failed;
    }
    Status status = Done;
    {
        QVObjCODAJOB engine(ApplicationState::Current().CompanyConnection(), &common, 0, 0, true);
        engine.LoadSettings();
        engine.SetSessionRunner(options.runner);
        std::string moment = options.now.empty() ? CurrentMoment() : options.now;
        char now[16];
        std::snprintf(now, sizeof now, "%s", moment.c_str());
        if (!engine.RunDueSessions(now)) {
            Say(65454, options.company);
            status = Failed;
        } else {
            Say(65455, options.company, engine.SessionsRun(), engine.SessionsFailed());
            if (engine.SessionsFailed() > 0) status = Failed;
        }
    }
    opening.Close();
    return status;
}

void ScheduledRun::Say(unsigned short message) { Write(Text(message)); }

void ScheduledRun::Say(unsigned short message, const std::string& text) {
    char line[512];
    std::snprintf(line, sizeof line, Text(message).c_str(), text.c_str());
    Write(line);
}

void ScheduledRun::Say(unsigned short message, const std::string& text, int first, int second) {
    char line[512];
    std::snprintf(line, sizeof line, Text(message).c_str(), text.c_str(), first, second);
    Write(line);
}

void ScheduledRun::Write(const std::string& line) {
    log_.push_back(line);
    // The log goes to the system journal, which reads UTF-8.
    std::fprintf(stderr, "telvo32: %s\n", Cp1252::ToUtf8(line).c_str());
}
