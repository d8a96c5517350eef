#pragma once
#include <string>

class CWindow;
struct KeptPrint;

// A kept print turned into other forms: a text file chosen by the user, a word-processor
// document, a mail with the print as text or as PDF.
class SpoolConversions {
public:
    // Asks for the file (message 15) and writes every record as a 220-character line, heading
    // records included; a page end becomes 220 spaces when the carry line is on. False when
    // cancelled or not written (the failure is shown).
    static bool SaveAsText(CWindow* parent, const KeptPrint& print);
    // Writes the records to a text file at path; false when a write failed (errno tells why).
    static bool WriteText(const KeptPrint& print, const std::string& path);
    // The body lines (and the carry lines) in the word processor, under the print's headings.
    static bool ToWordProcessor(const KeptPrint& print, const std::string& today, const std::string& companyName);
    // Mails the print: as PDF (message 7610) to the recipient, or as its 220-character records
    // (message 7604) with no recipient. The subject is heading 1, or the title when that is blank.
    static bool Mail(const KeptPrint& print, bool pdf, const std::string& recipient);
    // The four header texts of the word-processor document.
    static void WordHeader(const KeptPrint& print, const std::string& today, const std::string& companyName,
                           std::string header[4]);
};
