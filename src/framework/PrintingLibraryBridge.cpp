#include "PrintingLibraryBridge.h"

#include "DynamicLibrary.h"
#include "Environment.h"

namespace {

constexpr const char* kLibraryName = "QVKPPPRN";

struct Entries {
    PrintingLibraryCall init = nullptr;
    PrintingLibraryPrintFile printFile = nullptr;
    PrintingLibrarySetUpPrinter setUpPrinter = nullptr;
    PrintingLibraryCall exit = nullptr;
};

DynamicLibrary library;
Entries entries;
bool loaded = false;

template <typename F>
bool Resolve(const char* name, F& entry) {
    entry = reinterpret_cast<F>(library.Entry(name));
    return entry != nullptr;
}

}  // namespace

bool StartPrintingLibrary() {
    return Environment::IsSet(kLibraryName) && LoadPrintingLibrary() == 0;
}

int LoadPrintingLibrary() {
    if (loaded) return 0;
    entries = Entries();
    if (!library.Load(kLibraryName)) return -1000;
    if (!Resolve("InitLibrary", entries.init)) return -1001;
    if (!Resolve("PrintFile", entries.printFile)) return -1002;
    if (!Resolve("SetUpPrinter", entries.setUpPrinter)) return -1003;
    if (!Resolve("ExitLibrary", entries.exit)) return -1004;
    entries.init();
    loaded = true;
    return 0;
}

int UnloadPrintingLibrary() {
    if (!loaded) return -1;
    entries.exit();
    entries = Entries();
    library.Unload();
    loaded = false;
    return 0;
}

bool IsPrintingLibraryLoaded() { return loaded; }

int PrintFileWithLibrary(const char* file, const char* secondFile, int fontSize, int fontType, int rowLength,
                         const char* text, int copies, int /*reserved*/, char printDialog, char options) {
    if (!loaded) return -1000;
    return entries.printFile(file ? file : "", secondFile ? secondFile : "", fontSize, fontType, rowLength,
                             text ? text : "", copies, 0, printDialog, options);
}

int SetUpPrinterWithLibrary(int first, int second) {
    if (!loaded) return -1000;
    return entries.setUpPrinter(first, second);
}
