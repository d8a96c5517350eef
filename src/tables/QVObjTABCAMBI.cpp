#include "QVObjTABCAMBI.h"

#include "admin/QVCurrency.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "vat/QVObjTABVALUT.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int ComputedText = 0;
constexpr int BoundLength = 11;

void CopyText(char* target, size_t size, const char* text) { std::snprintf(target, size, "%s", text ? text : ""); }
}  // namespace

QVObjTABCAMBI::QVObjTABCAMBI(QVDbase* connection)
    : QVTableRecord(connection, ObjectId), currencies_(std::make_unique<QVObjTABVALUT>(connection)) {
    SetTableName("TABCAMBI", true);
    Column(0, "VALUTA", VALUTA);
    Column(0, "DATACAMBIO", DATACAMBIO, "        ");
    Column(0, "CAMBIO", CAMBIO);
    Column(0, "ECAMBIO", ECAMBIO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"VALUTA", "DATACAMBIO", "CAMBIO", "STATO", "UTENTE", "ULT_AGG"});
    Indexes({{"VDTABCAM", "CREATE INDEX VDTABCAM ON TABCAMBI (VALUTA,DATACAMBIO)", &UniqueCodeIndexes}});
    ClearRecord();
}

QVObjTABCAMBI::~QVObjTABCAMBI() = default;

void QVObjTABCAMBI::ClearRecord() {
    ClearColumns();
    description_[0] = '\0';
    rateDate_[0] = '\0';
    directLookup_ = 0;
    if (currencies_) currencies_->ClearRecord();
}

void QVObjTABCAMBI::SetRateDate(const char* date) { CopyText(rateDate_, sizeof rateDate_, date); }

bool QVObjTABCAMBI::FindByCode(const char* code) {
    // The currency key: three characters, a shorter code followed by blanks.
    char key[4] = "   ";
    const char* text = code ? code : "";
    for (int i = 0; i < 3 && text[i] != '\0'; ++i) key[i] = text[i];
    if (EuroPrint && directLookup_ != 1 && QVCurrency::Application().IsKnownCurrency(key) &&
        std::strncmp(QVCurrency::Application().ChangeoverDate(), rateDate_, 8) <= 0)
        return ComputeFixedRate(key);
    bool found = SelectWhere(SqlCondition("VALUTA='%s' AND DATACAMBIO='%s'", key, rateDate_), true) && !IsEOF();
    if (found) FillDescription();
    return found;
}

bool QVObjTABCAMBI::ComputeFixedRate(const char* key) {
    QVCurrency& currency = QVCurrency::Application();
    CopyText(VALUTA, sizeof VALUTA, key);
    CopyText(DATACAMBIO, sizeof DATACAMBIO, rateDate_);
    const bool euroMode = currency.EuroMode();
    currency.SetEuroMode(true);
    ECAMBIO = currency.GetRelativeRate(key, 6);
    currency.SetEuroMode(false);
    CAMBIO = currency.GetRelativeRate(key, 6);
    currency.SetEuroMode(euroMode);
    return true;
}

bool QVObjTABCAMBI::Fetch() {
    if (!QVTableRecord::Fetch()) return false;
    FillDescription();
    return true;
}

void QVObjTABCAMBI::FillDescription() {
    if (std::strcmp(currencies_->CODICE, VALUTA) != 0 || VALUTA[0] == '\0') {
        if (!currencies_->FindByCode(VALUTA) || currencies_->IsEOF()) currencies_->ClearRecord();
    }
    CopyText(description_, sizeof description_, currencies_->DESCRIZION);
}

bool QVObjTABCAMBI::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    QVDbase* connection = GetConnection();
    std::string low = connection->LowValue(1);
    std::string high = connection->HighValue(1);
    std::string lowDate = low, lowCurrency = low, highDate = high, highCurrency = high;
    if (from && std::strlen(from) == BoundLength) {
        lowDate.assign(from, 8);
        lowCurrency.assign(from + 8, 3);
    }
    if (to && std::strlen(to) == BoundLength) {
        highDate.assign(to, 8);
        highCurrency.assign(to + 8, 3);
    }
    SqlCondition condition("VALUTA>='%s' AND VALUTA<='%s' AND DATACAMBIO>='%s' AND DATACAMBIO<='%s'",
                           lowCurrency.c_str(), highCurrency.c_str(), lowDate.c_str(), highDate.c_str());
    if (OrderByOn()) condition.AddText(" ORDER BY VALUTA,DATACAMBIO");
    bool selected = SelectWhere(condition, false);
    if (selected && !IsEOF()) FillDescription();
    return selected;
}

bool QVObjTABCAMBI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    if (!currencies_->FindByCode(VALUTA) || currencies_->IsEOF()) currencies_->ClearRecord();
    CopyText(description_, sizeof description_, currencies_->DESCRIZION);
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->SetFillMode(false, false);
        dataset->SetReportId(710);
        dataset->SetTitle("Cambi Giornalieri");
        dataset->DefineColumns(this);
        dataset->AddColumn("DescrizioneValuta", ComputedText, 20);
    }
    const char* d = DATACAMBIO;
    if (EuroPrint && std::strncmp(DATACAMBIO, QVCurrency::Application().ChangeoverDate(), 8) >= 0)
        std::sprintf(buffer, "  %1.1s       %3.3s     %20.20s   %2.2s/%2.2s/%4.4s   E%12.6f", STATO, VALUTA, description_,
                     d + 6, d + 4, d, ECAMBIO);
    else
        std::sprintf(buffer, "  %1.1s       %3.3s     %20.20s   %2.2s/%2.2s/%4.4s    %12.5f", STATO, VALUTA, description_,
                     d + 6, d + 4, d, CAMBIO);
    if (dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("DescrizioneValuta", description_);
    }
    return true;
}
