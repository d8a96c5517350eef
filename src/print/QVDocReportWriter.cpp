#include "QVDocReportWriter.h"

#include "QVObjDISDOCGR.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/TextAndAmount.h"
#include "platform/TempFileName.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ReferenceMessages[] = {50706, 50707, 50708, 50709};

using FieldVector = std::vector<QVDocReportField>;

std::string Esc(std::string_view text) { return QVReportDataset::EscapeXmlText(text); }

std::string Trimmed(const char* text) {
    std::string value(text ? text : "");
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

std::string Integer(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// A column of the schema: a fixed one, or one of a layout field.
std::string Declaration(int code, std::string_view name, char type, const std::string& length) {
    std::string column = "<COLUMN CODE='" + std::to_string(code) + "' NAME='" + Esc(name) + "' TYPE='" + type + "'";
    if (!length.empty()) column += " LEN='" + length + "'";
    return column + "/>";
}

std::string FixedInteger(const char* name) { return Declaration(0, std::string("CALCOLATO.") + name, 'I', ""); }

char DatasetType(char layoutType) {
    switch (layoutType) {
    case 'D': return 'A';
    case 'N': return 'D';
    case 'O': return 'H';
    default: return 'C';
    }
}

std::string FieldColumn(int code, const QVDocReportField& field, const std::string& length) {
    const char type = DatasetType(field.type);
    return Declaration(code, "CALCOLATO." + field.description, type, type == 'C' ? length : std::string());
}

bool IsBatchField(int n) { return (n >= 156 && n <= 158) || (n >= 190 && n <= 209); }
bool IsSerialField(int n) { return (n >= 173 && n <= 181) || n == 184 || n == 185; }
bool IsSkippedBodyField(int n) { return n == 159 || n == 182 || n == 210 || n == 211; }

std::string Opening(int kind) { return std::string("<TABLE NAME='") + QVDocReportTable::Name(kind) + "'>"; }

std::string FixedColumns(int section, bool references) {
    if (section != QVDocReportTable::Corpo) return Opening(section) + FixedInteger("ID_Documento");
    std::string columns = Opening(section) + FixedInteger("ID_Documento") + FixedInteger("ID_Riga") +
                          FixedInteger("ID_RigaDocumento");
    if (references) {
        for (int r = 1; r <= 4; ++r)
            columns += Declaration(QVDocReportWriter::ReferenceCode, QVDocReportWriter::ReferenceColumnName(r), 'C', "65");
        columns += FixedInteger("ID_Riferimento");
    }
    return columns + Declaration(0, "CALCOLATO.StringaOmaggioSconto", 'C', "35");
}

std::string DetailTable(int kind, const FieldVector& fields, const std::string& first) {
    std::string table = Opening(kind) + FixedInteger("ID_Documento") + FixedInteger("ID_Riga") +
                        FixedInteger("ID_RigaMaster") + first;
    for (const QVDocReportField& field : fields)
        table += FieldColumn(field.number + 1000, field, std::to_string(field.length));
    return table + "</TABLE>";
}

std::string Relation(const char* name, const char* master, const char* slave) {
    return std::string("<RELATION NAME='") + name + "' MASTER='" + master + "' SLAVE='" + slave + "'/>";
}

std::string Parameter(const char* name, int id, char type, const std::string& value) {
    return std::string("<PARAMETER NAME='") + name + "' ID='" + std::to_string(id) + "'  TYPE='" + type +
           "' KIND='Generic'>" + value + "</PARAMETER>";
}

int SectionOf(char letter) {
    switch (letter) {
    case 'T': return QVDocReportTable::Testata;
    case 'C': return QVDocReportTable::Corpo;
    case 'P': return QVDocReportTable::Piede;
    default: return -1;
    }
}

int CodeOf(int section, int number) {
    return number + (section == QVDocReportTable::Corpo ? 1000 : section == QVDocReportTable::Piede ? 2000 : 0);
}

QVDocReportField FieldOf(const QVObjDISDOCGR& row, int section) {
    QVDocReportField field;
    field.number = std::atoi(row.COD_CAMPO);
    field.description = Trimmed(row.DESCRIZION).substr(0, QVDocReportWriter::DescriptionLimit);
    field.section = section;
    field.type = row.TIPO[0] ? row.TIPO[0] : 'C';
    field.printWhenEmpty = row.NULLO[0] == 'S';
    field.length = std::isfinite(row.LUNGHEZZA) && std::fabs(row.LUNGHEZZA) < 1e9
                       ? static_cast<int>(std::lround(row.LUNGHEZZA)) : 0;
    return field;
}

// Appends the bytes of a file from its beginning up to length to another.
bool CopyHead(std::FILE* from, long length, std::FILE* to) {
    if (std::fflush(from) != 0 || std::fseek(from, 0, SEEK_SET) != 0) return false;
    char block[512];
    for (long left = length; left > 0;) {
        const size_t n = std::fread(block, 1, std::min<size_t>(sizeof block, static_cast<size_t>(left)), from);
        if (n == 0) return false;
        std::fwrite(block, 1, n, to);
        left -= static_cast<long>(n);
    }
    return std::fseek(from, length, SEEK_SET) == 0;
}

}  // namespace

std::string QVDocReportWriter::ReferenceColumnName(int reference) {
    if (reference < 1 || reference > 4) return std::string();
    return std::string("CALCOLATO.") + GetMessageText(static_cast<unsigned short>(ReferenceMessages[reference - 1]));
}

QVDocReportWriter::QVDocReportWriter() = default;

QVDocReportWriter::~QVDocReportWriter() { Release(); }

void QVDocReportWriter::CloseMain() {
    if (main_) std::fclose(main_);
    main_ = nullptr;
}

void QVDocReportWriter::Release() {
    CloseMain();
    for (QVDocReportTable& table : tables_) table.Remove();
    fields_.Clear();
    open_ = false;
}

void QVDocReportWriter::Put(std::string_view text) {
    if (main_ && !text.empty() && std::fwrite(text.data(), 1, text.size(), main_) != text.size()) failed_ = true;
}

bool QVDocReportWriter::Open() {
    if (open_) return true;
    CloseMain();
    char name[1024];
    if (!CreateTempFileName("$X", name, sizeof name)) return false;
    main_ = std::fopen(name, "w+b");
    if (!main_) {
        unlink(name);
        return false;
    }
    mainPath_ = name;
    failed_ = false;
    for (int kind = 0; kind < QVDocReportTable::KindCount; ++kind) Table(kind).Create(kind, perDocument_);
    fields_.Clear();
    WriteHead();
    open_ = true;
    return true;
}

void QVDocReportWriter::WriteHead() {
    Put("<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><REPORTS><INFO><APPLICATION>TELVO"
        "</APPLICATION><FILEVERSION>4.53.0.0</FILEVERSION></INFO>");
    const std::string type = kind_ ? std::string(1, kind_) : std::string();
    Put("<REPORT ID='0' DATAMEMBER='Testata' TITLE='" + Esc(title_) + "' TYPE='" + Esc(type) + "' LAYOUT='" +
        std::to_string(number_) + "' ORIENT='P' REPORTINFOTABLE='Testata'><DATASET NAME='Dataset0'>");
}

bool QVDocReportWriter::WriteLayoutSchema(QVObjDISDOCGR& layout, bool references) {
    kind_ = layout.GetEffectKind();
    number_ = std::atoi(layout.GetLayoutNumber());
    title_ = std::string(layout.GetKindDescription()).substr(0, TitleLimit);
    if (!Open()) return false;
    references = references || kind_ == 'R';

    FieldVector notes, batches, serials;
    bool seen[3] = {false, false, false};
    int current = -1;
    Put("<SCHEMA>");
    for (bool row = !layout.IsEOF(); row; row = layout.Fetch()) {
        const int section = SectionOf(layout.FORMATO[0]);
        if (section < 0) continue;
        if (section != current) {
            if (current >= 0) Put("</TABLE>");
            Put(FixedColumns(section, references));
            seen[section] = true;
            current = section;
        }
        QVDocReportField field = FieldOf(layout, section);
        if (section == QVDocReportTable::Corpo) {
            if (IsSkippedBodyField(field.number)) continue;
            if (field.number == 167) {
                notes.push_back(field);
                continue;
            }
            fields_.Add(field);
            if (IsBatchField(field.number)) {
                batches.push_back(field);
                continue;
            }
            if (IsSerialField(field.number)) serials.push_back(field);
        } else {
            fields_.Add(field);
        }
        Put(FieldColumn(CodeOf(section, field.number), field, Integer(layout.LUNGHEZZA)));
    }
    if (current >= 0) Put("</TABLE>");
    for (int section = 0; section < 3; ++section)
        if (!seen[section]) Put(FixedColumns(section, references) + "</TABLE>");
    Put(DetailTable(QVDocReportTable::Note, notes, Declaration(NoteCode, "CALCOLATO.Nota", 'C', "40")));
    if (!batches.empty()) Put(DetailTable(QVDocReportTable::Lotti, batches, ""));
    if (!serials.empty()) Put(DetailTable(QVDocReportTable::Matricole, serials, ""));
    Put(Relation("TestataCorpo", "Testata.CALCOLATO.ID_Documento", "Corpo.CALCOLATO.ID_Documento"));
    Put(Relation("TestataPiede", "Testata.CALCOLATO.ID_Documento", "Piede.CALCOLATO.ID_Documento"));
    Put(Relation("CorpoNote", "Corpo.CALCOLATO.ID_Riga", "Note.CALCOLATO.ID_RigaMaster"));
    if (!batches.empty()) Put(Relation("CorpoLotti", "Corpo.CALCOLATO.ID_Riga", "Lotti.CALCOLATO.ID_RigaMaster"));
    if (!serials.empty())
        Put(Relation("CorpoMatricole", "Corpo.CALCOLATO.ID_Riga", "Matricole.CALCOLATO.ID_RigaMaster"));
    Put("</SCHEMA>");
    return true;
}

namespace {
// The tables of the data in their order: Lotti and Matricole only when they have rows.
constexpr int DataOrder[] = {QVDocReportTable::Testata, QVDocReportTable::Corpo, QVDocReportTable::Piede,
                             QVDocReportTable::Note, QVDocReportTable::Lotti, QVDocReportTable::Matricole};
bool InData(const QVDocReportTable& table) {
    return table.GetKind() <= QVDocReportTable::Note || table.GetRowCount() > 0;
}
}  // namespace

bool QVDocReportWriter::WriteDocumentFile(const char* pdfName, const char* infDestination, const char* infOrigin) {
    if (!perDocument_) return true;
    if (!main_) return false;
    char name[1024];
    if (!CreateTempFileName("$P", name, sizeof name)) return false;
    std::FILE* out = std::fopen(name, "wb");
    if (!out) {
        unlink(name);
        return false;
    }
    const long length = std::ftell(main_);
    bool written = length >= 0 && CopyHead(main_, length, out);
    std::fputs("<DATA>", out);
    for (int kind : DataOrder) {
        QVDocReportTable& table = Table(kind);
        table.CloseDocumentPart();
        if (InData(table)) table.CopyDocumentPart(out);
        table.RenewDocumentPart();
    }
    std::string parameters = "</DATA></DATASET><PARAMETERS>" + Parameter("NomeFilePDF", 103, 'C', Esc(pdfName ? pdfName : ""));
    if (infDestination && !IsBlank(infDestination))
        parameters += Parameter("NomeFileINFDest", 104, 'C', Esc(infDestination));
    if (infOrigin && !IsBlank(infOrigin)) parameters += Parameter("NomeFileINFOrig", 105, 'C', Esc(infOrigin));
    std::fputs((parameters + "</PARAMETERS></REPORT></REPORTS>").c_str(), out);
    written = !std::ferror(out) && written;
    if (std::fclose(out) != 0 || !written) {
        unlink(name);
        return false;
    }
    documentPath_ = name;
    return true;
}

bool QVDocReportWriter::CloseTables() {
    if (!open_) return false;
    for (QVDocReportTable& table : tables_) table.Close();
    open_ = false;
    return true;
}

bool QVDocReportWriter::Finish() {
    if (!main_) return false;
    CloseTables();
    Put("<DATA>");
    for (int kind : DataOrder) {
        QVDocReportTable& table = Table(kind);
        if (InData(table)) table.CopyTo(main_);
        table.Remove();
    }
    Put("</DATA></DATASET><PARAMETERS>" + Parameter("NumeroCopie", 102, 'I', std::to_string(copies_)) +
        "</PARAMETERS></REPORT></REPORTS>");
    const bool written = !failed_ && !std::ferror(main_);
    const bool closed = std::fclose(main_) == 0;
    main_ = nullptr;
    if (!written || !closed) {
        // A dataset cut short would show part of the print as if it were all of it.
        unlink(mainPath_.c_str());
        mainPath_.clear();
        return false;
    }
    return true;
}
