#pragma once
#include <cstdio>

class QVDbase;

// The keys (registration number and row) of the VAT rows a definitive settlement print counted,
// kept in a private temporary file as the pass meets them so that memory stays flat on a year's
// rows. The marking afterwards sets exactly these rows settled: a row registered into the period by
// another user after the pass is left for the next settlement.
class SettledRowKeys {
public:
    SettledRowKeys() = default;
    ~SettledRowKeys();
    SettledRowKeys(const SettledRowKeys&) = delete;
    SettledRowKeys& operator=(const SettledRowKeys&) = delete;

    // Forgets every key (a new pass).
    void Clear();
    void Add(const char* number, const char* row);
    // False when a key could not be kept: the list is then unusable and nothing may be marked.
    bool Lost() const { return lost_; }
    long Count() const { return count_; }

    // Marks the kept rows settled (or, undo, unsettled) on the connection, one statement a row; stops
    // at the first failure with false. The caller owns the transaction.
    bool Mark(QVDbase* connection, bool undo);

private:
    FILE* file_ = nullptr;
    bool lost_ = false;
    long count_ = 0;
};
