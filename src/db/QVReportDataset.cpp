#include "QVReportDataset.h"

#include "DbCType.h"
#include "QVObject.h"
#include "SqlText.h"
#include "TextAndAmount.h"
#include "platform/Cp1252.h"
#include "platform/TempFileName.h"
#include "platform/XmlCharReference.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr size_t PrefixLimit = 31;
constexpr size_t YearLimit = 7;

std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

bool Blank(const char* text) { return !text || IsBlank(text); }

// The escaping of EscapeXmlText with a limit on the result.
std::string Escape(std::string_view text, size_t limit) {
    text = text.substr(0, QVReportDataset::TextLimit);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::string_view piece(&text[i], 1);
        unsigned long code = 0;
        size_t reference = c == '&' ? XmlCharReference::Length(text.substr(i), code) : 0;
        if (reference && XmlCharReference::IsXmlChar(code)) {
            piece = text.substr(i, reference);
            i += reference - 1;
        } else if (c == '&') {
            piece = "&amp;";
        } else if (c == '<') {
            piece = "&lt;";
        } else if (c == '>') {
            piece = "&gt;";
        } else if (c == '"') {
            piece = "&quot;";
        } else if (c == '\'') {
            piece = "&apos;";
        } else if (c == '\t') {
            piece = "&#x09;";
        } else if (c == '\n') {
            piece = "&#x0A;";
        } else if (c == '\r') {
            piece = "&#x0D;";
        } else if (c < 0x20 || (c >= 0x80 && c < 0xA0 && Cp1252::ToUnicode(c) < 0x100)) {
            continue;  // no character a Windows-1252 XML file can hold
        }
        if (out.size() + piece.size() > limit) break;
        out.append(piece);
    }
    return out;
}

std::string Esc(const char* text) { return Escape(Text(text), QVReportDataset::TextLimit); }

std::string Fixed(double value) {
    char number[400];
    char* end = SqlText::WriteFixed6(number, number + sizeof number, value);
    return std::string(number, end);
}

void Put(std::FILE* out, std::string_view text) { std::fwrite(text.data(), 1, text.size(), out); }

std::string Attribute(const char* name, std::string_view value) {
    return std::string(" ") + name + "='" + std::string(value) + "'";
}

std::string ComputedName(const char* name) { return Escape(std::string("CALCOLATO.") + name, QVReportDataset::TextLimit); }

std::string FixedColumn(const char* name) {
    return "<COLUMN NAME='CALCOLATO." + std::string(name) + "' TYPE='I'/>";
}

std::string ValueElement(std::string_view name, std::string_view value) {
    return "<COLUMN NAME='" + std::string(name) + "'>" + std::string(value) + "</COLUMN>";
}

std::string DetailName(int detail) { return "Dettaglio" + std::to_string(detail); }

}  // namespace

std::string QVReportDataset::EscapeXmlText(std::string_view text) { return Escape(text, TextLimit); }

int QVReportDataset::EscapeXmlText(char* text, size_t size) {
    if (!text || size == 0) return 0;
    std::string out = Escape(std::string_view(text, strnlen(text, size)), std::min(size - 1, TextLimit));
    std::memcpy(text, out.c_str(), out.size() + 1);
    return static_cast<int>(out.size());
}

QVReportDataset::QVReportDataset() { Reset(); }

QVReportDataset::~QVReportDataset() { Reset(); }

void QVReportDataset::Reset() {
    for (Report& report : reports_) report = Report{};
    lastReport_ = 0;
    year_.clear();
    title_.clear();
    line1_.clear();
    line2_.clear();
    registerHeading_.clear();
    outerId_ = 0;
    outerTitle_.clear();
    outerLandscape_ = true;
    registerParameters_ = false;
    numberingYear_ = 0;
    firstPage_ = 0;
    copies_ = 0;
    automatic_ = true;
    headingLayout_ = 0;
    setupPending_ = true;
}

bool QVReportDataset::Frozen(int report) const { return !ValidReport(report) || reports_[report].rowsBegun; }

