#pragma once
#include "db/QVTableRecord.h"

// The article aggregations (table AGGRART): one row per aggregation code and member article, read
// with the member's description from the article master. In price-list mode a browse of an
// aggregation keeps only the members with a row of a given price list at a given validity date.
class QVObjAGGRART : public QVTableRecord {
public:
    static constexpr int ObjectId = 10158;
    static constexpr int BrowseTitleMessage = 2300;

    QVObjAGGRART(QVDbase* connection, bool priceListMode);

    // Every row of the aggregation; the caller frames it in its own transaction.
    bool DeleteAggregation(const char* code);
    // The rows of any aggregation that hold the article (its key form); false at once in
    // price-list mode.
    bool SelectArticleAggregations(const char* article);

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The key: the code (5 characters), the article (30) and, in price-list mode, the list (5)
    // and the validity date (8).
    bool FindByCode(const char* key) override;
    // The members of the aggregation "from"; in price-list mode "to" holds the list and the date.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int) override;
    void ClearRecord() override;

    char CODICE[6];
    char ARTICOLO[31];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // From the article master.
    char DESCRIZION[41];
    // From the price-list rows (price-list mode only).
    char LISTINO[6];
    char DATAINVALI[9];

private:
    void AddOrder(SqlCondition& condition) const;

    bool priceListMode_;
    // The aggregation code of the last browse line that showed it.
    char shownCode_[6] = "";
};
