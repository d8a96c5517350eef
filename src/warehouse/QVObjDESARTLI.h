#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjANAMAGA;

// The descriptions of the articles in the customers' languages (table DESARTLI, company database):
// one row per language and article with the translated description, two additional lines and the
// extended description. The record keeps the article record on the article of the current row and
// carries the article's own description (and, with extended descriptions, its additional lines
// and its extended description, each in a member of its own) beside the translation. Keys 0 and 1
// search the articles themselves, key 2 the translations of one language (BrowseLanguage); with
// extended descriptions a translation takes up to three lines of the search list. No list print.
class QVObjDESARTLI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10023;
    static constexpr int LineWidth = 40;

    QVObjDESARTLI(QVDbase* company, QVDbase* common, int codeWidth, bool numericCodes);
    ~QVObjDESARTLI() override;

    bool BrowseFrom(const char* value, int key) override;
    bool Fetch() override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The first character is the language, the rest the article code.
    bool FindByCode(const char* languageAndCode) override;
    // Keys 0 and 1: language and description (or extended description) from and to.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char*, int) override { return true; }
    // Empties the row, the browse language, the article's description and lines (the article record
    // and a running delegated browse stay).
    void ClearRecord() override;

    QVObjANAMAGA& Article() const { return *article_; }
    bool ExtendedMode() const { return extended_; }

    char LINGUA[2];
    char ARTICOLO[31];
    char DESCRIZION[41];
    char DESCRART01[41];
    char DESCRART02[41];
    char DESARCOMPL[121];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

    // The language that key 2 lists (one character).
    char BrowseLanguage[2] = "";
    // The article's description of the current row (empty when the article is missing).
    char ArticleDescription[41] = "";
    // With extended descriptions: the article's description and additional lines, and its extended
    // description (the row's own DESARCOMPL is never overwritten).
    char ArticleLines[3][41] = {};
    char ArticleExtendedDescription[121] = "";
    // The row's lines (0 to 2) and the article's (3 to 5).
    const char* DescriptionLines[6];
    // The description to show: DESARCOMPL with extended descriptions, else DESCRIZION.
    const char* DisplayDescription;

private:
    // The article record on the row's article and its description (and lines) copied.
    void SynchroniseArticle();
    // Ends a line of an extended record: true after its last line.
    bool EndExtendedLine();

    std::unique_ptr<QVObjANAMAGA> article_;
    int codeWidth_;
    bool numericCodes_;
    bool extended_;
    char codeMask_[31] = "";
    bool delegating_ = false;
    int line_ = 0;
};
