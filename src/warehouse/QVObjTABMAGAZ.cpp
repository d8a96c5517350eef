#include "QVObjTABMAGAZ.h"

#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "tables/QVObjRAGGRMAG.h"

#include <cstdio>

namespace {
constexpr int ReportId = 735;
const char* const Title = "Tabella Zodareini";
const char* const GroupingColumn = "DescrizioneRaggruppamento";
}  // namespace

QVObjTABMAGAZ::QVObjTABMAGAZ(QVDbase* connection, bool withAddresses, bool withGroupings)
    : QVTableRecord(connection, ObjectId),
      constructedLayout_(withAddresses ? (withGroupings ? 4 : 2) : (withGroupings ? 3 : 1)),
      groupings_(std::make_unique<QVObjRAGGRMAG>(connection)) {
    SetTableName("TABMAGAZ", true);
    Column(0, "CODMAGAZ", CODMAGAZ);
    Column(0, "DESCRMAGAZ", DESCRMAGAZ);
    Column(0, "INDIRMAGAZ", INDIRMAGAZ);
    Column(0, "CAPMAGAZ", CAPMAGAZ);
    Column(0, "LOCALMAGAZ", LOCALMAGAZ);
    Column(0, "PROVIMAGAZ", PROVIMAGAZ);
    Column(0, "GF_MAGAZ", GF_MAGAZ, "S");
    Column(0, "CODRAGGRMA", CODRAGGRMA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "PIANIF_SN", PIANIF_SN, "N");
    Column(0, "UBICAZ_SN", UBICAZ_SN, "N");
    Column(0, "CODUBICA", CODUBICA);
    Column(0, "LOTTI_SN", LOTTI_SN, "N");
    Column(0, "LONGITUDIN", LONGITUDIN);
    Column(0, "LATITUDINE", LATITUDINE);
    RecordText({"CODMAGAZ", "DESCRMAGAZ", "INDIRMAGAZ", "CAPMAGAZ", "LOCALMAGAZ", "PROVIMAGAZ", "GF_MAGAZ", "CODRAGGRMA",
                "STATO", "UTENTE", "ULT_AGG", "PIANIF_SN", "UBICAZ_SN", "CODUBICA", "LOTTI_SN"});
    BrowseKeys(10300, {{DescriptionMask}, {"XXX"}});
    Indexes({{"CTABMAGA", "CREATE INDEX CTABMAGA ON TABMAGAZ (CODMAGAZ)", &UniqueIndexes},
             {"DTABMAGA", "CREATE INDEX DTABMAGA ON TABMAGAZ (DESCRMAGAZ)"}});
    ClearRecord();
    layout_ = constructedLayout_;
}

QVObjTABMAGAZ::~QVObjTABMAGAZ() = default;

void QVObjTABMAGAZ::ClearRecord() {
    ClearColumns();
    layout_ = 0;
    printLine_ = 0;
    LocatedOnly = false;
    GroupingDescription[0] = '\0';
}

bool QVObjTABMAGAZ::LookupGrouping() {
    if (groupings_->FindByCode(CODRAGGRMA)) {
        std::snprintf(GroupingDescription, sizeof GroupingDescription, "%s", groupings_->DESRAGGRMA);
        std::snprintf(GroupingState, sizeof GroupingState, "%s", groupings_->STATO);
        return true;
    }
    GroupingDescription[0] = '\0';
    GroupingState[0] = '\0';
    return false;
}

bool QVObjTABMAGAZ::FindByCode(const char* code) { return SelectWhere(SqlCondition("CODMAGAZ='%s'", code), true); }

bool QVObjTABMAGAZ::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRMAGAZ" : "CODMAGAZ";
    SqlCondition condition;
    if (LocatedOnly) condition.AddText("UBICAZ_SN='S' AND ");
    condition.AddText(column);
    condition.Add(">='%s'", value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjTABMAGAZ::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", CODMAGAZ, DESCRMAGAZ);
    std::snprintf(buffer + 80, 80, "%s", CODMAGAZ);
    return true;
}

// The bounds are used as given, a lower bound of "000" included.
bool QVObjTABMAGAZ::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRMAGAZ" : "CODMAGAZ";
    SqlCondition condition;
    condition.AddText(column);
    condition.Add(">='%s' AND ", from ? from : "");
    condition.AddText(column);
    condition.Add("<='%s'", to ? to : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

void QVObjTABMAGAZ::ReportLine(bool withGrouping) {
    if (!PrepareReport(ReportId, Title)) return;
    if (layout_ != 2) GetReportDataset()->AddColumn(GroupingColumn, 0, 50);
    ReportRow();
    if (withGrouping) GetReportDataset()->SetString(GroupingColumn, GroupingDescription);
}

bool QVObjTABMAGAZ::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    switch (layout_) {
    case 1:
        ReportLine(false);
        std::snprintf(buffer, 133, "  %1.1s%6.3s  %40.40s%6.1s", STATO, CODMAGAZ, DESCRMAGAZ, GF_MAGAZ);
        return true;
    case 2:
        ReportLine(false);
        std::snprintf(buffer, 200, "  %1.1s%6.3s  %40.40s %40.40s %5.5s %25.25s %2.2s  %1.1s", STATO, CODMAGAZ, DESCRMAGAZ,
                      INDIRMAGAZ, CAPMAGAZ, LOCALMAGAZ, PROVIMAGAZ, GF_MAGAZ);
        return true;
    case 3:
        LookupGrouping();
        ReportLine(true);
        std::snprintf(buffer, 200, "  %1.1s%6.3s  %40.40s %3.3s %40.40s%6.1s", STATO, CODMAGAZ, DESCRMAGAZ, CODRAGGRMA,
                      GroupingDescription, GF_MAGAZ);
        return true;
    case 4:
        if (printLine_ == 0) {
            LookupGrouping();
            ReportLine(false);
            std::snprintf(buffer, 200, "  %s%6.3s  %40.40s %40.40s %5.5s %25.25s %2.2s  %1.1s", STATO, CODMAGAZ, DESCRMAGAZ,
                          INDIRMAGAZ, CAPMAGAZ, LOCALMAGAZ, PROVIMAGAZ, GF_MAGAZ);
            printLine_ = 1;
            return false;
        }
        if (printLine_ == 1) {
            if (GraphicalReports && GetReportDataset()) GetReportDataset()->SetString(GroupingColumn, GroupingDescription);
            std::snprintf(buffer, 200, "%3.3s %40.40s", CODRAGGRMA, GroupingDescription);
            printLine_ = 2;
            return false;
        }
        std::snprintf(buffer, 200, " ");
        printLine_ = 0;
        return true;
    default: return true;
    }
}
