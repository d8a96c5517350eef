#pragma once
#include "db/QVTableRecord.h"

// The running balance of every ledger sub-account in one financial year (table TASALSOT): debit
// and credit of the year and of the opening entries, in the national currency and in euro, with the
// date and number of the last movement. Postings select the row of an account (FindByCode creates
// it when missing) and then add their amounts with one relative UPDATE, so that several users
// posting at once add up without reading the balance first. The pair year and account is unique:
// when two users create the same row at once, the second creation is tolerated and finds the
// first one.
//
// An object is bound to one financial year, given at construction: every selection and update
// uses it. It is no browse source.
class QVObjTASALSOT : public QVTableRecord {
public:
    static constexpr int ObjectId = 10109;

    QVObjTASALSOT(QVDbase* connection, const char* year);

    // The row of the object's year and the account; a missing row is created with every amount 0
    // (in the caller's transaction when one is open, else in one of its own) and read back. False
    // for a blank account or year, or when the row can be neither found nor created.
    bool FindByCode(const char* account) override;
    // Kind 0: every balance of the year given; 1: the same narrowed by the account filters that
    // are filled; 2: the balances of the account given, in every year. Other kinds select nothing.
    bool BrowseRange(const char* value, const char* unused, int kind) override;
    // Adds the eight amounts held in the record to the stored row of the year and CODSOTT (negative
    // amounts subtract), with the last movement's date and number when given. Creates no row.
    bool AddToBalances();

    // The year, the account, the four national amounts and the last movement, one per line.
    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;

    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    void ClearRecord() override;

    const char* GetYear() const { return year_; }

    char ESERCIZIO[5];
    char CODSOTT[11];
    double DARE;
    double AVERE;
    double DAREINIT;
    double AVEREINIT;
    double EDARE;
    double EAVERE;
    double EDAREINIT;
    double EAVEREINIT;
    char DATULTMOV[9];
    char NUMULTMOV[8];

    // The account filters of selection kind 1.
    char accountFilter1[11] = "";
    char accountFilter2[11] = "";

private:
    bool SelectAccount(const char* account);
    bool CreateRow(const char* account);

    char year_[5] = "";
};
