#pragma once

// The optional printing library QVKPPPRN, which prints text print files in place of the program's
// own printing. It is used only when the environment variable QVKPPPRN exists at start-up; a
// missing library or entry leaves it off without a message.

// The library's PrintFile entry: the print file, the second file (a form, or empty), the font size
// and type, the row length (220 for a spool file, 0 for a text file), a one-blank text, the copies,
// a reserved 0, the print-dialog switch and the options switch ('0'/'1' or 0/1 bytes).
using PrintingLibraryPrintFile = int (*)(const char* file, const char* secondFile, int fontSize, int fontType,
                                         int rowLength, const char* text, int copies, int reserved,
                                         char printDialog, char options);
using PrintingLibrarySetUpPrinter = int (*)(int first, int second);
using PrintingLibraryCall = int (*)();

// Start-up: true (the printing-library switch on) only when QVKPPPRN is set in the environment and
// the library was loaded and initialised.
bool StartPrintingLibrary();
// 0 when loaded (also when it was loaded already); -1000 library missing, -1001 to -1004 the first
// missing entry of InitLibrary, PrintFile, SetUpPrinter, ExitLibrary.
int LoadPrintingLibrary();
// -1 when not loaded; else ExitLibrary, unloaded, 0.
int UnloadPrintingLibrary();
bool IsPrintingLibraryLoaded();
// -1000 when not loaded; else the result of PrintFile, always with 0 in its eighth place.
int PrintFileWithLibrary(const char* file, const char* secondFile, int fontSize, int fontType, int rowLength,
                         const char* text, int copies, int reserved, char printDialog, char options);
// -1000 when not loaded; else the result of SetUpPrinter.
int SetUpPrinterWithLibrary(int first, int second);
