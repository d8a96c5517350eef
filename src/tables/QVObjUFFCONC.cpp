#include "QVObjUFFCONC.h"

#include <cstdio>

QVObjUFFCONC::QVObjUFFCONC(QVDbase* connection)
    : TaxOfficeRecord(connection,
                      {ObjectId, "UFFCONC", "DESCRIZION", 754, "Stampa Uffici Concessionari", "CUFFCONC", "DUFFCONC"},
                      DESCRIZION, sizeof DESCRIZION) {
    DeclareAddress();
    Column(0, "DIZIONECON", DIZIONECON);
    Column(0, "COCOPOSICI", COCOPOSICI);
    DeclareAudit();
    Finish(12250, 0, "###",
           {"CODICE", "DESCRIZION", "INDIRIZZO", "NUMEROCIV", "COMUNE", "CONCORRPOS", "CAP", "DIZIONECON", "COCOPOSICI",
            "STATO", "UTENTE", "ULT_AGG"});
}

void QVObjUFFCONC::FirstLine(char* buffer) const {
    std::sprintf(buffer, "  %1.1s      %3.3s    %30.30s  %40.40s    %8.8s         %8.8s", STATO, CODICE, DESCRIZION, DIZIONECON,
                 CONCORRPOS, COCOPOSICI);
}

void QVObjUFFCONC::SecondLine(char* buffer, const char* town, const char* province) const {
    std::sprintf(buffer, "  %35.35s  %5.5s  %50.50s    %5.5s", INDIRIZZO, CAP, town, province);
}
