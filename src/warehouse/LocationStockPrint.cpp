#include "LocationStockPrint.h"

#include "QVObjGIAUBICA.h"
#include "admin/QVCurrency.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "tables/QVObjTAGLIE.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr size_t LineLimit = 131;
constexpr size_t CacheSize = 20;
const char* const CaptionColumns[5] = {"DescrizionePrimaDimensione", "DescrizioneSecondaDimensione", "DescrizioneTerzaDimensione",
                                       "DescrizioneQuartaDimensione", "DescrizioneQuintaDimensione"};
}  // namespace

LocationStockPrint::LocationStockPrint(QVObjGIAUBICA& stock) : s_(stock) {}

LocationStockPrint::~LocationStockPrint() = default;

void LocationStockPrint::Reset() {
    state_ = 0;
    previousWarehouse_.clear();
    previousLocation_.clear();
    firstRow_ = true;
    for (bool& group : sizeGroups_) group = false;
    cache_.clear();
}

bool LocationStockPrint::Line(char* buffer, int kind) {
    if (kind != 0) return true;
    std::string line;
    bool last = Produce(line);
    if (line.size() > LineLimit) line.resize(LineLimit);
    std::snprintf(buffer, LineLimit + 1, "%s", line.c_str());
    return last;
}

bool LocationStockPrint::Produce(std::string& line) {
    bool byWarehouse = s_.ByWarehouse();
    char text[256];
    switch (state_) {
    case 0: {
        Declare();
        bool newWarehouse = byWarehouse && (firstRow_ || previousWarehouse_ != s_.VAVEVOZED);
        bool newLocation = firstRow_ || previousLocation_ != s_.UBICAZIONE;
        firstRow_ = false;
        if (newWarehouse) state_ = 1;
        else if (newLocation) state_ = 2;
        else return ArticleLine(line);
        return false;
    }
    case 1:
        previousWarehouse_ = s_.VAVEVOZED;
        std::snprintf(text, sizeof text, "%3.3s %40.40s", s_.VAVEVOZED, s_.DESCRMAGAZ);
        line = text;
        state_ = 2;
        return false;
    case 2:
        previousLocation_ = s_.UBICAZIONE;
        std::snprintf(text, sizeof text, "%s%10.10s %40.40s", byWarehouse ? "  " : "", s_.UBICAZIONE, s_.DESCRUBICA);
        line = text;
        if (s_.DimensionCount > 0 && s_.PrintDimensions) {
            std::snprintf(text, sizeof text, ": %25.25s: %4.4s ", s_.DimensionCaption[0], s_.PIANO);
            line += text;
            state_ = 3;
        } else {
            state_ = 7;
        }
        return false;
    case 3:
    case 4:
    case 5:
    case 6: return DimensionLine(line, state_ - 2);
    case 7: return ArticleLine(line);
    default: return SizeLine(line);
    }
}

// Dimension n (1 to 4 after the first) under the location heading, or the article line when the
// location has no more dimensions to print.
bool LocationStockPrint::DimensionLine(std::string& line, int dimension) {
    if (s_.DimensionCount <= dimension) return ArticleLine(line);
    const char* values[5] = {s_.PIANO, s_.CORRIDOIO, s_.FILA, s_.SCAFFALE, s_.PIANOSCAFF};
    char text[128];
    std::snprintf(text, sizeof text, "%25.25s: %4.4s ", s_.DimensionCaption[dimension], values[dimension]);
    line = std::string(s_.ByWarehouse() ? 14 : 12, ' ') + std::string(41, ' ') + text;
    ++state_;
    return false;
}

bool LocationStockPrint::ArticleLine(std::string& line) {
    QVReportDataset* dataset = GraphicalReports ? s_.GetReportDataset() : nullptr;
    if (dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(&s_);
        dataset->SetDouble("GiacenzaUbicazioneStampa", QVCurrency::Round(s_.GIACENZA, s_.QuantityDecimals));
        dataset->SetDouble("NumeroDimensioni", s_.DimensionCount);
        for (int i = 0; i < 5; ++i) dataset->SetString(CaptionColumns[i], s_.DimensionCaption[i]);
    }
    char amount[64];
    FormatAmount(s_.GIACENZA, 15, s_.QuantityDecimals, amount);
    char text[256];
    std::snprintf(text, sizeof text, "%s%30.30s  %40.40s  %3.3s %15.15s", s_.ByWarehouse() ? "    " : "  ", s_.ARTICOLO,
                  s_.DESCRIZION, s_.UNITAMIVEN, amount);
    line = text;
    if (s_.PrintSizes && !IsBlank(s_.CODTAGLIA)) {
        state_ = 8;
        return false;
    }
    state_ = 0;
    return true;
}

