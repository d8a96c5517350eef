#pragma once
#include <string>

// The office-file converter of this platform, installed into the office bridge: a print file (a
// spool file with row length 220, or a text file with form-feed lines with row length 0) drawn
// over its form into a PDF file. The PDF is named after the print file, with the extension
// ".PDF", in the folder given (beside the print file when the folder is blank). Kind "Dcx" makes a
// PDF as well: no fax image format is read here.
class PrintFileConverter {
public:
    // The arguments of CreateOfficeFile: form path (blank: no form), print file, kind, output
    // folder, font size, font type (bold + 2 × italic), row length, orientation ("L", "P" or
    // empty: the orientation of the job's print record). 0, or -1 when the file could not be made
    // (the reason is shown), -2 for a kind that is not made here.
    static int Convert(const char* formPath, const char* printFile, const char* kind, const char* folder, int fontSize,
                       int fontType, int rowLength, const char* orientation);
    // The PDF that Convert makes of the print file in the folder.
    static std::string PdfPath(const std::string& printFile, const std::string& folder);
    static void Install();
};
