#include "QVObjUFFIVA.h"

QVObjUFFIVA::QVObjUFFIVA(QVDbase* connection)
    : TaxOfficeRecord(connection, {ObjectId, "UFFIVA", "DIZIONE", 751, "Stampa Uffici IVA", "CUFFIVA", "DUFFIVA"}, DIZIONE, sizeof DIZIONE) {
    DeclareAddress();
    DeclareAudit();
    Finish(12500, 12501, "###",
           {"CODICE", "DIZIONE", "INDIRIZZO", "NUMEROCIV", "COMUNE", "CONCORRPOS", "CAP", "STATO", "UTENTE", "ULT_AGG"});
}
