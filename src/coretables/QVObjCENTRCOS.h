#pragma once
#include "tables/CodeTableRecord.h"

#include <memory>

class QVObjCLIFO;
class QVObjTACLCCOS;

// The cost centres (table CENTRCOS, company database): code and description, a classification code
// for each of the company's classification levels (up to six), an optional customer or supplier and
// the apportionment flags. The list print shows the holder's name and the classifications, two to a
// line, also as detail rows of the report.
class QVObjCENTRCOS : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10099;
    static constexpr int MaxLevels = 6;

    // levels: the company's classification levels (kept within 0 to 6); captions: their names, each
    // cut to 20 characters (null for none).
    QVObjCENTRCOS(QVDbase* connection, bool numericCodes, int codeWidth, int levels,
                  const char* const (&captions)[MaxLevels]);
    ~QVObjCENTRCOS() override;

    // Key 0 from an empty or blank value lists the centres without a description too.
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The main line, the classification lines two levels to a line, an empty line (true).
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    const char* GetLevelCaption(int level) const;
    int GetLevelCount() const { return levels_; }
    // True when no accounting movement carries the centre; false when one does or when the
    // movements cannot be read (the layer has shown the error).
    bool IsFreeOfMovements(const char* code);

    char CODICE[7];
    char DESCRIZION[41];
    char CLASSIFIC1[4];
    char CLASSIFIC2[4];
    char CLASSIFIC3[4];
    char CLASSIFIC4[4];
    char CLASSIFIC5[4];
    char CLASSIFIC6[4];
    char C_F[2];
    char CLI_FOR[11];
    char RIPARTIB[2];
    char LIV_RIP[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char EXPORTED[2];

private:
    void SetUpReport();
    // The classification line of level (1 to 6), also as a detail row of the report.
    int FormatClassificationLine(char* buffer, int level);
    const char* Classification(int level) const;

    int levels_ = 0;
    char captions_[MaxLevels][21] = {};
    std::unique_ptr<QVObjCLIFO> holders_;
    // The cost-centre classifications of each level (type '0' for level 1 to '5' for level 6).
    std::unique_ptr<QVObjTACLCCOS> classifications_[MaxLevels];
    int printLine_ = 0;
};
