#include "ShellServices.h"

#include "CDesktop.h"
#include "CWindow.h"
#include "Cursor.h"
#include "PrinterPage.h"

#include "Folders.h"
#include "IniFile.h"
#include "MessageCatalogue.h"
#include "PrintfFormat.h"
#include "ProcessLauncher.h"
#include "QVLinkKey.h"
#include "ServiceMessages.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// Catalogue messages of these services.
enum Message : unsigned short {
    ShellFailed = 54100,       // "ShellExecute failed! "
    FirstReason = 54101,       // reasons of the failure codes, in the order of kReasonCodes
    UnknownReason = 54114,     // "Unknown error."
    ErrorCaption = 54115,      // "Error"
    SystemError = 54116,       // "Errore %d: %s"
    SystemErrorAfter = 54117,  // "%s\nErrore %d: %s"
    SystemErrorDetail = 54118  // "%s\n%.*s\nErrore %d: %s"
};
constexpr int kReasonCodes[] = {0, 2, 3, 5, 8, 11, 26, 27, 28, 29, 30, 31, 32};

struct Installation {
    std::string code4;
    std::string code2;
    bool secondEdition = false;
};
Installation installation;

unsigned short ReasonMessage(int code) {
    for (size_t i = 0; i < sizeof kReasonCodes / sizeof kReasonCodes[0]; ++i) {
        if (kReasonCodes[i] == code) return static_cast<unsigned short>(FirstReason + i);
    }
    return UnknownReason;
}

// The shell's failure code for the desktop handler's answer.
int FailureCode(const ProcessLauncher::Result& r) {
    if (!r.started) return r.error == ENOENT ? 31 : 0;
    switch (r.exitCode) {
        case 1: return 27;  // the handler did not understand the request
        case 2: return 2;   // the file does not exist
        case 3: return 31;  // no handler for it
        case 4: return 31;  // the handler failed
        default: return -1;
    }
}

int ShowShellFailure(int code) {
    std::string text = std::string(GetMessageText(ShellFailed)) + GetMessageText(ReasonMessage(code));
    if (text.size() > 127) text.resize(127);  // the box's text is built in 128 characters
    return ServiceMessages::Show(GetMessageText(ErrorCaption), text);
}

size_t CopyOut(const std::string& text, char* buffer, size_t size) {
    if (!buffer || text.size() + 1 > size) return 0;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return text.size();
}

std::vector<std::string> SplitCommandLine(const char* line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char* p = line ? line : ""; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (*p == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word.push_back(*p);
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace

int ShellOpen(const char* target) {
    if (!target || !*target) return ShowShellFailure(2);
    ProcessLauncher::Result r = ProcessLauncher::OpenWithDesktop(target);
    if (r.started && (!r.finished || r.exitCode == 0)) return 33;
    return ShowShellFailure(FailureCode(r));
}

int ShellExecuteVerb(const char*, const char* target) {
    return ShellOpen(target);
}

void SetLinkKeyInstallation(const char* code4, const char* code2, bool secondEdition) {
    installation.code4 = code4 ? code4 : "";
    installation.code2 = code2 ? code2 : "";
    installation.secondEdition = secondEdition;
}

void BuildKeyedLink(const char* url, const char* key, char* out, size_t size) {
    std::string link(url ? url : "");
    if (link.size() > 511) link.resize(511);
    bool hasQuery = link.find('?') != std::string::npos;
    PrintfFormat::FormatTo(out, size, hasQuery ? "%.*s&k=%.*s" : "%.*s?k=%.*s", 443, link.c_str(),
                           QVLinkKey::KeySize, key ? key : "");
}

int OpenLinkWithKey(const char* url) {
    QVLinkKey key(installation.code4.c_str(), installation.code2.c_str(), installation.secondEdition);
    if (!key.Build()) return ShowShellFailure(0);
    char link[520];
    BuildKeyedLink(url, key.Key().c_str(), link, sizeof link);
    return ShellOpen(link);
}

int RunProgram(const char* commandLine) {
    std::vector<std::string> argv = SplitCommandLine(commandLine);
    ProcessLauncher::Result r = ProcessLauncher::Run(argv, 0);
    if (r.started) return 33;
    return r.error == ENOENT ? 2 : 0;
}

int ArrangeIconWindows(CWindow* window) { return CDesktop::ArrangeMinimized(window); }

int BringWindowToFront(CWindow* window) {
    if (!window) {
        return 0;
    }
    CDesktop::BringToFront(window);
    return 1;
}

long SendWindowMessage(CWindow* window, int message, long first, long second) {
    return window ? window->DoMessage(message, first, second) : 0;
}

void LoadWaitCursors() { Cursor::LoadMetronome(); }

void SetWaitCursor(int which) {
    if (which >= 0 && which <= 2) {
        Cursor::Set(nullptr, Cursor::Metronome0 + which);
    }
}

void DestroyWaitCursors() { Cursor::DestroyMetronome(); }

bool GetPhysicalPageSize(int& width, int& height) { return PrinterPage::DefaultPhysicalSize(width, height); }

int SetFileHandleCount(int count) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    rlim_t wanted = count > 0 ? static_cast<rlim_t>(count) : 0;
    if (limit.rlim_max != RLIM_INFINITY && wanted > limit.rlim_max) wanted = limit.rlim_max;
    if (wanted > limit.rlim_cur) {
        limit.rlim_cur = wanted;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return static_cast<int>(limit.rlim_cur);
    }
    getrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<int>(limit.rlim_cur);
}

size_t GetCurrentFolder(char* buffer, size_t size) {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return 0;
    return CopyOut(cwd, buffer, size);
}

size_t GetTempFolder(char* buffer, size_t size) {
    std::string folder = Folders::Private();
    if (folder.empty()) return 0;
    return CopyOut(folder + "/", buffer, size);
}

int IsRemoteDesktop() {
    for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "XRDP_SESSION"}) {
        const char* value = std::getenv(name);
        if (value && *value) return 1;
    }
    return 0;
}

size_t ReadProfileString(const char* section, const char* key, const char* fallback, char* buffer, size_t size,
                         const char* file) {
    if (!buffer || size == 0) return 0;
    std::string value = IniFile::Read(file ? file : "", section ? section : "", key ? key : "",
                                      fallback ? fallback : "");
    if (value.size() > size - 1) value.resize(size - 1);
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return value.size();
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!file || !section || !key) return false;
    return IniFile::Write(file, section, key, value ? value : "");
}

bool GetLocaleSeparators(char* decimal, char* thousands) {
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!user) return false;
    const char* point = nl_langinfo_l(RADIXCHAR, user);
    const char* group = nl_langinfo_l(THOUSEP, user);
    bool ok = point && *point;
    if (ok) {
        std::snprintf(decimal, 32, "%s", point);
        std::snprintf(thousands, 32, "%s", group ? group : "");
    }
    freelocale(user);
    return ok;
}

void SleepMilliseconds(unsigned milliseconds) {
    timespec ts{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

int ShowSystemError(const char* caption, const char* message, const char* detail) {
    int error = errno;
    std::string reason = ServiceMessages::SystemErrorText(error);
    std::string text;
    if (!message) {
        text = PrintfFormat::Format(GetMessageText(SystemError), error, reason);
    } else if (detail) {
        text = PrintfFormat::Format(GetMessageText(SystemErrorDetail), message, 1024, detail, error, reason);
    } else {
        text = PrintfFormat::Format(GetMessageText(SystemErrorAfter), message, error, reason);
    }
    return ServiceMessages::Show(caption ? caption : "", text);
}
