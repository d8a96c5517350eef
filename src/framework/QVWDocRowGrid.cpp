#include "QVWDocRowGrid.h"
#include <algorithm>

QVWDocRowGrid::QVWDocRowGrid(CView* parent, const CRect& rect, const std::vector<std::string>& rows, bool horizontalBar)
    : QVColumnList(parent, rect, rows, horizontalBar) {
    keys_.fill(-1);
    levels_.fill(0);
}

short QVWDocRowGrid::Clear() {
    keys_.fill(-1);
    levels_.fill(0);
    return QVColumnList::Clear();
}

int QVWDocRowGrid::FirstLine(int key) const {
    const int count = std::min(GetCount(), MaxLines);
    for (int i = 0; i < count; ++i) {
        if (keys_[static_cast<size_t>(i)] == key) {
            return i;
        }
    }
    return -1;
}

void QVWDocRowGrid::OpenAt(int position, int key, short level, bool renumber) {
    const int count = GetCount();
    for (int i = count; i > position; --i) {
        keys_[static_cast<size_t>(i)] = keys_[static_cast<size_t>(i - 1)] + (renumber ? 1 : 0);
        levels_[static_cast<size_t>(i)] = levels_[static_cast<size_t>(i - 1)];
    }
    keys_[static_cast<size_t>(position)] = key;
    levels_[static_cast<size_t>(position)] = level;
}

bool QVWDocRowGrid::InsertRow(const std::string& line, int key, short level, int offset, KColor color) {
    const bool sub = level != 0;
    if (sub && offset == 0) {
        offset = 1;
    }
    const int count = GetCount();
    // The key and level tables hold 4000 lines: nothing is written past them.
    if (count >= MaxLines || key + (sub ? 1 : 0) > MaxLines) {
        return false;
    }
    int position = count;
    bool renumber = false;
    if (key == -1) {
        if (sub) {
            return false;
        }
        key = count;
    } else {
        const int parent = FirstLine(key);
        const int point = FirstLine(sub ? key + 1 : key);
        if (sub && parent < 0) {
            return false;
        }
        if (!sub) {
            position = point >= 0 ? point : count;
            renumber = point >= 0;
        } else {
            const int rowEnd = point >= 0 ? point : count;
            // The keys and levels stay parallel to the lines: the entry goes where the line goes.
            position = offset == -1 ? rowEnd : std::min(parent + offset, rowEnd);
        }
    }
    OpenAt(position, key, level, renumber);
    InsertItem(line, position);
    SetRowColor(position, color);
    return true;
}

bool QVWDocRowGrid::DeleteRowsByKey(int key) {
    const int first = FirstLine(key);
    if (first < 0) {
        return false;
    }
    int removed = 0;
    while (first < GetCount() && keys_[static_cast<size_t>(first)] == key) {
        DeleteItem(first);
        std::copy(keys_.begin() + first + 1, keys_.end(), keys_.begin() + first);
        std::copy(levels_.begin() + first + 1, levels_.end(), levels_.begin() + first);
        keys_.back() = -1;
        levels_.back() = 0;
        ++removed;
    }
    for (int i = first; i < GetCount(); ++i) {
        if (keys_[static_cast<size_t>(i)] > key) {
            --keys_[static_cast<size_t>(i)];
        }
    }
    return removed > 0;
}

short QVWDocRowGrid::SelectRowByKey(int key) {
    const int line = FirstLine(key);
    return line < 0 ? 0 : SetSelection(line);
}

int QVWDocRowGrid::GetSelectedKey() const {
    const int selection = GetSelection();
    return selection >= 0 && selection < MaxLines ? keys_[static_cast<size_t>(selection)] : -1;
}

void QVWDocRowGrid::SetRowColorByKey(int key, KColor color) {
    const int line = FirstLine(key);
    if (line >= 0) {
        SetSelection(line);
        SetRowColor(line, color);
    }
}

KColor QVWDocRowGrid::GetRowColorByKey(int key) const {
    const int line = FirstLine(key);
    return line < 0 ? CPainter::Black : GetRowColor(line);
}
