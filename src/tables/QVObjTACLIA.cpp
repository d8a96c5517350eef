#include "QVObjTACLIA.h"

QVObjTACLIA::QVObjTACLIA(QVDbase* connection, const char* type)
    : ClassificationRecord(connection,
                           {ObjectId, "TACLIA", 19200, "XXX", "CTACLIA", "CREATE INDEX CTACLIA ON TACLIA (CODICE,TIPOTAB)",
                            "DTACLIA", "CREATE INDEX DTACLIA ON TACLIA (DESCRIZION)",
                            "  %-20.20s    %1.1s     %3.3s  %25.25s", 6, 19201, 730,
                            "Tabella Classificazione Immagini Aziendali", "TipoTabellaClassificazione", false, true},
                           type, CODICE, sizeof CODICE) {}
