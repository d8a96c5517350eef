#pragma once
#include "db/QVTableRecord.h"

// The bank branches (table ABICAB, common database), keyed by the bank's ABI code and the branch's
// CAB code; CODICE holds both as shown, "ABI.CAB".
class QVObjABICAB : public QVTableRecord {
public:
    static constexpr int ObjectId = 10064;
    static constexpr const char* EmptyCode = "     .     ";

    explicit QVObjABICAB(QVDbase* connection);

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // The key is the ABI followed by the CAB, without the point.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    // The stream of a row carries nothing for this table.
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    char ABI[6];
    char CAB[6];
    char CODICE[12];
    char DESCRIZION[51];
    char DESCRBANCA[25];
    char DESCRSPORT[25];
    char INDIRIZZO[36];
    char NUMEROCIV[11];
    char LOCALITA[21];
    char PROVINCIA[3];
    char COMUNE[5];
    char DESCOMUNE[41];
    char CAP[6];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
