#pragma once
#include "CodeTableRecord.h"

#include <memory>

class QVObjTABVALUT;

// The foreign states (table STATIEST, common database), keyed by a numeric code stored
// right-aligned in three characters, with their currency (a TABVALUT code), nationality, Intrastat
// code, membership of the European Union and ISO codes. Owns the currency record of its connection.
class QVObjSTATIEST : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10087;

    explicit QVObjSTATIEST(QVDbase* connection);
    ~QVObjSTATIEST() override;

    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;
    QVObjTABVALUT* Currencies() const { return currencies_.get(); }

    char CODICE[4];
    char DENOMINAZI[51];
    char VALUTA[4];
    char NAZIONALIT[11];
    char STATOINTRA[3];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char STATOCEE[2];
    char CODISO[4];
    char CODISON[4];

private:
    std::unique_ptr<QVObjTABVALUT> currencies_;
};
