#pragma once

class QVObject;
class QVObjANAMAGA;
class QVObjMOVIMAG;

// The print lines of the articles without movements in a period (kind 0: group at the end of the
// line, kind 1: group columns first): articles that moved are passed over, each unmoved article
// is one line and one dataset row. A movement count that cannot be taken ends the print.
class UnmovedArticlesPrint {
public:
    explicit UnmovedArticlesPrint(QVObjANAMAGA& article) : article_(article) {}

    // The movement record (its year, lower date FromDate and exclusion switch), the goods-group
    // records of one, two and three levels and the levels in use (0 to 2).
    void SetContext(QVObjMOVIMAG* movements, QVObject* const (&groups)[3], int levels);
    bool Line(char* buffer, int kind);
    void ClearGroup();
    // The last count failed: the print ends.
    bool Failed() const { return failed_; }

private:
    // Moves to the first article of the selection from the current one without movements; false
    // at the end of the selection or when a count failed.
    bool FirstUnmoved(int kind);
    void LookupGroup();
    void Report(int kind);

    QVObjANAMAGA& article_;
    QVObjMOVIMAG* movements_ = nullptr;
    QVObject* groups_[3] = {};
    int levels_ = 0;
    bool failed_ = false;
    char lastGroup_[10] = "";
    char groupCode_[12] = "";
    char groupDescription_[41] = "";
};
