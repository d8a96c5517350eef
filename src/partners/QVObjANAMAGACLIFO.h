#pragma once
#include "db/QVTableRecord.h"

// The articles with their usual supplier (ANAMAGA joined with CLIFO on ANAMAGA.CODICEFORN), read
// only: a range of article codes, optionally of one supplier, one print line per article with its
// description and its supplier's code and name.
class QVObjANAMAGACLIFO : public QVTableRecord {
public:
    static constexpr int ObjectId = 10258;

    // codeLength: the significant characters of an article code; codeKind "N" for numeric codes
    // (stored right-aligned in 30 characters), "A" for text codes. The common connection is not used.
    QVObjANAMAGACLIFO(QVDbase* company, QVDbase* common, int codeLength, const char* codeKind);

    // The articles from one code to another (blank: open) of one supplier (blank: every supplier),
    // ordered by supplier and then by the order column, which must be a column of the article row
    // (blank: CODICE, written back into orderColumn). An order column that is no such column
    // selects nothing and gives false.
    bool SelectBySupplier(const char* from, const char* to, const char* supplier, char* orderColumn);
    // A blank code, or a numeric code that reads as 0.
    bool IsCodeEmpty(const char* code) const;

    bool FormatPrintLine(char* buffer, int printKind) override;
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char*) override { return true; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    char CODICE[31];
    char DESCRIZION[41];
    char CODICEFORN[11];
    char DESARCOMPL[121];
    char DESCRART01[41];
    char DESCRART02[41];
    char CLIFO_CODICE[11];
    char RAGIONESOC[51];

    char theCodeKind[2] = "A";
    int theCodeLength = 30;

private:
    bool IsArticleColumn(const char* name) const;
    bool extended_;
};
