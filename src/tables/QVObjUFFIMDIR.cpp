#include "QVObjUFFIMDIR.h"

QVObjUFFIMDIR::QVObjUFFIMDIR(QVDbase* connection)
    : TaxOfficeRecord(connection, {ObjectId, "UFFIMDIR", "DESCRIZION", 753, "Stampa Uffici Imposte Dirette", "CUFFIMDI", "DUFFIMDI"}, DESCRIZION, sizeof DESCRIZION) {
    DeclareAddress();
    DeclareAudit();
    Finish(14000, 0, "###",
           {"CODICE", "DESCRIZION", "INDIRIZZO", "NUMEROCIV", "COMUNE", "CONCORRPOS", "CAP", "STATO", "UTENTE", "ULT_AGG"});
}
