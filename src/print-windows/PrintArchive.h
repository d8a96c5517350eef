#pragma once
#include <string>

class QVWindow;
struct KeptPrint;

// Kept prints put into the document archive under a number of counter 90000 ("%08ld"): as a PDF,
// or as a ".PRN" copy of the spool file with its ".INF" information file (14 lines), both in the
// document folder.
class PrintArchive {
public:
    // False, with a message, when the archive window is missing, no number could be drawn or the
    // files could not be written; nothing is written then.
    static bool Archive(QVWindow* parent, const KeptPrint& print, bool pdf);
    // The framework library's call-back: the file is copied into the document folder under the
    // number, with its own extension, and listed with the title.
    static bool ArchivePrint(const char* file, const char* title);

private:
    static bool WriteCopy(const KeptPrint& print, const std::string& number);
};
