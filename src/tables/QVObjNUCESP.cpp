#include "QVObjNUCESP.h"

#include "QVObjCATBENI.h"
#include "db/CounterIncrement.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>

namespace {
constexpr int ComputedText = 0;
}

QVObjNUCESP::QVObjNUCESP(QVDbase* connection, QVDbase* common)
    : QVTableRecord(connection, ObjectId), categories_(std::make_unique<QVObjCATBENI>(common ? common : connection)) {
    SetTableName("NUCESP", true);
    Column(0, "CATEGORIA", CATEGORIA);
    Column(0, "NUMEROCESP", NUMEROCESP);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CATEGORIA", "NUMEROCESP", "STATO", "UTENTE", "ULT_AGG"});
    Indexes({{"CNUCESP", "CREATE INDEX CNUCESP ON NUCESP (CATEGORIA)", &UniqueIndexes}});
    ClearRecord();
}

QVObjNUCESP::~QVObjNUCESP() = default;

void QVObjNUCESP::ClearRecord() {
    categories_->ClearRecord();
    ClearColumns();
}

bool QVObjNUCESP::FindByCode(const char* category) {
    return SelectWhere(SqlCondition("CATEGORIA='%s'", category ? category : ""), true);
}

bool QVObjNUCESP::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("CATEGORIA>='%s' AND CATEGORIA<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY CATEGORIA");
    return SelectWhere(condition, false);
}

long QVObjNUCESP::GetNumber(const char* category) {
    SqlCondition condition("CATEGORIA='%-3.3s'", category ? category : "");
    if (condition.Overflowed()) return -1;
    if (CounterIncrement::Increment(*this, "NUCESP", "NUMEROCESP", condition) != CounterIncrement::Result::Read)
        return -1;
    return static_cast<long>(NUMEROCESP) - 1;
}

bool QVObjNUCESP::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        std::sprintf(buffer, "%132s", "");
        return true;
    }
    if (!categories_->FindByCode(CATEGORIA)) categories_->ClearRecord();
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->SetFillMode(false, 0);
        dataset->SetReportId(739);
        dataset->SetTitle("Tabella Numeratori Cespiti");
        dataset->DefineColumns(this);
        dataset->AddColumn("DescrizioneCategoriaBeni", ComputedText, 50);
    }
    char number[32];
    FormatAmount(NUMEROCESP, 9, 0, number);
    char line[200];
    std::snprintf(line, sizeof line, "%3.3s  %40.40s     %9.9s", CATEGORIA, categories_->DESCRIZION, number);
    std::sprintf(buffer, "%-132.132s", line);
    if (dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("DescrizioneCategoriaBeni", categories_->DESCRIZION);
    }
    return true;
}
