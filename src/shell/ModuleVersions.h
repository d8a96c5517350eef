#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The versions of the program files and libraries in a folder: the suite's own programs carry the
// suite's build version, a library the version in its file name ("libx.so.1.2" is 1.2), anything
// else "N/A". Programs come first, then the libraries, each in name order.
class ModuleVersions {
public:
    static constexpr const char* SuiteVersion = "4.53.0.0";
    static constexpr const char* NoVersion = "N/A";
    static constexpr const char* SuitePrefix = "DevExpress.";

    struct Module {
        std::string version;
        std::string name;
    };

    // The programs and then the libraries of the folder.
    static std::vector<Module> List(const std::string& folder);
    // A run of consecutive libraries whose names begin with the suite prefix becomes one
    // "DevExpress suite" entry with the version of the first of them.
    static std::vector<Module> MergeSuiteRuns(const std::vector<Module>& libraries);
    // The version in a library's file name, "N/A" when it has none.
    static std::string VersionOfLibrary(const std::string& name);
    // Writes one line "%-16.16s %s\n" a module; the number of lines written, -1 when a write failed.
    static int Write(const std::string& folder, std::FILE* out);
};
