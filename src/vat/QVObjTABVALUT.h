#pragma once
#include "db/QVTableRecord.h"

// The currencies (table TABVALUT, common database): a three-character code, its description, the
// ISO code and the numeric code. Windows that pick or show a currency look codes up through it and
// offer its two browse keys; the currencies window prints its list with it.
class QVObjTABVALUT : public QVTableRecord {
public:
    static constexpr int ObjectId = 10018;

    explicit QVObjTABVALUT(QVDbase* connection);

    // Kinds 0 and 1: status, code and description; other kinds leave the line as it is.
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char CODICE[4];
    char DESCRIZION[21];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CODICEISO[4];
    double CODNUM;

private:
    bool SelectOrdered(SqlCondition& condition, int key);
};
