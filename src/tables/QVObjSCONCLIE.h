#pragma once
#include "CodeTableRecord.h"

// The customer discount classes (table SCONCLIE, company database). Its browses always order by
// the key column, whatever the connection's switch says.
class QVObjSCONCLIE : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10010;

    explicit QVObjSCONCLIE(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[4];
    char DESCRIZION[31];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
