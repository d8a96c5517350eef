#pragma once
#include "db/QVTableRecord.h"

class QVObjPIACON;

// What the three record classes of table GRUPMERC share: the twelve columns, the owned chart of
// accounts, the account options, the company's euro flag, the composed code COMPLETO written by
// Insert and Update, and the list print line. Groups, families and sub-families differ only in
// their selections, lines, record text and indexes, which each level class declares.
class GoodsGroupLevel : public QVTableRecord {
public:
    // The condition texts of a family or sub-family level's browses, around the value conditions
    // that the level's browses write themselves.
    struct Selections {
        const char* codeFrom;          // before COMPLETO>= the typed code
        const char* codeOrder;         // after it, when the order switch is on
        const char* descriptionFrom;   // before DESCRIZION>= the typed description
        const char* codeRange;         // after the COMPLETO bounds
        const char* descriptionRange;  // after the DESCRIZION bounds
    };

    ~GoodsGroupLevel() override;

    // COMPLETO from the code parts, then QVObject::Append / QVObject::Update.
    bool Insert();
    bool Update();
    using QVObject::Update;

    // Print kinds 0 and 1: "  S    GGG.FFF[.SSS] description amount" and the two accounts.
    bool FormatPrintLine(char* buffer, int printKind) override;
    // Keys 0 and 1: the shown code and the description, then the shown code alone.
    bool FormatBrowseLine(char* buffer, int key) override;

    QVObjPIACON* GetAccounts() const { return accounts_; }

    char CODGRU[4];
    char CODFAM[4];
    char CODSFAM[4];
    char COMPLETO[10];
    char DESCRIZION[41];
    double ARROTONDAM;
    char CONTROACQ[11];
    char CONTROVEN[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    double EARROTONDA;

protected:
    // The level: its object id, how many code parts it has (1 group, 2 family, 3 sub-family),
    // the value of its cleared code parts and its report layout and title.
    struct Level {
        int objectId;
        int parts;
        const char* clearedPart;
        int reportId;
        const char* reportTitle;
    };
    GoodsGroupLevel(QVDbase* connection, const Level& level, bool numericAccounts, int accountLength,
                    const char* accountKind);

    // The shown code of the level ("%s.%s" of the parts; an empty part as three blanks).
    void ShownCode(char* out, size_t size) const;
    // A range bound of the composed code: kept ("%<width>.<width>s" followed by blanks up to 9) when it has
    // exactly width characters, else the lowest or highest collating value of that width.
    const char* RangeBound(const char* bound, int width, bool upper, char* out, size_t size);
    // The browses of a level with family: key 1 from the code typed in the mask ("GGG.FFF[.SSS]",
    // read without its points and padded with blanks to the level's width), key 0 from a description;
    // the range by composed code (key 1) or description (key 0). False for any other key.
    bool BrowseLevelFrom(const char* value, int key, const Selections& selections);
    bool BrowseLevelRange(const char* from, const char* to, int key, const Selections& selections);
    // The three-character parts of a composed code; a part beyond the code's end is empty.
    static void CodeParts(const char* code, char (&parts)[3][4]);

private:
    void AppendAccount(char* line, const char* account) const;

    Level level_;
    QVObjPIACON* accounts_ = nullptr;
    int accountLength_;
    bool euroCompany_;
};
