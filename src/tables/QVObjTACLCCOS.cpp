#include "QVObjTACLCCOS.h"

QVObjTACLCCOS::QVObjTACLCCOS(QVDbase* connection, const char* type)
    : ClassificationRecord(connection,
                           {ObjectId, "TACLCCOS", 13900, "XXX", "CTACLCCO", "CREATE INDEX CTACLCCO ON TACLCCOS (CODICE,TIPOTAB)",
                            "DTACLCCO", "CREATE INDEX DTACLCCO ON TACLCCOS (DESCRIZION)",
                            "  %-20.20s    %1.1s     %3.3s  %25.25s", 6, 13901, 727, "Tipologiie Centri di Costo",
                            "TipoTabella", true, false},
                           type, CODICE, sizeof CODICE) {}
