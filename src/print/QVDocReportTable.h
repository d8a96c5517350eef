#pragma once
#include "db/QVReportPart.h"

#include <cstdio>
#include <string>
#include <string_view>

// One table of a document dataset while it is filled: its rows go to a temporary part file and,
// in per-document mode, also to a second part that holds only the current document's rows. Rows
// begin with their fixed columns (document id, row numbers); values are elements with the field's
// code. The copies column (code -1) goes to the main part only.
class QVDocReportTable {
public:
    enum Kind { Testata, Corpo, Piede, Note, Matricole, Lotti, KindCount };
    static const char* Name(int kind);

    QVDocReportTable() = default;
    QVDocReportTable(const QVDocReportTable&) = delete;
    QVDocReportTable& operator=(const QVDocReportTable&) = delete;

    // New parts (each holding the TABLE opening tag), the counters back at 0; false when the main
    // part cannot be made.
    bool Create(int kind, bool perDocument);
    bool IsOpen() const { return part_.IsOpen(); }
    int GetKind() const { return kind_; }

    // Closes the open rows and opens a new one in both parts, the document id advanced (0 to 1, 1 to
    // 100, then by 100), with CALCOLATO.ID_Documento.
    void NewDocumentRow();
    // A body row of the document: its row counter, and its row number within the document (from 1
    // again when the document changes).
    void NewBodyRow(long documentId);
    // A note, batch or serial row hanging on the body row master.
    void NewDetailRow(long documentId, long master);

    // One value in the open row; a value empty after escaping writes nothing. False when the part
    // is closed.
    bool SetString(int code, std::string_view name, std::string_view value);
    bool SetDouble(int code, std::string_view name, double value);
    bool SetLong(int code, std::string_view name, long value);

    long GetDocumentId() const { return documentId_; }
    long GetRowCount() const { return rows_; }

    // Ends the table in both parts (closing the open row) and closes them; the per-document part is
    // deleted.
    void Close();
    // Ends the per-document part and closes it, for copying into a per-document file.
    void CloseDocumentPart();
    void CopyDocumentPart(std::FILE* out) const { documentPart_.CopyTo(out); }
    // Deletes the per-document part and begins a fresh one.
    void RenewDocumentPart();
    void CopyTo(std::FILE* out) const { part_.CopyTo(out); }
    // Deletes both parts.
    void Remove();

private:
    void OpenRow();
    void EndPart(QVReportPart& part, bool& rowOpen);
    void Write(int code, std::string_view element);

    int kind_ = Testata;
    bool perDocument_ = false;
    QVReportPart part_;
    QVReportPart documentPart_;
    bool rowOpen_ = false;
    bool documentRowOpen_ = false;
    long documentId_ = 0;
    long previousDocument_ = 0;
    long rowInDocument_ = 0;
    long rows_ = 0;
};
