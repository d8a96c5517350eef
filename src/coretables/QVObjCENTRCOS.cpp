#include "QVObjCENTRCOS.h"

#include "db/SqlCondition.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "tables/QVObjTACLCCOS.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjCount.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr int ComputedText = 0;
const char* const LevelTypes[QVObjCENTRCOS::MaxLevels] = {"0", "1", "2", "3", "4", "5"};
}  // namespace

QVObjCENTRCOS::QVObjCENTRCOS(QVDbase* connection, bool numericCodes, int codeWidth, int levels,
                             const char* const (&captions)[MaxLevels])
    : CodeTableRecord(connection, ObjectId),
      levels_(std::clamp(levels, 0, MaxLevels)),
      holders_(std::make_unique<QVObjCLIFO>(connection, "C", numericCodes, codeWidth, false)) {
    for (int i = 0; i < MaxLevels; ++i) std::snprintf(captions_[i], sizeof captions_[i], "%.20s", captions[i] ? captions[i] : "");
    for (int i = 0; i < levels_; ++i)
        classifications_[i] = std::make_unique<QVObjTACLCCOS>(connection, LevelTypes[i]);
    SetTableName("CENTRCOS", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "CLASSIFIC1", CLASSIFIC1);
    Column(0, "CLASSIFIC2", CLASSIFIC2);
    Column(0, "CLASSIFIC3", CLASSIFIC3);
    Column(0, "CLASSIFIC4", CLASSIFIC4);
    Column(0, "CLASSIFIC5", CLASSIFIC5);
    Column(0, "CLASSIFIC6", CLASSIFIC6);
    Column(0, "C_F", C_F, "C");
    Column(0, "CLI_FOR", CLI_FOR);
    Column(0, "RIPARTIB", RIPARTIB, "N");
    Column(0, "LIV_RIP", LIV_RIP);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "EXPORTED", EXPORTED, "N");
    RecordText({"CODICE", "DESCRIZION", "CLASSIFIC1", "CLASSIFIC2", "CLASSIFIC3", "CLASSIFIC4", "CLASSIFIC5",
                "CLASSIFIC6", "C_F", "CLI_FOR", "RIPARTIB", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(5300, {{DescriptionMask}, {"XXXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CCENTRCO", "CREATE INDEX CCENTRCO ON CENTRCOS(CODICE)", &UniqueIndexes},
             {"DCENTRCO", "CREATE INDEX DCENTRCO ON CENTRCOS(DESCRIZION)"}},
            IndexRebuild::DropAllThenCreateAll);
    ClearRecord();
}

QVObjCENTRCOS::~QVObjCENTRCOS() = default;

void QVObjCENTRCOS::ClearRecord() {
    ClearColumns();
    printLine_ = 0;
}

const char* QVObjCENTRCOS::GetLevelCaption(int level) const {
    return level >= 0 && level < MaxLevels ? captions_[level] : nullptr;
}

bool QVObjCENTRCOS::BrowseFrom(const char* value, int key) {
    const char* text = value ? value : "";
    if (key != 0 || (text[0] != '\0' && text[0] != ' ')) return CodeTableRecord::BrowseFrom(text, key);
    SqlCondition condition("(DESCRIZION>='%s' OR DESCRIZION IS NULL)", text);
    AddOrderBy(condition, 0);
    return SelectWhere(condition, false);
}

bool QVObjCENTRCOS::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s %s", RIPARTIB, CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjCENTRCOS::IsFreeOfMovements(const char* code) {
    QVObjCount movements(GetConnection(), "MOVCO", "*", false);
    return movements.GetCount(SqlCondition("CCOSTO='%s'", code ? code : "")) == 0;
}

const char* QVObjCENTRCOS::Classification(int level) const {
    const char* const codes[MaxLevels] = {CLASSIFIC1, CLASSIFIC2, CLASSIFIC3, CLASSIFIC4, CLASSIFIC5, CLASSIFIC6};
    return codes[level - 1];
}

void QVObjCENTRCOS::SetUpReport() {
    QVReportDataset* dataset = GetReportDataset();
    dataset->SetFillMode(false, false);
    dataset->SetReportId(719);
    dataset->SetTitle("Centri di Costo");
    dataset->DefineColumns(this);
    dataset->AddColumn("RagioneSociale", ComputedText, 50);
    dataset->DefineDetailColumns(this);
    dataset->AddDetailColumn("CodiceTabella", ComputedText, 20);
    dataset->AddDetailColumn("CodiceClassificazione", ComputedText, 3);
    dataset->AddDetailColumn("DeescrizioneClassificazione", ComputedText, 30);
}

int QVObjCENTRCOS::FormatClassificationLine(char* buffer, int level) {
    const char* code = Classification(level);
    QVObjTACLCCOS& classifications = *classifications_[level - 1];
    const char* description = classifications.FindByCode(code) ? classifications.DESCRIZION : " ";
    const char* caption = captions_[level - 1];
    int length = std::sprintf(buffer, "       %-20.20s %-3.3s %-30.30s", caption, code, description);
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->NewDetailRow(0);
        dataset->SetDetailString("CodiceTabella", caption);
        dataset->SetDetailString("CodiceClassificazione", code);
        dataset->SetDetailString("DeescrizioneClassificazione", description);
    }
    return length;
}

bool QVObjCENTRCOS::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) SetUpReport();
    if (printLine_ == 0) {
        holders_->SetType(C_F);
        char name[51] = "";
        if (!holders_->IsCodeEmpty(CLI_FOR) && holders_->FindByCode(CLI_FOR))
            std::snprintf(name, sizeof name, "%s", holders_->RAGIONESOC);
        std::sprintf(buffer, "  %1s   %-6.6s %-40.40s    %1s %-10.10s %-50.50s    %1.1s", STATO, CODICE, DESCRIZION, C_F,
                     CLI_FOR, name, RIPARTIB);
        if (dataset) {
            dataset->NewRow(0);
            dataset->WriteRecord(this);
            dataset->SetString("RagioneSociale", name);
        }
        printLine_ = 1;
        return false;
    }
    if (printLine_ > levels_) {
        buffer[0] = '\0';
        printLine_ = 0;
        return true;
    }
    int level = printLine_;
    int length = FormatClassificationLine(buffer, level);
    printLine_ = level + 1;
    if (level + 1 <= levels_) {
        FormatClassificationLine(buffer + length, level + 1);
        printLine_ = level + 2;
    }
    return false;
}
