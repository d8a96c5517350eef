#pragma once
#include "PriceRowColumns.h"

#include <memory>
#include <string>

class QVObjANAMAGA;

// The rows of the price lists (table TABRILIS): one row per price list, article and first day of
// validity, with its unit price, the figures the price was derived from and up to six quantity
// bands with their prices and commissions. Keys 0 and 1 search articles through an owned article
// record, key 2 the rows of one price list by article; the ranges 3 to 5 export a list to a file
// and select the rows of a list with single prices or with band prices.
class QVObjTABRILIS : public PriceRowColumns {
public:
    static constexpr int ObjectId = 10024;
    static constexpr int BrowseTitleMessage = 11500;

    // The company's switch that keeps the article selections to active rows (option 10170), read
    // by each record when it is built.
    static bool ActiveRowsOnly;

    // codeKind 'A': text article codes; anything else numeric; codeWidth: the article code width.
    QVObjTABRILIS(QVDbase* company, QVDbase* common, const char* codeKind, int codeWidth);
    ~QVObjTABRILIS() override;

    // Every row of an article over all lists, by list and newest validity first.
    bool SelectArticleRows(const char* article);
    // The rows of an article in a list, newest validity first.
    bool SelectArticlePrices(const char* article, const char* list);
    // The rows of an article in a list in force at a date, the one in force first.
    bool SelectArticlePricesAtDate(const char* article, const char* list, const char* date);
    // The rows of a list and article whose validity begins strictly before a date, newest first.
    bool SelectEarlierPrices(const char* list, const char* article, const char* date);
    // Every row of a price list, in the caller's transaction when one is open (else in one of its
    // own); false when the statement or the commit failed.
    bool DeletePriceList(const char* list);

    // The list of the search keys and of FindByCode ("%5s"), and their validity date (8 characters).
    void SetPriceListFilter(const char* list);
    void SetDateFilter(const char* date);
    // The file written by the last export (range key 3).
    const std::string& ExportFile() const { return exportFile_; }

    bool Fetch() override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* article) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int) override;
    void ClearRecord() override;

    // The article of the last lookup.
    char ArticleCode[31] = "";
    char ArticleDescription[41] = "";
    char ArticleStatus[2] = "";
    double ArticleRounding = 0;

private:
    void LookUpArticle();
    std::string ArticleKey(const char* article) const;
    bool SelectByArticle(const char* article, const char* restOfCondition, const char* list, const char* date);
    bool Export();

    bool textCodes_;
    int codeWidth_;
    char keyMask_[31] = "";
    bool activeOnly_;
    std::unique_ptr<QVObjANAMAGA> articles_;
    char listFilter_[6] = "";
    char dateFilter_[9] = "";
    bool articleSearch_ = false;
    std::string exportFile_;
};
