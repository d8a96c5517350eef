#pragma once
#include "CodeTableRecord.h"

// The shipping modes (table MODSPEDI, common database) with their Intrastat transport mode and
// the kind of truck.
class QVObjMODSPEDI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10054;

    explicit QVObjMODSPEDI(QVDbase* connection);

    bool FormatBrowseLine(char* buffer, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    // The text of a transport mode code (1-5, 7-9), empty for any other.
    static const char* TransportText(const char* code);

    char CODICE[4];
    char DESCRIZION[61];
    char TRASPORTO[3];
    char TIPOCAMION[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