// The size lines (states 8 to 11: sizes 1-6, 7-12, 13-18, 19-20); a group without a label or
// beyond the sizes in use is passed over in the same call.
bool LocationStockPrint::SizeLine(std::string& line) {
    if (state_ == 8) {
        LookupSizeLabels(s_.CODTAGLIA);
        const int first[4] = {0, 6, 12, 18}, minimum[4] = {1, 6, 12, 18};
        for (int g = 0; g < 4; ++g) {
            sizeGroups_[g] = false;
            for (int k = first[g]; k < first[g] + 6 && k < 20; ++k)
                if (s_.SizeCount >= minimum[g] && !IsBlank(labels_[k])) sizeGroups_[g] = true;
        }
    }
    int group = state_ - 8;
    while (group < 4 && !sizeGroups_[group]) ++group;
    if (group >= 4) {
        state_ = 0;
        return true;
    }
    if (group == 0 && GraphicalReports && s_.GetReportDataset()) {
        QVReportDataset* dataset = s_.GetReportDataset();
        dataset->NewDetailRow(0);
        dataset->WriteDetailRecord(grid_.get());
        dataset->WriteDetailRecord(&s_);
    }
    line.assign(s_.ByWarehouse() ? 5 : 3, ' ');
    char amount[64], text[64];
    for (int k = group * 6; k < group * 6 + 6 && k < 20 && k < s_.SizeCount; ++k) {
        FormatAmount(s_.SizeStock(k + 1), 12, s_.QuantityDecimals, amount);
        std::snprintf(text, sizeof text, "%4.4s: %12.12s   ", labels_[k], amount);
        line += text;
    }
    int next = group + 1;
    while (next < 4 && !sizeGroups_[next]) ++next;
    if (next >= 4) {
        state_ = 0;
        return true;
    }
    state_ = 8 + next;
    return false;
}

void LocationStockPrint::LookupSizeLabels(const char* code) {
    std::memset(labels_, 0, sizeof labels_);
    for (const CachedGrid& cached : cache_)
        if (cached.code == code) {
            std::memcpy(labels_, cached.labels, sizeof labels_);
            return;
        }
    if (!grid_) grid_ = std::make_unique<QVObjTAGLIE>(s_.GetConnection());
    if (!grid_->FindByCode(code)) {
        grid_->ClearRecord();
        return;
    }
    for (int k = 0; k < 20; ++k) std::snprintf(labels_[k], sizeof labels_[k], "%.4s", grid_->TAGLIA[k]);
    if (cache_.size() < CacheSize) {
        CachedGrid cached{code, {}};
        std::memcpy(cached.labels, labels_, sizeof labels_);
        cache_.push_back(cached);
    }
}

void LocationStockPrint::Declare() {
    QVReportDataset* dataset = GraphicalReports ? s_.GetReportDataset() : nullptr;
    if (!dataset) return;
    bool byWarehouse = s_.ByWarehouse();
    dataset->SetFillMode(false, 3);
    dataset->SetReportId(byWarehouse ? (s_.PrintDimensions ? 960 : 961) : (s_.PrintDimensions ? 962 : 963));
    dataset->SetTitle("Giacenze nelle Ubicazioni di Vavevozed");
    dataset->DefineColumns(&s_);
    for (const char* column : CaptionColumns) dataset->AddColumn(column, 0, 25);
    dataset->AddColumn("GiacenzaUbicazioneStampa", 1, s_.QuantityDecimals);
    dataset->AddColumn("NumeroDimensioni", 1, 0);
    if (!grid_) grid_ = std::make_unique<QVObjTAGLIE>(s_.GetConnection());
    dataset->DefineDetailColumns(grid_.get());
    dataset->DefineDetailColumns(&s_);
}
