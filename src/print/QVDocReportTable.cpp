#include "QVDocReportTable.h"

#include "db/QVReportDataset.h"
#include "db/SqlText.h"

namespace {
const char* const Names[] = {"Testata", "Corpo", "Piede", "Note", "Matricole", "Lotti"};

std::string Opening(int kind) { return std::string("<TABLE NAME='") + QVDocReportTable::Name(kind) + "'>"; }

std::string Element(int code, std::string_view name, std::string_view value) {
    return "<COLUMN CODE='" + std::to_string(code) + "' NAME='" + std::string(name) + "'>" + std::string(value) +
           "</COLUMN>";
}
}  // namespace

const char* QVDocReportTable::Name(int kind) { return kind >= 0 && kind < KindCount ? Names[kind] : ""; }

bool QVDocReportTable::Create(int kind, bool perDocument) {
    kind_ = kind;
    perDocument_ = perDocument;
    rowOpen_ = documentRowOpen_ = false;
    documentId_ = previousDocument_ = rowInDocument_ = rows_ = 0;
    documentPart_.Remove();
    if (perDocument_) RenewDocumentPart();
    if (!part_.Create("$K")) return false;
    part_.Write(Opening(kind_));
    return true;
}

void QVDocReportTable::OpenRow() {
    if (part_.IsOpen()) {
        part_.Write(rowOpen_ ? "</ROW><ROW>" : "<ROW>");
        rowOpen_ = true;
    }
    if (documentPart_.IsOpen()) {
        documentPart_.Write(documentRowOpen_ ? "</ROW><ROW>" : "<ROW>");
        documentRowOpen_ = true;
    }
}

void QVDocReportTable::NewDocumentRow() {
    OpenRow();
    documentId_ = documentId_ == 0 ? 1 : documentId_ == 1 ? 100 : documentId_ + 100;
    SetLong(0, "CALCOLATO.ID_Documento", documentId_);
}

void QVDocReportTable::NewBodyRow(long documentId) {
    OpenRow();
    ++rows_;
    if (documentId != previousDocument_) rowInDocument_ = 0;
    previousDocument_ = documentId;
    ++rowInDocument_;
    SetLong(0, "CALCOLATO.ID_Documento", documentId);
    SetLong(0, "CALCOLATO.ID_Riga", rows_);
    SetLong(0, "CALCOLATO.ID_RigaDocumento", rowInDocument_);
}

void QVDocReportTable::NewDetailRow(long documentId, long master) {
    OpenRow();
    ++rows_;
    SetLong(0, "CALCOLATO.ID_Documento", documentId);
    SetLong(0, "CALCOLATO.ID_Riga", rows_);
    SetLong(0, "CALCOLATO.ID_RigaMaster", master);
}

void QVDocReportTable::Write(int code, std::string_view element) {
    if (rowOpen_) part_.Write(element);
    if (code != -1 && documentRowOpen_) documentPart_.Write(element);
}

bool QVDocReportTable::SetString(int code, std::string_view name, std::string_view value) {
    if (!part_.IsOpen()) return false;
    const std::string text = QVReportDataset::EscapeXmlText(value);
    if (!text.empty()) Write(code, Element(code, QVReportDataset::EscapeXmlText(name), text));
    return true;
}

bool QVDocReportTable::SetDouble(int code, std::string_view name, double value) {
    char number[400];
    char* end = SqlText::WriteFixed6(number, number + sizeof number, value);
    return SetString(code, name, std::string_view(number, static_cast<size_t>(end - number)));
}

bool QVDocReportTable::SetLong(int code, std::string_view name, long value) {
    return SetString(code, name, std::to_string(value));
}

void QVDocReportTable::EndPart(QVReportPart& part, bool& rowOpen) {
    if (!part.IsOpen()) return;
    part.Write(rowOpen ? "</ROW></TABLE>" : "</TABLE>");
    rowOpen = false;
    part.Close(true);
}

void QVDocReportTable::Close() {
    EndPart(part_, rowOpen_);
    documentPart_.Remove();
    documentRowOpen_ = false;
}

void QVDocReportTable::CloseDocumentPart() { EndPart(documentPart_, documentRowOpen_); }

void QVDocReportTable::RenewDocumentPart() {
    documentPart_.Remove();
    documentRowOpen_ = false;
    if (perDocument_ && documentPart_.Create("$K")) documentPart_.Write(Opening(kind_));
}

void QVDocReportTable::Remove() {
    part_.Remove();
    documentPart_.Remove();
    rowOpen_ = documentRowOpen_ = false;
}
