#include "SettledRowKeys.h"

#include "db/QVDbase.h"
#include "db/SqlCondition.h"

#include <cstring>

SettledRowKeys::~SettledRowKeys() {
    if (file_) std::fclose(file_);
}

void SettledRowKeys::Clear() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    lost_ = false;
    count_ = 0;
}

void SettledRowKeys::Add(const char* number, const char* row) {
    if (lost_) return;
    if (!file_) file_ = std::tmpfile();
    // A key holds no tab or line end (fixed-width codes); one that does cannot be kept faithfully.
    if (!file_ || !number || !row || std::strpbrk(number, "\t\n") || std::strpbrk(row, "\t\n") ||
        std::fprintf(file_, "%s\t%s\n", number, row) < 0) {
        lost_ = true;
        return;
    }
    ++count_;
}

bool SettledRowKeys::Mark(QVDbase* connection, bool undo) {
    if (lost_ || !connection) return false;
    if (!file_) return true;
    if (std::fflush(file_) != 0) return false;
    std::rewind(file_);
    char line[256];
    while (std::fgets(line, sizeof line, file_)) {
        char* end = std::strchr(line, '\n');
        char* tab = std::strchr(line, '\t');
        if (!end || !tab) return false;
        *end = '\0';
        *tab = '\0';
        SqlCondition statement(undo ? "UPDATE MOVIVA SET STLIQ_SN='N' WHERE NUMERO='%s' AND RIGA='%s'"
                                    : "UPDATE MOVIVA SET STLIQ_SN='S' WHERE NUMERO='%s' AND RIGA='%s'",
                               line, tab + 1);
        if (statement.Overflowed() || !connection->ExecuteDirect(statement.Text())) return false;
    }
    return !std::ferror(file_);
}
