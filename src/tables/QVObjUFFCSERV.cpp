#include "QVObjUFFCSERV.h"

QVObjUFFCSERV::QVObjUFFCSERV(QVDbase* connection)
    : TaxOfficeRecord(connection, {ObjectId, "UFFCSERV", "DESCRIZION", 752, "Stampa Centri Servizio", "CUFFCSER", "DUFFCSER"}, DESCRIZION, sizeof DESCRIZION) {
    DeclareAddress();
    DeclareAudit();
    Finish(12370, 0, "###",
           {"CODICE", "DESCRIZION", "INDIRIZZO", "NUMEROCIV", "COMUNE", "CONCORRPOS", "CAP", "STATO", "UTENTE", "ULT_AGG"});
}
