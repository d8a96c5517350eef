#pragma once
#include <memory>
#include <string>

class QVObjMOVIMAG;
class QVObjTAGLIE;

// The print lines of the warehouse journal (kind 1, kind 7 in packages), of the extended journal
// with references and sizes (kind 2, kind 8 in packages) and of the movement list (kind 15) over
// the selected movement rows, with their report datasets.
class MovementJournalPrint {
public:
    explicit MovementJournalPrint(QVObjMOVIMAG& row);
    ~MovementJournalPrint();

    // One line of the kind into buffer; true when the row is complete (or the rows ended).
    bool Line(char* buffer, int kind);
    // Back to the first row of a print.
    void Reset();

private:
    bool Journal(char* buffer, bool packages, bool extended);
    bool Extended(char* buffer, bool packages);
    void References(char* buffer);
    void SizeLines(char* buffer);
    bool MovementList(char* buffer);
    // Passes over the rows that move no stock bucket and those the article filters leave out;
    // false at the end of the rows.
    bool SkipUnprinted();
    std::string ArticleCode() const;

    QVObjMOVIMAG& row_;
    std::string previousGrouping_;
    bool groupingPrinted_ = false;
    int printed_ = 0;
    int line_ = 0;
    double sizes_[20] = {};
    std::unique_ptr<QVObjTAGLIE> grids_;
};
