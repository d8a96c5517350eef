#include "QVObjTACLCLFO.h"

QVObjTACLCLFO::QVObjTACLCLFO(QVDbase* connection, const char* level)
    : ClassificationRecord(connection,
                           {ObjectId, "TACLCLFO", 13902, "XXXXX", "CTTACLCL", "CREATE INDEX CTTACLCL ON TACLCLFO (CODICE,TIPOTAB)",
                            "DTACLCLF", "CREATE INDEX DTACLCLF ON TACLCLFO (DESCRIZION)",
                            "  %-20.20s    %1.1s     %5.5s  %25.25s", 4, 13901, 729,
                            "Tabella Classificazione Clienti Fornitori", "TipoTabellaClassificazione", false, false},
                           level, CODICE, sizeof CODICE) {}
