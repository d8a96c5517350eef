#pragma once
#include <string>

class PrintDevice;
struct PrintRecord;

// A print file drawn page by page on a print device, over a form: a spool file (row length 220:
// records of 220 characters and a marker, a form-feed marker ending the page) or a text file (row
// length 0: one line a line, a line beginning with a form feed ending the page). Pages also end
// when the device's page is full. Line i of a page lies at y = (i + 1) × line height.
struct PrintFileRendering {
    std::string file;
    int rowLength = 220;
    std::string formPath;  // empty: no form
    char orientation = 'P';
    int fontSize = 10;
    bool bold = false;
    bool italic = false;
};

class PrintFileRenderer {
public:
    // False, with the reason in *error, when the file cannot be read or the device refuses a page.
    static bool Render(const PrintFileRendering& rendering, PrintDevice& device, std::string* error);
    // The same into a PDF file on the paper of the record, in the orientation of the rendering.
    static bool ToPdf(const PrintFileRendering& rendering, const PrintRecord& record, const std::string& pdfPath,
                      std::string* error);
};
