#pragma once
#include "platform/DynamicLibrary.h"

#include <string>
#include <vector>

// A logging library registered as KORPPLOG that keeps its free-text events as "<code> <text>".
class LogStandIn {
public:
    static inline std::vector<std::string> lines;

    static void Register() {
        lines.clear();
        DynamicLibrary::Entries entries;
        for (const char* name :
             {"KMXLogI1", "KMXLogF", "KMXLogI2", "KMXLogM", "KMXLogS", "KMXLogD", "KMXLogT1", "KMXLogT2", "KMXLogT3"})
            entries[name] = reinterpret_cast<void*>(&Nothing);
        entries["KMXLogG"] = reinterpret_cast<void*>(&Text);
        DynamicLibrary::RegisterStandIn("KORPPLOG", entries);
    }
    static void Remove() { DynamicLibrary::RemoveStandIn("KORPPLOG"); }

private:
    static int Text(const char* text, int code) {
        lines.push_back(std::to_string(code) + " " + text);
        return 0;
    }
    static void Nothing() {}
};
