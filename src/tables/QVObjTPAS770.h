#pragma once
#include "CodeTableRecord.h"

// The withholding payee types (table TPAS770, company database): per levy the taxable share and
// the rate in percent, the posting accounts, the declaration's frame and the tax payment code.
class QVObjTPAS770 : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10103;

    explicit QVObjTPAS770(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char CODICE[2];
    char DESCRIZION[21];
    double IMP_IRPEF, IMP_ENASAD, IMP_ENASAS, IMP_CAP, IMP_INPSD, IMP_INPSS;
    double PERC_IRPEF, PERC_ENASD, PERC_ENASS, PERC_CAP, PERC_INPSD, PERC_INPSS;
    char SOTTIRPEF[11], SOTTENASD[11], SOTTENASS[11], SOTTCAP[11], SOTTINPSD[11], SOTTINPSS[11];
    char ST_770[2];
    char CODQUADRO[3];
    char CODTRIB[5];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    int printLine_ = 0;
};
