#pragma once
#include "DynamicLibrary.h"

#include <string>
#include <vector>

// A recording printing library registered as QVKPPPRN: every call is kept as a line ("init",
// "print <file>|<second>|<size>|<type>|<row length>|<text>|<copies>|<reserved>|<dialog>|<options>",
// "setup <a>,<b>", "exit"); PrintFile answers printAnswer, SetUpPrinter setUpAnswer. Entries can be
// left out to try a library that lacks them.
class PrintingLibraryStandIn {
public:
    static inline std::vector<std::string> calls;
    static inline int printAnswer = 0;
    static inline int setUpAnswer = 0;

    static void Register(const std::vector<std::string>& leftOut = {}) {
        calls.clear();
        DynamicLibrary::Entries entries = {{"InitLibrary", reinterpret_cast<void*>(&Init)},
                                           {"PrintFile", reinterpret_cast<void*>(&PrintFile)},
                                           {"SetUpPrinter", reinterpret_cast<void*>(&SetUpPrinter)},
                                           {"ExitLibrary", reinterpret_cast<void*>(&Exit)}};
        for (const std::string& name : leftOut) entries.erase(name);
        DynamicLibrary::RegisterStandIn("QVKPPPRN", entries);
    }
    static void Remove() { DynamicLibrary::RemoveStandIn("QVKPPPRN"); }

private:
    static int Init() {
        calls.push_back("init");
        return 0;
    }
    static int Exit() {
        calls.push_back("exit");
        return 0;
    }
    static int PrintFile(const char* file, const char* second, int fontSize, int fontType, int rowLength,
                         const char* text, int copies, int reserved, char printDialog, char options) {
        calls.push_back(std::string("print ") + file + "|" + second + "|" + std::to_string(fontSize) + "|" +
                        std::to_string(fontType) + "|" + std::to_string(rowLength) + "|" + text + "|" +
                        std::to_string(copies) + "|" + std::to_string(reserved) + "|" + Switch(printDialog) + "|" +
                        Switch(options));
        return printAnswer;
    }
    static int SetUpPrinter(int first, int second) {
        calls.push_back("setup " + std::to_string(first) + "," + std::to_string(second));
        return setUpAnswer;
    }
    // A switch byte as its digit (0/1) or its character ('0'/'1').
    static std::string Switch(char c) { return c == 0 || c == 1 ? std::to_string(c) : std::string(1, c); }
};
