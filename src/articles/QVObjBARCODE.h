#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjANAMAGA;

// The bar codes of the articles (table BARCODE; one article, many bar codes). The object owns an
// article record that always holds the article of the current bar-code row, and hands the code
// and description searches to it, so that a bar-code field can be searched like an article field.
class QVObjBARCODE : public QVTableRecord {
public:
    static constexpr int ObjectId = 10022;

    QVObjBARCODE(QVDbase* company, QVDbase* common, int articleCodeLength, const char* articleCodeKind,
                 int barcodeMaskLength);
    ~QVObjBARCODE() override;

    // The row of one bar code, its article loaded; false, the article left as it was, when the bar
    // code is not there.
    bool SelectByBarcode(const char* barcode);
    // Every bar code of the articles from one code to the other.
    bool SelectArticleRange(const char* from, const char* to);
    // Deletes every bar code of an article in one transaction.
    bool DeleteArticle(const char* article);
    bool DeleteBarcode(const char* article, const char* barcode);

    QVObjANAMAGA* GetArticle() const { return article_.get(); }

    const char* GetKeyMask(int key) override;
    bool Fetch() override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The article code in its 30-character stored form followed by the bar code.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char CODICE[31];
    char BARCODE[22];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    void LoadArticle();
    bool SelectRow(const SqlCondition& condition, const char* code, const char* barcode);

    std::unique_ptr<QVObjANAMAGA> article_;
    bool extendedDescriptions_;
    char barcodeMask_[64] = "";
    bool delegated_ = false;
    char printedArticle_[31] = "";
};
