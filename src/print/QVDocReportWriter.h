#pragma once
#include "QVDocReportFieldList.h"
#include "QVDocReportTable.h"

#include <array>
#include <cstdio>
#include <string>

class QVObjDISDOCGR;

// The XML dataset of a graphical document print: the outer structure of a list dataset, with a
// schema built from the rows of a graphical layout (every column carrying its layout field's
// number as CODE) and the tables Testata, Corpo, Piede and Note, with Lotti and Matricole when the
// layout has batch or serial fields. The rows go to part files while documents are printed;
// Finish joins them into the main file, one line of Windows-1252 XML. In per-document mode every
// document is also written to a file of its own, from which the report link makes one PDF.
class QVDocReportWriter {
public:
    static constexpr size_t TitleLimit = 31;
    static constexpr size_t DescriptionLimit = 35;
    static constexpr int ReferenceCode = 1067;
    static constexpr int NoteCode = 10000;
    static constexpr int CopiesCode = -1;

    QVDocReportWriter();
    ~QVDocReportWriter();
    QVDocReportWriter(const QVDocReportWriter&) = delete;
    QVDocReportWriter& operator=(const QVDocReportWriter&) = delete;

    // The name of reference column 1-4 ("CALCOLATO." and the text of its message).
    static std::string ReferenceColumnName(int reference);

    // Closes the main stream and frees the tables and the field list.
    void Release();
    // True when already open; else the main file, the six tables and an empty field list, and the
    // declaration, REPORTS with INFO, REPORT and DATASET; false when the main file cannot be made.
    bool Open();
    // Kind, number and title from the layout (selected on its rows, Testata, Piede, Corpo), the
    // writer opened and the schema written; references are on when asked or for kind 'R'.
    bool WriteLayoutSchema(QVObjDISDOCGR& layout, bool references);
    // Per-document mode only (else true at once): the file of the current document with its PDF
    // and INF names; the per-document parts begin again. False when the file cannot be made.
    bool WriteDocumentFile(const char* pdfName, const char* infDestination = nullptr, const char* infOrigin = nullptr);
    // False when not open; ends every table and clears the open flag.
    bool CloseTables();
    // False when there is no main stream; the data, the copies and the closing tags, the parts
    // deleted, the main file closed. A file that could not be written whole is deleted: false.
    bool Finish();

    const QVDocReportField* FirstField(int section) { return fields_.First(section); }
    const QVDocReportField* NextField(int section) { return fields_.Next(section); }
    const QVDocReportFieldList& Fields() const { return fields_; }
    QVDocReportTable& Table(int kind) { return tables_[static_cast<size_t>(kind)]; }

    void SetPerDocument(bool on) { perDocument_ = on; }
    bool IsPerDocument() const { return perDocument_; }
    bool IsOpen() const { return open_; }
    void SetCopies(int copies) { copies_ = copies; }
    int GetCopies() const { return copies_; }
    char GetLayoutKind() const { return kind_; }
    int GetLayoutNumber() const { return number_; }
    const std::string& GetTitle() const { return title_; }
    // The main file and the last per-document file (empty when none).
    const std::string& GetFileName() const { return mainPath_; }
    const std::string& GetDocumentFileName() const { return documentPath_; }
    void ClearDocumentFileName() { documentPath_.clear(); }

private:
    void WriteHead();
    void CloseMain();
    void Put(std::string_view text);

    std::FILE* main_ = nullptr;
    std::string mainPath_;
    std::string documentPath_;
    bool open_ = false;
    bool perDocument_ = false;
    bool failed_ = false;
    char kind_ = '\0';
    int number_ = 0;
    std::string title_;
    int copies_ = 1;
    std::array<QVDocReportTable, QVDocReportTable::KindCount> tables_;
    QVDocReportFieldList fields_;
};