QVReportLevel* QVReportDataset::Level(int report) const {
    return ValidReport(report) ? reports_[report].level.get() : nullptr;
}

QVReportLevel* QVReportDataset::Declarable(int report) {
    if (QVReportLevel* level = Level(report)) return level;
    return report == 0 ? CreateLevel(0) : nullptr;
}

QVReportLevel* QVReportDataset::CreateLevel(int report) {
    auto level = std::make_unique<QVReportLevel>();
    level->number = report;
    level->schema.Create("$M");
    level->data.Create("$D");
    reports_[report].level = std::move(level);
    return reports_[report].level.get();
}

QVReportDetailTable* QVReportDataset::Detail(int report, int detail) const {
    QVReportLevel* level = Level(report);
    return level && ValidDetail(detail) ? level->details[detail].get() : nullptr;
}

// ---- Setup -------------------------------------------------------------------------------------

void QVReportDataset::SetFillMode(bool automatic, int headingLayout) {
    if (reports_[0].rowsBegun) return;
    automatic_ = automatic;
    headingLayout_ = std::clamp(headingLayout, 0, 3);
}

void QVReportDataset::SetTitleAt(int report, const char* title) {
    if (!Frozen(report)) reports_[report].title = Esc(title);
}

void QVReportDataset::SetLandscapeAt(int report, bool landscape) {
    if (!Frozen(report)) reports_[report].landscape = landscape;
}

void QVReportDataset::SetReportIdAt(int report, int id) {
    if (!Frozen(report)) reports_[report].id = id;
}

int QVReportDataset::GetReportId(int report) const { return ValidReport(report) ? reports_[report].id : 0; }

void QVReportDataset::AddReport(int id, const char* title) {
    if (lastReport_ + 1 >= MaxReports) return;
    Report& report = reports_[++lastReport_];
    CreateLevel(lastReport_);
    report.id = id;
    report.title = Esc(title);
}

void QVReportDataset::AddReportOriented(int id, const char* title, bool landscape) {
    if (lastReport_ + 1 >= MaxReports) return;
    AddReport(id, title);
    reports_[lastReport_].landscape = landscape;
}

void QVReportDataset::SetMasterReport(int id, const char* title, bool landscape) {
    if (reports_[0].rowsBegun) return;
    outerId_ = id;
    outerTitle_ = std::string(Text(title).substr(0, TextLimit));
    outerLandscape_ = landscape;
}

void QVReportDataset::SetDataMember(int report, const char* name) {
    if (Blank(name)) return;
    if (QVReportLevel* level = Declarable(report)) level->dataMember = Esc(name);
}

void QVReportDataset::SetCopies(int copies) { copies_ = std::max(copies, 0); }

void QVReportDataset::EnableRegisterParameters(bool on) { registerParameters_ = on; }

void QVReportDataset::SetRegisterData(const char* heading, const char* year, long firstPage) {
    if (!Blank(heading)) registerHeading_ = std::string(Text(heading).substr(0, TextLimit));
    if (!Blank(year)) numberingYear_ = std::atoi(year);
    firstPage_ = firstPage;
}

void QVReportDataset::SetHeadingTexts(const char* year, const char*, const char* title, const char* line1,
                                      const char* line2) {
    if (!Blank(year)) year_ = std::string(Text(year).substr(0, YearLimit));
    if (!Blank(title)) title_ = std::string(Text(title).substr(0, TextLimit));
    if (!Blank(line1)) line1_ = std::string(Text(line1).substr(0, TextLimit));
    if (!Blank(line2)) line2_ = std::string(Text(line2).substr(0, TextLimit));
}

void QVReportDataset::SetHeadingTitle(const char* year, const char* title) {
    SetHeadingTexts(year, nullptr, title, nullptr, nullptr);
}

void QVReportDataset::SetHeadingTitleLine1(const char* year, const char* title, const char* line1) {
    SetHeadingTexts(year, nullptr, title, line1, nullptr);
}

