#include "UnmovedArticlesPrint.h"

#include "QVObjANAMAGA.h"
#include "QVObjCount.h"
#include "QVObjMOVIMAG.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int LineSize = 256;
}  // namespace

void UnmovedArticlesPrint::SetContext(QVObjMOVIMAG* movements, QVObject* const (&groups)[3], int levels) {
    movements_ = movements;
    for (int i = 0; i < 3; ++i) groups_[i] = groups[i];
    levels_ = levels < 0 ? 0 : levels > 2 ? 2 : levels;
    lastGroup_[0] = '\0';
    failed_ = false;
}

void UnmovedArticlesPrint::ClearGroup() { groupCode_[0] = groupDescription_[0] = '\0'; }

bool UnmovedArticlesPrint::FirstUnmoved(int kind) {
    if (!movements_) return false;
    const char* up = article_.CreatedUpTo;
    char upper[9] = "";
    if (std::strlen(up) >= 10) std::snprintf(upper, sizeof upper, "%4.4s%2.2s%2.2s", up + 6, up + 3, up);
    QVObjCount count(article_.GetConnection(), "MOVIMAG", "*", false);
    while (!article_.IsEOF()) {
        SqlCondition condition;
        if (kind == 1 || article_.YearOnly)
            condition.Add("MOVIMAG.ARTICOLO='%s' AND MOVIMAG.ESERCIZIO='%s'", article_.CODICE, movements_->Year());
        else
            condition.Add("MOVIMAG.ARTICOLO='%s'", article_.CODICE);
        condition.AddIfGiven(" AND MOVIMAG.DATA<='%s'", upper);
        condition.AddIfGiven(" AND MOVIMAG.DATA>='%s'", movements_->FromDate);
        if (movements_->ExcludeOpening)
            condition.Add(" AND MOVIMAG.INVENTARIO<>'+' AND MOVIMAG.CAUSALE<>'%s'", QVObjMOVIMAG::OpeningCausal);
        long moved = condition.Overflowed() ? -1 : count.GetCount(condition.Text());
        if (moved < 0) {
            failed_ = true;
            return false;
        }
        if (moved == 0) return true;
        if (!article_.Fetch()) return false;
    }
    return false;
}

// The group code text by the levels in use, and the group's description from its level's record.
void UnmovedArticlesPrint::LookupGroup() {
    const char* g = article_.GRUPPOMERC;
    size_t length = std::strlen(g);
    const char* second = g + (length < 3 ? length : 3);
    const char* third = g + (length < 6 ? length : 6);
    if (levels_ == 2) std::snprintf(groupCode_, sizeof groupCode_, "%3.3s.%3.3s.%3.3s", g, second, third);
    else if (levels_ == 1) std::snprintf(groupCode_, sizeof groupCode_, "%3.3s.%3.3s", g, second);
    else std::snprintf(groupCode_, sizeof groupCode_, "%3.3s", g);
    QVObject* record = groups_[levels_];
    groupDescription_[0] = '\0';
    if (record && record->FindByCode(g)) GetFieldValue(record, "DESCRIZION", groupDescription_, sizeof groupDescription_);
}

void UnmovedArticlesPrint::Report(int kind) {
    QVReportDataset* dataset = article_.GetReportDataset();
    if (!GraphicalReports || !dataset) return;
    bool extended = ExtendedDescriptions;
    dataset->SetFillMode(false, 0);
    dataset->SetReportId(extended ? 92 + kind : 90 + kind);
    dataset->SetTitle(extended ? "Stampa Articoli non Movimentati in Ordine di Articolo Estesa"
                               : "Stampa Articoli non Movimentati in Ordine di Articolo");
    dataset->DefineColumns(&article_);
    dataset->AddColumn("CodiceGruppoMerceologicoStampa", 0, 11);
    dataset->AddColumn("DescrizioneGruppoMerceologico", 0, 40);
}

bool UnmovedArticlesPrint::Line(char* buffer, int kind) {
    buffer[0] = '\0';
    if (kind != 0 && kind != 1) return true;
    if (!FirstUnmoved(kind)) return true;
    int width = article_.GetCodeWidth();
    const char* code = article_.ShownCode();
    bool extended = ExtendedDescriptions;
    std::string line;
    char text[LineSize];
    if (kind == 0) {
        Report(kind);
        if (extended) std::snprintf(text, sizeof text, "%s %.*s %120.120s %3.3s ", article_.STATO, width, code, article_.DESARCOMPL, article_.UNITAMIVEN);
        else std::snprintf(text, sizeof text, "%s %.*s %40.40s %3.3s ", article_.STATO, width, code, article_.DESCRIZION, article_.UNITAMIVEN);
        line = text;
        ClearGroup();
        if (!IsBlank(article_.GRUPPOMERC)) {
            LookupGroup();
            line += groupCode_;
            if (groupDescription_[0]) {
                std::snprintf(text, sizeof text, width > 10 ? " %29.29s" : " %40.40s", groupDescription_);
                line += text;
            } else {
                ClearGroup();
            }
        }
    } else {
        Report(kind);
        if (GraphicalReports && article_.GetReportDataset()) ClearGroup();
        if (!IsBlank(article_.GRUPPOMERC) && std::strcmp(article_.GRUPPOMERC, lastGroup_) != 0) {
            LookupGroup();
            std::snprintf(lastGroup_, sizeof lastGroup_, "%s", article_.GRUPPOMERC);
        }
        if (width <= 10)
            std::snprintf(text, sizeof text, "%1.1s %-11.11s %40.40s %.*s %40.40s %3.3s", article_.STATO, groupCode_,
                          groupDescription_, width, code, article_.DESCRIZION, article_.UNITAMIVEN);
        else
            std::snprintf(text, sizeof text, "%1.1s %-11.11s %29.29s %.*s %40.40s %3.3s", article_.STATO, groupCode_,
                          groupDescription_, width, code, extended ? article_.DESARCOMPL : article_.DESCRIZION,
                          article_.UNITAMIVEN);
        line = text;
    }
    if (LocationsManaged) {
        std::snprintf(text, sizeof text, " %11.11s", article_.CODICEUBIC);
        line += text;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    QVReportDataset* dataset = article_.GetReportDataset();
    if (GraphicalReports && dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(&article_);
        dataset->SetString("CodiceGruppoMerceologicoStampa", groupCode_);
        dataset->SetString("DescrizioneGruppoMerceologico", groupDescription_);
    }
    return true;
}
