#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjTABVALUT;

// The daily exchange rates (table TABCAMBI, common database): one row per currency and date with
// the rate against the national currency (CAMBIO) and against the euro (ECAMBIO). A caller sets
// the date once (SetRateDate) and looks currencies up with FindByCode. While euro prints are on, a
// currency with a fixed euro conversion is not read from the table from the changeover date on:
// its row is computed from the application's currency table, unless direct look-ups are asked for
// (the rate window keeps stored rates only). Not offered by the search window.
class QVObjTABCAMBI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10038;

    explicit QVObjTABCAMBI(QVDbase* connection);
    ~QVObjTABCAMBI() override;

    void SetRateDate(const char* date);
    const char* RateDate() const { return rateDate_; }
    // 1: FindByCode always reads the table.
    void SetDirectLookup(long flag) { directLookup_ = flag; }
    long DirectLookup() const { return directLookup_; }
    // The description of the fetched row's currency (empty when it is not in TABVALUT).
    const char* CurrencyDescription() const { return description_; }
    QVObjTABVALUT* Currencies() const { return currencies_.get(); }

    bool FindByCode(const char* code) override;
    bool Fetch() override;
    // Keys 0 and 1: an 11-character bound is a date (8) followed by a currency (3); any other
    // length leaves both of its parts open.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    // Kinds 0 and 1: the national rate with five decimals, or from the changeover on (euro prints)
    // the euro rate marked E with six.
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char VALUTA[4];
    char DATACAMBIO[9];
    double CAMBIO;
    double ECAMBIO;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    // A row computed from the currency table for a fixed conversion in force at the rate date.
    bool ComputeFixedRate(const char* key);
    void FillDescription();

    char description_[21] = {};
    char rateDate_[9] = {};
    long directLookup_ = 0;
    std::unique_ptr<QVObjTABVALUT> currencies_;
};