// ---- Parameters --------------------------------------------------------------------------------

bool QVReportDataset::AddParameter(int report, QVReportParameter parameter) {
    QVReportLevel* level = Declarable(report);
    if (!level || static_cast<int>(level->parameters.size()) >= MaxParameters) return false;
    level->parameters.push_back(std::move(parameter));
    return true;
}

bool QVReportDataset::AddStringParameterAt(int report, const char* name, long id, const char* text) {
    return AddParameter(report, QVReportParameter{Esc(name), id, 0, Esc(text), 0, 0});
}

bool QVReportDataset::AddDoubleParameterAt(int report, const char* name, long id, double value) {
    return AddParameter(report, QVReportParameter{Esc(name), id, 1, std::string(), value, 0});
}

bool QVReportDataset::AddLongParameterAt(int report, const char* name, long id, long value) {
    return AddParameter(report, QVReportParameter{Esc(name), id, 2, std::string(), 0, value});
}

bool QVReportDataset::AddDateParameterAt(int report, const char* name, long id, const char* date) {
    return AddParameter(report, QVReportParameter{Esc(name), id, 3, Escape(Text(date).substr(0, 8), TextLimit), 0, 0});
}

// ---- Declarations ------------------------------------------------------------------------------

void QVReportDataset::OpenSchema(QVReportLevel& level) {
    if (!level.schemaOpened) {
        level.schema.Write("<SCHEMA>");
        level.schemaOpened = true;
    }
    if (!level.corpoDeclared) {
        level.schema.Write("<TABLE NAME='Corpo'>" + FixedColumn("ID_Riga"));
        level.corpoDeclared = true;
    }
}

void QVReportDataset::DeclareComputed(QVReportPart& part, const char* name, int type, int size) {
    std::string column = "<COLUMN NAME='" + ComputedName(name) + "'";
    switch (type) {
    case 0: column += " TYPE='C' LEN='" + std::to_string(size) + "'"; break;
    case 1: column += " TYPE='D' DEC='" + std::to_string(size) + "'"; break;
    case 2: column += " TYPE='I'"; break;
    case 3: column += " TYPE='A'"; break;
    case 4: column += " TYPE='H'"; break;
    default: break;
    }
    part.Write(column + "/>");
}

bool QVReportDataset::DeclareRecord(QVReportPart& part, const QVObject* record, const char* prefix) {
    QVObject::ColumnView column{};
    for (int i = 0; record->GetColumn(i, column); ++i) {
        std::string name = std::string(prefix ? prefix : column.table) + "." + column.name;
        part.Write("<COLUMN NAME='" + Escape(name, TextLimit) + "'/>");
    }
    return true;
}

