#pragma once

// Word processor, PDF viewer and office-file creation for the print output. There is no office
// library on this platform: the word processor gets an RTF document opened with the desktop's
// handler, the PDF viewer is the desktop's handler, and office files (PDF from a print file) are
// made by a converter that the print engine installs.

// The converter: output file, input print file, kind ("Pdf", "Dcx"), a folder, font size, font
// code, row length (220 for a spool file, 0 for a text file with form-feed lines), and the
// orientation ("L", "P" or empty). 0 on success, a negative code on failure.
using OfficeFileConverter = int (*)(const char* outputFile, const char* inputFile, const char* kind,
                                    const char* folder, int fontSize, int fontCode, int rowLength,
                                    const char* orientation);
// Installs the converter (null removes it).
void SetOfficeFileConverter(OfficeFileConverter converter);

// Makes the office file through the converter: without one, the "not found" message and -998; the
// orientation is passed as its first letter when that is "L" or "P", else empty; a negative result
// is shown with its code and returned.
int CreateOfficeFile(const char* outputFile, const char* inputFile, const char* kind, const char* folder,
                     int fontSize, int fontCode, int rowLength, const char* orientation);

// The word-processor document: started empty (portrait, Courier New 10), given its orientation,
// font, header and text, then shown. 1 on success, 0 on failure.
int StartWordProcessor();
// 0 portrait, 1 landscape; other values give 0 and change nothing.
int SetDocumentOrientation(int orientation);
// Font name, size in points, bold and italic (nonzero on); the last value is unused.
int SetDocumentFont(const char* name, int size, int bold, int italic, int unused);
int SetDocumentHeader(const char* line1, const char* line2, const char* line3, const char* line4);
// Reads the print text file into the document now (the caller may delete it afterwards); 0 when it
// cannot be read.
int AppendDocumentFile(const char* file);
// Writes the document as an RTF file into a private hand-off folder and opens it with the desktop's
// handler (whose failure box is shown by the shell service).
int ShowWordProcessor();
// The path of the RTF file the last ShowWordProcessor wrote (empty before).
const char* LastWordProcessorFile();

// 1 when the desktop names a default application for PDF files (xdg-mime), else 0.
int IsPdfReaderAvailable(int unused);
// The desktop's handler needs no start and no stop: both give 1.
int StartPdfViewer();
int StopPdfViewer();
// Opens the PDF file with the desktop's handler: 1 when it was opened, else 0 (the failure box is
// shown by the shell service).
int ViewPdfFile(const char* file, unsigned char flag);
