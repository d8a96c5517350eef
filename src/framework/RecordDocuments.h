#pragma once
#include <functional>
#include <string>

class QVButton;
class QVButtonPDF;

// The documents of a record: one file of each kind (spreadsheet, text, image, scan, sound ...) named
// after the record's document name in the company's document folder, opened with the desktop's
// handler and made from the empty templates in the program folder when asked.

// Company and program settings (set at start-up and company opening).
extern short NewerOfficeFormats;     // XLSX/DOCX and ODS/ODT before the older formats
extern short WordPadRtf;             // WordPad documents in RTF before WRI
extern short PaintBmp;               // Paint documents in BMP before PCX
extern short ExternalViewer;         // the viewer program "viewer" shows the TIF files
extern short DocumentArchiveSwitch;  // new documents are registered in the document archive
extern short SuppressDocArchive;     // set by windows that register documents themselves
extern short PdfArchiving;           // the company keeps a PDF beside its records

// Opens the record's file of the button (command id); with create, a missing file is first made
// from its template. Programs are started with an argument vector, never through a shell, and
// "Internet" opens only http, https and mailto links.
void OpenOfficeDocument(int command, const std::string& name, bool create, bool noArchive, QVButton* button = nullptr);
// Lights the indicator of each given enabled button whose record file exists.
void UpdateDocumentButtons(const std::string& name, QVButton* wordPad, QVButton* paint, QVButton* word, QVButton* excel,
                           QVButton* image, QVButton* sound);
// The same, then (when the company keeps PDFs) the PDF button's indicator by the record's PDF.
void UpdateDocumentButtonsPdf(const std::string& name, QVButton* wordPad, QVButton* paint, QVButton* word,
                              QVButton* excel, QVButton* image, QVButton* sound, QVButtonPDF* pdf);
// Registers a new document in the document archive; the archive installs the handler.
void OpenDocArchiveForCode(const std::string& name);
void SetDocArchiveHandler(std::function<void(const std::string&)> handler);
// The record file of a name and extension in the document folder.
std::string DocumentPath(const std::string& name, const std::string& extension);
bool FileExists(const std::string& path);
// Binary copy; false when the names are equal or either file cannot be opened.
bool CopyFileContents(const std::string& source, const std::string& target);
// A link the program may open: http, https or mailto.
bool IsOpenableLink(const std::string& link);
