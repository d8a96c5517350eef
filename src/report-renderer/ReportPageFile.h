#pragma once
#include "ReportPage.h"

#include <cstdio>
#include <string>
#include <vector>

// Laid-out pages kept in an unnamed temporary file (its name removed as soon as it is open, so
// nothing is left behind even when the program is killed), so that whoever shows a report of any
// length holds the offsets of its pages and reads back the one page it needs.
class ReportPageFile : public ReportPageSink {
public:
    ReportPageFile();
    ~ReportPageFile() override;
    ReportPageFile(const ReportPageFile&) = delete;
    ReportPageFile& operator=(const ReportPageFile&) = delete;

    // False when the file could not be made or a page could not be written.
    bool Ok() const { return file_ && !failed_; }
    // Appends the page.
    void Page(const ReportPage& page) override;
    int Count() const { return static_cast<int>(offsets_.size()) - 1; }
    // The page at index (from 0); false when there is none or it cannot be read.
    bool Read(int index, ReportPage& page) const;

private:
    std::FILE* file_ = nullptr;
    std::vector<long> offsets_{0};  // where each page begins, then the end of the last
    bool failed_ = false;
};
