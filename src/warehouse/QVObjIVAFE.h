#pragma once
#include "db/QVTableRecord.h"

// The detailed VAT nature codings of the electronic invoice (table IVAFE, common database): a
// seven-character coding, the legal case it stands for, its nature and its extended nature. The
// table is created with the standard codings. A nature filter keeps the browses by description
// and by code, and the look-up by code, to the codings of one nature.
class QVObjIVAFE : public QVTableRecord {
public:
    static constexpr int ObjectId = 10413;
    static constexpr int StandardCodings = 101;

    explicit QVObjIVAFE(QVDbase* connection);

    // The table and its standard codings, all in one transaction (nothing is kept when a row is
    // refused).
    bool CreateTable(int tableIndex) override;
    // A nature of two characters filters on NATURA, a longer one on NATURAEX; empty: no filter.
    void SetNatureFilter(const char* nature);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    const char* GetBrowseTitle() override { return "Codifiche iva parlanti"; }
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char CODICE[8];
    char DESCRIZION[51];
    char NATURA[3];
    char NATURAEX[5];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    void AddFilter(SqlCondition& condition) const;

    char filter_[5] = "";
    const char* filterColumn_ = "NATURA";
};
