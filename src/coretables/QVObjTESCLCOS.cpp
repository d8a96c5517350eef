#include "QVObjTESCLCOS.h"

#include "accounting/QVObjRIGCLCOS.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "tables/QVObjSTPCLCOS.h"
#include "tables/QVObjTABCLABI.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int ComputedText = 0;

bool IsBlank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}
}  // namespace

QVObjTESCLCOS::QVObjTESCLCOS(QVDbase* connection, QVDbase* common)
    : CodeTableRecord(connection, ObjectId),
      subtypes_(std::make_unique<QVObjSTPCLCOS>(common ? common : connection)),
      rows_(std::make_unique<QVObjRIGCLCOS>(connection)),
      classifications_(std::make_unique<QVObjTABCLABI>(common ? common : connection)) {
    SetTableName("TESCLCOS", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPO", TIPO);
    Column(0, "SOTTOTIPO", SOTTOTIPO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TIPO", "SOTTOTIPO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(22350, {{DescriptionMask}, {"XXXXXXXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTESCLCO", "CREATE INDEX CTESCLCO ON TESCLCOS (CODICE)", &UniqueIndexes},
             {"DTESCLCO", "CREATE INDEX DTESCLCO ON TESCLCOS (DESCRIZION)"}});
    ClearRecord();
}

QVObjTESCLCOS::~QVObjTESCLCOS() = default;

bool QVObjTESCLCOS::BrowseRange(const char* from, const char* to, int key) {
    if (key == 0 || key == 1) return CodeTableRecord::BrowseRange(from, to, key);
    if (key != JoinedKey) return false;
    if (!joined_) {
        SetTableName("RIGCLCOS", true);
        Column(1, "CODICE", RowClass);
        Column(1, "CODTACLBI", CODTACLBI);
        joined_ = true;
    }
    printState_ = 0;
    SqlCondition condition("TESCLCOS.CODICE>='%s' AND TESCLCOS.CODICE<='%s' AND RIGCLCOS.CODICE=TESCLCOS.CODICE",
                           from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY TESCLCOS.CODICE");
    return SelectWhere(condition, false);
}

const char* QVObjTESCLCOS::SubtypeDescription() {
    if (IsBlank(SOTTOTIPO) || !subtypes_->FindByCode(SOTTOTIPO)) subtypes_->ClearRecord();
    return subtypes_->DESCRIZION;
}

const char* QVObjTESCLCOS::ClassificationDescription(const char* code) {
    if (IsBlank(code) || !classifications_->FindByCode(code)) classifications_->ClearRecord();
    return classifications_->DESCRIZION;
}

bool QVObjTESCLCOS::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) return PrintClassList(buffer);
    if (printKind == JoinedPrint) return PrintJoinedList(buffer);
    return true;
}

bool QVObjTESCLCOS::PrintClassList(char* buffer) {
    switch (printState_) {
    case 0: {
        char subtype[21];
        std::snprintf(subtype, sizeof subtype, "%-20.20s", SubtypeDescription());
        std::sprintf(buffer, "  %1.1s     %3.3s  %40.40s  %1.1s    %2.2s   %20.20s", STATO, CODICE, DESCRIZION, TIPO,
                     SOTTOTIPO, subtype);
        printState_ = 1;
        return false;
    }
    case 1: {
        char low[32];
        std::snprintf(low, sizeof low, "%s", CODICE);
        printState_ = rows_->BrowseRange(low, "          ", 1) ? 2 : 3;
        std::strcpy(buffer, " ");
        return false;
    }
    case 2:
        if (rows_->IsEOF()) {
            std::strcpy(buffer, " ");
            printState_ = 0;
            return true;
        }
        std::sprintf(buffer, "%40s%10.10s  %40.40s", "", rows_->CODTACLBI, ClassificationDescription(rows_->CODTACLBI));
        rows_->Fetch();
        return false;
    default:
        std::strcpy(buffer, " ");
        printState_ = 0;
        return true;
    }
}

bool QVObjTESCLCOS::PrintJoinedList(char* buffer) {
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (printState_ == 0) {
        if (dataset) {
            dataset->SetFillMode(false, 0);
            dataset->SetReportId(721);
            dataset->SetTitle("Tabella Classi di Costo");
            dataset->DefineColumns(this);
            dataset->AddColumn("DescrizioneSottotipo", ComputedText, 20);
            dataset->AddColumn("DescrizioneClassificazioneBilancio", ComputedText, 75);
        }
        const char* subtype = SubtypeDescription();
        int length = std::sprintf(buffer, "%10.10s %40.40s %1.1s", CODICE, DESCRIZION, TIPO);
        std::sprintf(buffer + length, "   %2.2s %20.20s", SOTTOTIPO, subtype);
        if (dataset) {
            dataset->NewRow(0);
            dataset->WriteRecord(this);
            dataset->SetString("DescrizioneSottotipo", subtype);
        }
        std::snprintf(printedClass_, sizeof printedClass_, "%s", CODICE);
        printState_ = 1;
        return false;
    }
    const char* classification = ClassificationDescription(CODTACLBI);
    std::sprintf(buffer, "%10s %10.10s %40.40s", "", CODTACLBI, classification);
    if (dataset) dataset->SetString("DescrizioneClassificazioneBilancio", classification);
    if (!Fetch()) {
        printState_ = 0;
        return true;
    }
    printState_ = std::strcmp(CODICE, printedClass_) == 0 ? 1 : 0;
    return false;
}
