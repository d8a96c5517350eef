#include "DesktopPrograms.h"

#include "platform/IniFile.h"
#include "platform/ProcessLauncher.h"

#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace {

struct Program {
    const char* name;
    const char* fallback;
};

const Program Programs[] = {
    {"winword", "lowriter"}, {"wordpro", "lowriter"}, {"excel", "localc"}, {"123w", "localc"},
    {"sndrec32", "gnome-sound-recorder"}, {"pbrush", "kolourpaint"}, {"write", "gnome-text-editor"},
};

const char* NameFor(long command, bool lotus) {
    switch (command) {
    case 5054: return lotus ? "wordpro" : "winword";
    case 5055: return lotus ? "123w" : "excel";
    case 5056: return "sndrec32";
    case 5057: return "pbrush";
    case 5058: return "write";
    default: return nullptr;
    }
}

bool Executable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// Whether the program can be started: an executable path, or a name found along PATH.
bool OnSearchPath(const std::string& program) {
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return Executable(program);
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && Executable(folder + "/" + program)) return true;
    return false;
}

std::string HomePage(const std::string& settingsFile) {
    return IniFile::Read(settingsFile, "WEB", "HOMEPAGE", "");
}

}  // namespace

bool DesktopPrograms::Handles(long command) {
    return (command >= 5054 && command <= 5058) || command == 5125 || command == 5126;
}

std::string DesktopPrograms::ProgramFor(long command, bool lotus, const std::string& settingsFile) {
    if (command == 5126) return "xdg-email";
    const char* name = NameFor(command, lotus);
    if (name == nullptr) return {};
    for (const Program& program : Programs)
        if (std::string(program.name) == name) return IniFile::Read(settingsFile, "PROGRAMS", name, program.fallback);
    return {};
}

bool DesktopPrograms::IsAvailable(long command, bool lotus, const std::string& settingsFile) {
    if (command == 5125) return HomePage(settingsFile).find_first_not_of(' ') != std::string::npos;
    return OnSearchPath(ProgramFor(command, lotus, settingsFile));
}

bool DesktopPrograms::Start(long command, bool lotus, const std::string& settingsFile) {
    if (!IsAvailable(command, lotus, settingsFile)) return false;
    if (command == 5125) return ProcessLauncher::OpenWithDesktop(HomePage(settingsFile)).started;
    return ProcessLauncher::Run({ProgramFor(command, lotus, settingsFile)}, 0).started;
}
