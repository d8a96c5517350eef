#pragma once
#include "QVObjGIAC.h"

// The order and commitment totals read with the article master: description, size grid, unit,
// safety stock and reorder data, selected by warehouse and by a range of articles or of goods
// groups, with an optional filter on the article's status and type.
class QVObjGIACANAMAGA : public QVObjGIAC {
public:
    QVObjGIACANAMAGA(QVDbase* connection, const char* date, const char* user);

    // The filter of the next SelectRange (ClearRecord resets it).
    void SetArticleFilter(bool activeOnly, bool inactiveOnly, const char* articleType);
    // Mode 0: from = first article (30) + warehouse (3), to = last article. Modes 1 and 2: goods
    // groups; in mode 2 from = the group followed by the warehouse in its last three characters.
    bool SelectRange(const char* from, const char* to, int mode);
    void ClearRecord() override;

    char CODICE[31];
    char DESCRIZION[41];
    char CODTAGLIA[3];
    char UNITAMIVEN[4];
    double SCORTASICU, PUNTORIORD, QUANTRIORD, GIORNRIORD;

private:
    bool activeOnly_ = false;
    bool inactiveOnly_ = false;
    char articleType_[3] = "";
};
