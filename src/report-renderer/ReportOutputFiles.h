#pragma once
#include <string>

// The files a rendered dataset leaves beside it: the PDF names of the document and dataset PDF
// commands, and the INF file of a per-document dataset, put in place only once its PDF is complete
// so that an INF never stands beside a missing PDF.
class ReportOutputFiles {
public:
    // The path with its last four characters replaced by ".pdf" (a document's ".xml" or ".TMP").
    static std::string DocumentPdfName(const std::string& path);
    // The path with its extension replaced by "PDF" ("$S0A1B.TMP" gives "$S0A1B.PDF"); a name
    // without extension gets ".PDF".
    static std::string DatasetPdfName(const std::string& path);
    // Copies the INF origin to its destination whole (a new file renamed over it); false with the
    // cause in error when the origin cannot be read or the destination written.
    static bool PlaceInf(const std::string& origin, const std::string& destination, std::string& error);
};
