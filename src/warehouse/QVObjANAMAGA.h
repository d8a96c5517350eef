#pragma once
#include "ArticleColumns.h"
#include "ArticleSearchList.h"
#include "UnmovedArticlesPrint.h"
#include "db/CodeFormat.h"

// The general record class of the article master (table ANAMAGA): programs all over the system
// read an article with it, turn an article code into its stored, key or display form, show
// articles in the search window (which the customisation plug-in may supply) and select article
// ranges for prints. It creates no index: the article master's own class owns them.
class QVObjANAMAGA : public ArticleColumns {
public:
    static constexpr int ObjectId = 10035;

    // codeKind "N": numeric codes; "A": text codes. The two options belong to the record's users.
    QVObjANAMAGA(QVDbase* connection, QVDbase* second, int codeWidth, const char* codeKind, char optionCharacter,
                 int optionNumber);

    // The code as typed and shown, its key form for conditions (one shared result buffer: copy the
    // first result before asking for a second) and whether it is empty.
    const char* FormatCode(const char* code) { return code_.Normalize(code); }
    const char* FormatCodeKey(const char* code) { return code_.Key(code); }
    bool IsCodeEmpty(const char* code) const { return code_.IsEmpty(code); }
    bool IsNumericCode() const { return code_.IsNumeric(); }
    int GetCodeWidth() const { return code_.Length(); }
    // The shown part of the current row's code.
    const char* ShownCode() const { return code_.Shown(CODICE); }
    // The description in use: DESARCOMPL with extended descriptions, else DESCRIZION.
    const char* DisplayDescription() const { return extendedDescriptions_ ? DESARCOMPL : DESCRIZION; }

    // New VAT code over a range of articles (blank bounds are open) in one transaction.
    bool ChangeVatCode(const char* newCode, const char* oldCode, const char* changeDate, const char* codeFrom,
                       const char* codeTo, const char* groupFrom, const char* groupTo, const char* type);
    bool SetLastPurchasePrice(const char* code, double price, double euroPrice, const char* date);
    void SetSerialOnly(bool on) { SerialOnly = on; }

    // The context of the unmoved-articles print (kinds 0 and 1): the movement record (its year,
    // lower date and exclusion switch), the goods-group records of one, two and three levels and
    // the levels in use.
    void SetPrintContext(QVObjMOVIMAG* movements, QVObject* const (&groups)[3], int levels) {
        unmoved_.SetContext(movements, groups, levels);
    }

    bool Fetch() override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override { return list_.Line(buffer, key); }
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    // Selection settings (ClearRecord resets all but CreatedUpTo and PlainOnlyActive).
    char GroupFrom[10] = "";
    char GroupTo[10] = "";
    char CreatedUpTo[11] = "";  // DD/MM/YYYY
    bool FilterCreatedUpTo = false;
    bool OnlyActive = false;
    bool OnlyInactive = false;
    bool OrderByCodeOnly = true;
    bool SerialOnly = false;
    bool LocatedOnly = false;
    bool PlainExcludeLots = false;
    bool PlainOnlyActive = false;
    bool YearOnly = true;

private:
    bool BulkUpdate(const SqlCondition& statement);

    CodeFormat code_;
    char codeKind_;
    char keyMask_[CodeFormat::MaxWidth + 1] = "";
    char optionCharacter_;
    int optionNumber_;
    bool locationSwitch_;
    bool warehouseSwitch_;
    bool extendedDescriptions_;
    ArticleSearchList list_;
    UnmovedArticlesPrint unmoved_{*this};
};
