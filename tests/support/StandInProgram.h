#pragma once
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

// A program put in place of a desktop tool (xdg-email, xdg-mime, xdg-open) for a test: a script in
// the scratch folder that records its arguments, prints the given text and ends with the given code.
// Put the folder first on PATH (OnPath) or name Path() where a program can be set.
class StandInProgram {
public:
    StandInProgram(const ScratchFolder& dir, const std::string& name, const std::string& output = std::string(),
                   int exitCode = 0)
        : dir_(dir), name_(name) {
        dir.Write(name + ".out", output);
        path_ = dir.Write(name, "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + dir.File(name + ".args") + "'\n/bin/cat '" +
                                    dir.File(name + ".out") + "'\nexit " + std::to_string(exitCode) + "\n");
        chmod(path_.c_str(), 0755);
    }

    const std::string& Path() const { return path_; }
    // The arguments of the last run (none before the first).
    std::vector<std::string> Arguments() const {
        std::string all = dir_.Read(name_ + ".args");
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t nul; (nul = all.find('\0', start)) != std::string::npos; start = nul + 1) {
            out.push_back(all.substr(start, nul - start));
        }
        return out;
    }
    // PATH with the folder first, or with the folder alone (no other program found).
    static std::string OnPath(const ScratchFolder& dir, bool alone = false) {
        const char* path = std::getenv("PATH");
        return alone || !path ? dir.Path() : dir.Path() + ":" + path;
    }

private:
    const ScratchFolder& dir_;
    std::string name_;
    std::string path_;
};
