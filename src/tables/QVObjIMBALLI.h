#pragma once
#include "CodeTableRecord.h"

// The packages (table IMBALLI, company database): three dimensions in centimetres and the tare
// in kilograms.
class QVObjIMBALLI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10003;

    explicit QVObjIMBALLI(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODIMBAL[6];
    char DESIMBAL[21];
    double DIMXCM;
    double DIMYCM;
    double DIMZCM;
    double TARAKG;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
