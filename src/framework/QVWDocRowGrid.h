#pragma once
#include "QVColumnList.h"
#include <array>

// A column list whose lines belong to document rows: each line carries its row key and its level
// (0 the row's main line, other values its sub-lines such as lots or notes). The lines of a row are
// contiguous, main line first; rows are inserted and deleted with the later rows renumbered.
// Keys and levels are kept for 4000 lines: an insertion that would need more is refused.
class QVWDocRowGrid : public QVColumnList {
public:
    static constexpr int MaxLines = QVColumnList::MaxStyledRows;
    QVWDocRowGrid(CView* parent, const CRect& rect, const std::vector<std::string>& rows, bool horizontalBar);

    short Clear();
    // Key -1 appends a new main row; a sub-line goes at the parent's line plus the offset (0 counts
    // as 1; -1 makes it the last line of its row).
    bool InsertRow(const std::string& line, int key, short level, int offset, KColor color);
    bool DeleteRowsByKey(int key);
    short SelectRowByKey(int key);
    int GetSelectedKey() const;
    void SetRowColorByKey(int key, KColor color);
    KColor GetRowColorByKey(int key) const;
    int GetKey(int line) const { return line >= 0 && line < MaxLines ? keys_[static_cast<size_t>(line)] : -1; }
    short GetLevel(int line) const { return line >= 0 && line < MaxLines ? levels_[static_cast<size_t>(line)] : 0; }

private:
    int FirstLine(int key) const;
    void OpenAt(int position, int key, short level, bool renumber);

    std::array<int, MaxLines> keys_;
    std::array<short, MaxLines> levels_;
};
