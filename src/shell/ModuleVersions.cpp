#include "ModuleVersions.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {
bool IsLibrary(const std::string& name) {
    return name.rfind("lib", 0) == 0 && name.find(".so") != std::string::npos;
}

bool IsProgram(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    const auto perms = entry.status(error).permissions();
    return (perms & std::filesystem::perms::owner_exec) != std::filesystem::perms::none;
}
}

std::string ModuleVersions::VersionOfLibrary(const std::string& name) {
    const size_t so = name.find(".so.");
    if (so == std::string::npos) return NoVersion;
    const std::string version = name.substr(so + 4);
    const bool plain = !version.empty() && std::all_of(version.begin(), version.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
    return plain ? version : NoVersion;
}

std::vector<ModuleVersions::Module> ModuleVersions::MergeSuiteRuns(const std::vector<Module>& libraries) {
    std::vector<Module> merged;
    bool inRun = false;
    for (const Module& library : libraries) {
        const bool suite = library.name.rfind(SuitePrefix, 0) == 0;
        if (suite && inRun) continue;
        inRun = suite;
        merged.push_back(suite ? Module{library.version, "DevExpress suite"} : library);
    }
    return merged;
}

std::vector<ModuleVersions::Module> ModuleVersions::List(const std::string& folder) {
    std::vector<Module> programs;
    std::vector<Module> libraries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsLibrary(name)) libraries.push_back({VersionOfLibrary(name), name});
        else if (IsProgram(*it)) programs.push_back({SuiteVersion, name});
    }
    const auto byName = [](const Module& a, const Module& b) { return a.name < b.name; };
    std::sort(programs.begin(), programs.end(), byName);
    std::sort(libraries.begin(), libraries.end(), byName);
    for (const Module& library : MergeSuiteRuns(libraries)) programs.push_back(library);
    return programs;
}

int ModuleVersions::Write(const std::string& folder, std::FILE* out) {
    int lines = 0;
    for (const Module& module : List(folder)) {
        if (std::fprintf(out, "%-16.16s %s\n", module.version.c_str(), module.name.c_str()) < 0) return -1;
        ++lines;
    }
    return lines;
}
