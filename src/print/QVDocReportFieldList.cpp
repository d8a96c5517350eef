#include "QVDocReportFieldList.h"

void QVDocReportFieldList::Clear() {
    fields_.clear();
    cursor_ = 0;
}

const QVDocReportField* QVDocReportFieldList::From(size_t index, int section) {
    for (cursor_ = index; cursor_ < fields_.size(); ++cursor_)
        if (fields_[cursor_].section == section) return &fields_[cursor_];
    return nullptr;
}

const QVDocReportField* QVDocReportFieldList::First(int section) { return From(0, section); }

const QVDocReportField* QVDocReportFieldList::Next(int section) {
    return cursor_ < fields_.size() ? From(cursor_ + 1, section) : nullptr;
}
