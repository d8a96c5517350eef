#pragma once
#include "CodeTableRecord.h"

// The Intra-EU service codes (table SERVIZI, common database); the code keeps its dots
// ("XX.XX.XX").
class QVObjSERVIZI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10363;

    explicit QVObjSERVIZI(QVDbase* connection);

    const char* GetBrowseTitle() override { return "Servizi INTRA"; }
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[9];
    char DESCRIZION[61];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
