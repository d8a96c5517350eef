#pragma once
#include "QVDocReportField.h"

#include <cstddef>
#include <vector>

// The fields of a document layout in layout order, walked one section at a time.
class QVDocReportFieldList {
public:
    void Add(QVDocReportField field) { fields_.push_back(std::move(field)); }
    void Clear();
    size_t Count() const { return fields_.size(); }
    // The first, then the next field of the section; null after the last.
    const QVDocReportField* First(int section);
    const QVDocReportField* Next(int section);

private:
    const QVDocReportField* From(size_t index, int section);

    std::vector<QVDocReportField> fields_;
    size_t cursor_ = 0;
};
