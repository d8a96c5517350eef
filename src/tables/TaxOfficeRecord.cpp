#include "TaxOfficeRecord.h"

#include "QVObjCOMUNI.h"

#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

TaxOfficeRecord::TaxOfficeRecord(QVDbase* connection, const Layout& layout, char* name, int nameSize)
    : CodeTableRecord(connection, layout.objectId), layout_(layout), name_(name), nameSize_(nameSize),
      municipality_(std::make_unique<QVObjCOMUNI>(connection)) {
    SetTableName(layout.table, true);
    Column(0, "CODICE", CODICE);
    TextColumn(0, layout.nameColumn, name, nameSize);
}

TaxOfficeRecord::~TaxOfficeRecord() = default;

void TaxOfficeRecord::DeclareAddress() {
    Column(0, "INDIRIZZO", INDIRIZZO);
    Column(0, "NUMEROCIV", NUMEROCIV);
    Column(0, "COMUNE", COMUNE);
    Column(0, "CONCORRPOS", CONCORRPOS);
    Column(0, "CAP", CAP);
}

void TaxOfficeRecord::DeclareAudit() {
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
}

void TaxOfficeRecord::Finish(int titleMessage, int nameCaption, const char* codeMask,
                             std::initializer_list<const char*> recordText) {
    RecordText(recordText);
    nameMask_.assign(static_cast<size_t>(nameSize_ - 1), 'X');
    BrowseKeys(titleMessage, {{nameMask_.c_str(), nameCaption}, {codeMask}});
    CodeAndDescription("CODICE", CODICE, layout_.nameColumn, name_);
    createCode_ = std::string("CREATE INDEX ") + layout_.codeIndex + " ON " + layout_.table + " (CODICE)";
    createName_ = std::string("CREATE INDEX ") + layout_.nameIndex + " ON " + layout_.table + " (" + layout_.nameColumn + ")";
    Indexes({{layout_.codeIndex, createCode_.c_str(), &UniqueCodeIndexes}, {layout_.nameIndex, createName_.c_str()}});
    ClearRecord();
}

void TaxOfficeRecord::ClearRecord() {
    ClearColumns();
    municipality_->ClearRecord();
    printState_ = 0;
}

void TaxOfficeRecord::FirstLine(char* buffer) const {
    char format[64];
    std::snprintf(format, sizeof format, "  %%1.1s      %%3.3s    %%%d.%ds     %%8.8s", nameSize_ - 1, nameSize_ - 1);
    std::sprintf(buffer, format, STATO, CODICE, name_, CONCORRPOS);
}

void TaxOfficeRecord::SecondLine(char* buffer, const char* town, const char* province) const {
    std::sprintf(buffer, "  %35.35s  %10.10s   %5.5s  %50.50s    %5.5s", INDIRIZZO, NUMEROCIV, CAP, town, province);
}

bool TaxOfficeRecord::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    if (printState_ == 0) {
        // The columns of the office and then of its town.
        if (PrepareReport(layout_.reportId, layout_.reportTitle)) GetReportDataset()->DefineColumns(municipality_.get());
        FirstLine(buffer);
        printState_ = 1;
        return false;
    }
    char key[16];
    std::snprintf(key, sizeof key, "%s%-4.4s", QVObjCOMUNI::HomeState, COMUNE);
    if (municipality_->FindByCode(key))
        SecondLine(buffer, municipality_->DENCOM, municipality_->PROVCOM);
    else
        buffer[0] = '\0';
    if (GraphicalReports) {
        ReportRow();
        GetReportDataset()->WriteRecord(municipality_.get());
    }
    printState_ = 0;
    return true;
}
