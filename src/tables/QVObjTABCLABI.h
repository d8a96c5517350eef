#pragma once
#include "CodeTableRecord.h"

// The balance-sheet classification items (table TABCLABI, common database) to which accounts are
// assigned, with the item of the opposite section.
class QVObjTABCLABI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10093;

    explicit QVObjTABCLABI(QVDbase* connection);

    // "%s %50.50s": the code and the first fifty characters of the description.
    bool FormatBrowseLine(char* buffer, int key) override;
    // The list "Classificazione Bilancio", with the item type in words.
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[11];
    char DESCRIZION[76];
    char TIPO[2];
    char SEZOPPOST[11];
    char PRECARI_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char FONDO_SN[2];
};
