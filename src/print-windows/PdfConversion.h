#pragma once
#include <string>

struct KeptPrint;

// The PDF of a kept print, made through the office bridge over the print's form: shown in the PDF
// viewer (mode 0), for mail (mode 1: the name becomes the PDF's path) or for the archive (mode 2:
// written into the document folder, the name becoming "<document folder>/<name>.pdf").
class PdfConversion {
public:
    enum Mode { Show = 0, ForMail = 1, ForArchive = 2 };
    // The office bridge's result: negative on failure (shown by the bridge).
    static int Make(const KeptPrint& print, int mode, std::string& name);
    // "L" when the longest of the first ten records, without trailing spaces, is above 80 characters.
    static char Orientation(const std::string& spoolPath);
};