namespace {
// The prefix of the "As" operations: trailing blanks cut, at most 31 characters.
std::string Prefix(const char* prefix) {
    std::string text(Text(prefix).substr(0, PrefixLimit));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
}  // namespace

// Body declarations stand before the detail and footer tables of the schema; once one of those is
// open they would land in it, so they are refused.
QVReportLevel* QVReportDataset::BodyLevel(int report) {
    if (Frozen(report)) return nullptr;
    QVReportLevel* level = Declarable(report);
    if (!level || level->piedeDeclared || level->detailCount > 0) return nullptr;
    OpenSchema(*level);
    return level;
}

bool QVReportDataset::DefineColumnsAt(int report, const QVObject* record) {
    QVReportLevel* level = record ? BodyLevel(report) : nullptr;
    return level && DeclareRecord(level->schema, record, nullptr);
}

bool QVReportDataset::DefineColumnsAsAt(int report, const QVObject* record, const char* prefix) {
    QVReportLevel* level = record ? BodyLevel(report) : nullptr;
    return level && DeclareRecord(level->schema, record, Prefix(prefix).c_str());
}

bool QVReportDataset::AddColumnAt(int report, const char* name, int type, int size) {
    QVReportLevel* level = name ? BodyLevel(report) : nullptr;
    if (!level) return false;
    DeclareComputed(level->schema, name, type, size);
    return true;
}

bool QVReportDataset::AddFooterColumnAt(int report, const char* name, int type, int size) {
    QVReportLevel* level = name ? Declarable(report) : nullptr;
    if (!level) return false;
    if (!level->piedeDeclared) {
        level->schema.Write(level->schemaOpened ? "</TABLE>" : "<SCHEMA>");
        level->schemaOpened = true;
        level->schema.Write("<TABLE NAME='Piede'>");
        level->piedeDeclared = true;
    }
    DeclareComputed(level->schema, name, type, size);
    return true;
}

QVReportDetailTable* QVReportDataset::OpenDetail(int report, int detail, bool masterIsBody) {
    if (Frozen(report) || !ValidDetail(detail)) return nullptr;
    QVReportLevel* level = Declarable(report);
    if (!level) return nullptr;
    if (QVReportDetailTable* table = level->details[detail].get()) return table;
    // Detail tables are opened in their order, before the footer.
    if (detail != level->detailCount || level->piedeDeclared) return nullptr;
    level->schema.Write(level->schemaOpened ? "</TABLE>" : "<SCHEMA>");
    level->schemaOpened = true;
    auto table = std::make_unique<QVReportDetailTable>();
    table->part.Create("$E");
    table->masterIsBody = detail == 0 || masterIsBody;
    const std::string name = DetailName(detail);
    const std::string relation = detail == 0 ? "RigheDettaglio" : "RigheDettaglio" + std::to_string(detail);
    const std::string master = table->masterIsBody ? "Corpo.CALCOLATO.ID_Riga" : DetailName(detail - 1) + ".CALCOLATO.ID_Riga";
    level->schema.Write("<RELATION" + Attribute("NAME", relation) + Attribute("MASTER", master) +
                        Attribute("SLAVE", name + ".CALCOLATO.ID_RigaMaster") + "/>");
    level->schema.Write("<TABLE NAME='" + name + "'>" + FixedColumn("ID_Riga") + FixedColumn("ID_RigaMaster"));
    level->details[detail] = std::move(table);
    ++level->detailCount;
    return level->details[detail].get();
}

bool QVReportDataset::DefineDetailColumnsAt(int report, int detail, const QVObject* record, bool masterIsBody) {
    if (!record || !OpenDetail(report, detail, masterIsBody)) return false;
    return DeclareRecord(Level(report)->schema, record, nullptr);
}

bool QVReportDataset::AddDetailColumnAt(int report, int detail, const char* name, int type, int size,
                                        bool masterIsBody) {
    if (!name || !OpenDetail(report, detail, masterIsBody)) return false;
    DeclareComputed(Level(report)->schema, name, type, size);
    return true;
}

// ---- Rows and values ---------------------------------------------------------------------------

bool QVReportDataset::NewRow(int report, int) {
    QVReportLevel* level = Level(report);
    if (!level) return false;
    Report& slot = reports_[report];
    QVReportPart& data = level->data;
    if (level->openTable != QVReportTable::Corpo) {
        if (level->openTable == QVReportTable::Piede) data.Write(level->rowClosed ? "</TABLE>" : "</ROW></TABLE>");
        data.Write("<TABLE NAME='Corpo'>");
        level->openTable = QVReportTable::Corpo;
    } else if (!level->rowClosed) {
        data.Write("</ROW>");
    }
    level->rowBeginning = data.Position();
    data.Write("<ROW>");
    level->rowClosed = false;
    ++slot.rows;
    data.Write(ValueElement("CALCOLATO.ID_Riga", std::to_string(slot.rows)));
    slot.rowsBegun = true;
    if (level->checkpointPending) TakeCheckpoint(report);
    return true;
}

void QVReportDataset::BeginFooterRow(QVReportLevel& level) {
    if (level.openTable == QVReportTable::Piede) return;
    if (level.openTable == QVReportTable::Corpo) level.data.Write(level.rowClosed ? "</TABLE>" : "</ROW></TABLE>");
    level.data.Write("<TABLE NAME='Piede'><ROW>");
    level.openTable = QVReportTable::Piede;
    level.rowClosed = false;
}

// The part a value goes to, when a row is open there to take it.
QVReportPart* QVReportDataset::ValuePart(int report, int detail, Part where) {
    QVReportLevel* level = Level(report);
    if (!level) return nullptr;
    switch (where) {
    case Part::Data:
        return level->openTable == QVReportTable::Corpo && !level->rowClosed ? &level->data : nullptr;
    case Part::Footer:
        BeginFooterRow(*level);
        return &level->data;
    case Part::Detail: {
        QVReportDetailTable* table = Detail(report, detail);
        return table && table->begun && !table->rowClosed ? &table->part : nullptr;
    }
    }
    return nullptr;
}

bool QVReportDataset::WriteValue(QVReportPart& part, std::string_view name, std::string_view value) {
    std::string text = Escape(value, TextLimit);
    if (!text.empty()) part.Write(ValueElement(name, text));
    return true;
}

bool QVReportDataset::WriteComputed(int report, int detail, Part where, const char* name, std::string_view value) {
    QVReportPart* part = name ? ValuePart(report, detail, where) : nullptr;
    return part && WriteValue(*part, ComputedName(name), value);
}

bool QVReportDataset::WriteRecordTo(QVReportPart& part, const QVObject* record, const char* prefix) {
    QVObject::ColumnView column{};
    for (int i = 0; record->GetColumn(i, column); ++i) {
        std::string name = Escape(std::string(prefix ? prefix : column.table) + "." + column.name, TextLimit);
        switch (column.cType) {
        case DbCType::Char: {
            const char* text = static_cast<const char*>(column.buffer);
            size_t length = column.bufferLength > 0 ? strnlen(text, static_cast<size_t>(column.bufferLength)) : 0;
            WriteValue(part, name, std::string_view(text, length));
            break;
        }
        case DbCType::Double: WriteValue(part, name, Fixed(*static_cast<const double*>(column.buffer))); break;
        case DbCType::Long: WriteValue(part, name, std::to_string(*static_cast<const int32_t*>(column.buffer))); break;
        default: break;
        }
    }
    return true;
}

bool QVReportDataset::WriteRecordAt(int report, const QVObject* record) {
    QVReportPart* part = record ? ValuePart(report, 0, Part::Data) : nullptr;
    return part && WriteRecordTo(*part, record, nullptr);
}

bool QVReportDataset::WriteRecordAsAt(int report, const QVObject* record, const char* prefix) {
    QVReportPart* part = record ? ValuePart(report, 0, Part::Data) : nullptr;
    return part && WriteRecordTo(*part, record, Prefix(prefix).c_str());
}

bool QVReportDataset::SetStringAt(int report, const char* name, const char* text) {
    return WriteComputed(report, 0, Part::Data, name, Text(text));
}

bool QVReportDataset::SetDoubleAt(int report, const char* name, double value) {
    return WriteComputed(report, 0, Part::Data, name, Fixed(value));
}

bool QVReportDataset::SetLongAt(int report, const char* name, long value) {
    return WriteComputed(report, 0, Part::Data, name, std::to_string(value));
}

int QVReportDataset::GetRowCount(int report) const { return ValidReport(report) ? reports_[report].rows : 0; }

bool QVReportDataset::SetFooterStringAt(int report, const char* name, const char* text) {
    return WriteComputed(report, 0, Part::Footer, name, Text(text));
}

bool QVReportDataset::SetFooterDoubleAt(int report, const char* name, double value) {
    return WriteComputed(report, 0, Part::Footer, name, Fixed(value));
}

bool QVReportDataset::SetFooterLongAt(int report, const char* name, long value) {
    return WriteComputed(report, 0, Part::Footer, name, std::to_string(value));
}

bool QVReportDataset::NewDetailRowAt(int report, int detail, long master) {
    QVReportDetailTable* table = Detail(report, detail);
    if (!table) return false;
    Report& slot = reports_[report];
    if (master == 0) master = table->masterIsBody ? slot.rows : slot.detailRows[detail - 1];
    QVReportPart& part = table->part;
    if (!table->begun) {
        part.Write("<TABLE NAME='" + DetailName(detail) + "'>");
        table->begun = true;
    } else if (!table->rowClosed) {
        part.Write("</ROW>");
    }
    if (master != table->master) {
        table->master = master;
        table->mastersBegin = part.Position();
    }
    part.Write("<ROW>");
    table->rowClosed = false;
    int& count = slot.detailRows[detail];
    ++count;
    if (table->provisional && master != table->checkpointMaster) {
        table->checkpointPosition = table->mastersBegin;
        table->checkpointMaster = master;
        table->checkpointCount = count;
        table->provisional = false;
    }
    part.Write(ValueElement("CALCOLATO.ID_Riga", std::to_string(count)) +
               ValueElement("CALCOLATO.ID_RigaMaster", std::to_string(master)));
    return true;
}

bool QVReportDataset::WriteDetailRecordAt(int report, int detail, const QVObject* record) {
    QVReportPart* part = record ? ValuePart(report, detail, Part::Detail) : nullptr;
    return part && WriteRecordTo(*part, record, nullptr);
}

bool QVReportDataset::SetDetailStringAt(int report, int detail, const char* name, const char* text) {
    return WriteComputed(report, detail, Part::Detail, name, Text(text));
}

bool QVReportDataset::SetDetailDoubleAt(int report, int detail, const char* name, double value) {
    return WriteComputed(report, detail, Part::Detail, name, Fixed(value));
}

bool QVReportDataset::SetDetailLongAt(int report, int detail, const char* name, long value) {
    return WriteComputed(report, detail, Part::Detail, name, std::to_string(value));
}

int QVReportDataset::GetDetailRowCount(int report, int detail) const {
    return ValidReport(report) && ValidDetail(detail) ? reports_[report].detailRows[detail] : 0;
}

// ---- Checkpoints -------------------------------------------------------------------------------

void QVReportDataset::TakeCheckpoint(int report) {
    QVReportLevel& level = *reports_[report].level;
    const Report& slot = reports_[report];
    if (slot.rows == 0) {
        // Before the first row: the data part as it stands, and its state to come back to.
        level.checkpointPosition = level.data.Position();
        level.checkpointTable = level.openTable;
        level.checkpointRowClosed = level.rowClosed;
    } else {
        level.checkpointPosition = level.rowBeginning;
    }
    level.checkpointRow = slot.rows;
    level.checkpointTaken = true;
    level.checkpointPending = false;
    for (int d = 0; d < level.detailCount; ++d) {
        QVReportDetailTable& table = *level.details[d];
        table.checkpointPosition = table.mastersBegin;
        table.checkpointMaster = table.master;
        table.checkpointCount = slot.detailRows[d];
        table.provisional = true;
    }
}

int QVReportDataset::SaveCheckpoint(int report) {
    if (!Level(report)) return GetRowCount(report);
    TakeCheckpoint(report);
    return reports_[report].rows;
}

int QVReportDataset::MarkCheckpoint(int report) {
    if (QVReportLevel* level = Level(report)) level->checkpointPending = true;
    return GetRowCount(report) + 1;
}

bool QVReportDataset::RollbackRowsAt(int report, int row) {
    QVReportLevel* level = Level(report);
    if (!level || reports_[report].rows == 0) return true;
    if (!level->checkpointTaken || row != level->checkpointRow) return false;
    Report& slot = reports_[report];
    if (row == 0) {
        level->openTable = level->checkpointTable;
        level->rowClosed = level->checkpointRowClosed;
    } else {
        level->rowClosed = true;
    }
    level->data.SeekTo(level->checkpointPosition);
    slot.rows = std::max(row - 1, 0);
    for (int d = 0; d < level->detailCount; ++d) {
        QVReportDetailTable& table = *level->details[d];
        if (!table.provisional) {
            table.rowClosed = true;
            table.part.SeekTo(table.checkpointPosition);
            slot.detailRows[d] = std::max(table.checkpointCount - 1, 0);
        }
        table.master = QVReportDetailTable::NoMaster;
    }
    // The checkpoint stays at the same row, so that the group can be dropped again; the detail
    // tables wait for their next rows.
    const long position = level->checkpointPosition;
    const QVReportTable table = level->checkpointTable;
    const bool closed = level->checkpointRowClosed;
    TakeCheckpoint(report);
    level->checkpointPosition = position;
    level->checkpointRow = row;
    level->checkpointTable = table;
    level->checkpointRowClosed = closed;
    return true;
}

// ---- Assembly ----------------------------------------------------------------------------------

void QVReportDataset::WriteHeadingTable(std::FILE* out, bool schema, int id) const {
    const std::string* bollato = nullptr;
    if (registerParameters_) bollato = registerHeading_.empty() ? &title_ : &registerHeading_;
    const struct {
        const char* name;
        const std::string* text;
    } columns[] = {{"Esercizio", &year_}, {"Titolo", &title_}, {"IntestazioneBollato", bollato},
                   {"Testata1", &line1_}, {"Testata2", &line2_}};
    std::string table = "<TABLE NAME='Testata'>";
    if (!schema) table += "<ROW>";
    for (const auto& column : columns) {
        if (!column.text || column.text->empty()) continue;
        const std::string name = std::string("CALCOLATO.") + column.name;
        if (schema)
            table += "<COLUMN NAME='" + name + "' TYPE='C' LEN='" + std::to_string(column.text->size()) + "'/>";
        else if (std::string value = EscapeXmlText(*column.text); !value.empty())
            table += ValueElement(name, value);
    }
    table += schema ? FixedColumn("ID_Report") : ValueElement("CALCOLATO.ID_Report", std::to_string(id)) + "</ROW>";
    Put(out, table + "</TABLE>");
}

void QVReportDataset::WriteRegisterParameters(std::FILE* out) const {
    auto parameter = [out](const char* name, int id, long value) {
        Put(out, "<PARAMETER NAME='" + std::string(name) + "' ID='" + std::to_string(id) + "' TYPE='I'>" +
                     std::to_string(value) + "</PARAMETER>");
    };
    if (registerParameters_) {
        parameter("NumPagIniziale", 100, firstPage_);
        parameter("AnnoNumerazione", 101, numberingYear_);
    }
    if (copies_ > 0) parameter("NumeroCopie", 102, copies_);
}

void QVReportDataset::WriteParameters(std::FILE* out, const QVReportLevel* level) {
    if (!level) return;
    static const char Types[] = {'C', 'D', 'I', 'A'};
    for (const QVReportParameter& p : level->parameters) {
        std::string value = p.kind == 1 ? Fixed(p.number) : p.kind == 2 ? std::to_string(p.integer) : p.text;
        Put(out, "<PARAMETER NAME='" + p.name + "' ID='" + std::to_string(p.id) + "' TYPE='" + Types[p.kind] + "'>" +
                     value + "</PARAMETER>");
    }
}

// Closes the open tables of the data and detail parts and ends each with the end-of-data byte.
void QVReportDataset::FinishData(QVReportLevel& level, const Report& slot) {
    const bool rowOpen = !level.rowClosed;
    if (level.openTable == QVReportTable::Piede || (level.openTable == QVReportTable::Corpo && slot.rows > 0))
        level.data.Write(rowOpen ? "</ROW></TABLE>" : "</TABLE>");
    else if (level.openTable == QVReportTable::Corpo)
        level.data.Write("</TABLE>");
    for (int d = 0; d < level.detailCount; ++d) {
        QVReportDetailTable& table = *level.details[d];
        if (table.begun) table.part.Write(table.rowClosed ? "</TABLE>" : "</ROW></TABLE>");
        table.part.Close(true);
    }
    level.data.Close(true);
}

void QVReportDataset::WriteReport(std::FILE* out, int report) {
    Report& slot = reports_[report];
    QVReportLevel* level = slot.level.get();
    std::string open = "<REPORT" + Attribute("ORIENT", slot.landscape ? "L" : "P");
    if (slot.id > 0) open += Attribute("ID", std::to_string(slot.id));
    if (!slot.title.empty()) open += Attribute("TITLE", slot.title);
    open += Attribute("DATAMEMBER", level && !level->dataMember.empty() ? level->dataMember : "Corpo");
    Put(out, open + Attribute("REPORTINFOTABLE", "Testata") + ">");

    const bool ownParameters = level && !level->parameters.empty();
    if (lastReport_ == 0 && (registerParameters_ || copies_ > 0)) {
        Put(out, "<PARAMETERS>");
        WriteRegisterParameters(out);
        WriteParameters(out, level);
        Put(out, "</PARAMETERS>");
    } else if (ownParameters) {
        Put(out, "<PARAMETERS>");
        WriteParameters(out, level);
        Put(out, "</PARAMETERS>");
    }

    Put(out, "<DATASET NAME='Dataset" + std::to_string(report) + "'>");
    if (level && level->schema.IsOpen()) {
        level->schema.Write(level->schemaOpened ? "</TABLE>" : "<SCHEMA>");
        level->schema.Close(false);
        level->schema.CopyTo(out);
    } else {
        Put(out, "<SCHEMA>");  // a schema part that could not be made gives an empty schema
    }
    WriteHeadingTable(out, true, slot.id);
    Put(out, "</SCHEMA><DATA>");
    if (level) {
        FinishData(*level, slot);
        level->data.CopyTo(out);
        for (int d = 0; d < level->detailCount; ++d)
            if (slot.detailRows[d] != 0) level->details[d]->part.CopyTo(out);
    }
    WriteHeadingTable(out, false, slot.id);
    Put(out, "</DATA></DATASET></REPORT>");
}

bool QVReportDataset::WriteFile() {
    fileName_.clear();
    char name[1024];
    std::FILE* out = nullptr;
    if (CreateTempFileName("$S", name, sizeof name)) {
        out = std::fopen(name, "wb");
        if (!out) unlink(name);
    }
    if (!out) {
        Reset();
        return false;
    }
    const bool several = lastReport_ > 0;
    Put(out, "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?>");
    std::string reports = "<REPORTS";
    if (several) {
        reports += Attribute("ORIENT", outerLandscape_ ? "L" : "P");
        if (outerId_ > 0) reports += Attribute("ID", std::to_string(outerId_));
        if (std::string title = EscapeXmlText(outerTitle_); !title.empty()) reports += Attribute("TITLE", title);
        reports += Attribute("DATAMEMBER", "Testata") + Attribute("REPORTINFOTABLE", "Testata");
    }
    Put(out, reports + "><INFO><APPLICATION>TELVO</APPLICATION><FILEVERSION>4.53.0.0</FILEVERSION></INFO>");
    if (several) {
        Put(out, "<DATASET NAME='Dataset" + std::to_string(lastReport_ + 1) + "'><SCHEMA>");
        WriteHeadingTable(out, true, outerId_);
        Put(out, "</SCHEMA><DATA>");
        WriteHeadingTable(out, false, outerId_);
        Put(out, "</DATA></DATASET>");
        if (registerParameters_ || copies_ > 0) {
            Put(out, "<PARAMETERS>");
            WriteRegisterParameters(out);
            Put(out, "</PARAMETERS>");
        }
    }
    for (int report = 0; report <= lastReport_; ++report) WriteReport(out, report);
    Put(out, "</REPORTS>");
    const bool written = !std::ferror(out);
    const bool closed = std::fclose(out) == 0;
    Reset();
    if (!written || !closed) {
        // A dataset cut short (a full disk) is no dataset: the report would show part of the print.
        unlink(name);
        return false;
    }
    fileName_ = name;
    return true;
}
