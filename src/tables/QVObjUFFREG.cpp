#include "QVObjUFFREG.h"

QVObjUFFREG::QVObjUFFREG(QVDbase* connection)
    : TaxOfficeRecord(connection, {ObjectId, "UFFREG", "UFFICIO", 750, "Stampa Uffici Registro", "CUFFREG", "UUFFREG"}, UFFICIO, sizeof UFFICIO) {
    DeclareAddress();
    DeclareAudit();
    Finish(12600, 0, "XXX",
           {"CODICE", "UFFICIO", "INDIRIZZO", "NUMEROCIV", "COMUNE", "CONCORRPOS", "CAP", "STATO", "UTENTE", "ULT_AGG"});
}
