#pragma once

// What the start-up installs from the folders below the application before any window opens: the
// print windows behind the print job, the report renderer with its previews behind the report link,
// and the optional printing and framework libraries with the entries they call back.
class ProgramServices {
public:
    // The print dialog, the options dialog, the office-file converter and the report previews.
    static void InstallPrintWindows();
    // The printing-library switch: on only when the library is asked for and starts.
    static bool StartPrintingLibrary();
    // Loads the framework library and hands it its version, the field access and the two print
    // entries (keeping a print and archiving it); false, with nothing handed, without the library.
    static bool StartFrameworkLibrary(void* mainWindow);
};
