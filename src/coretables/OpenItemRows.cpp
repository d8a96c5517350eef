#include "OpenItemRows.h"

OpenItemRows::OpenItemRows(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("MOVCO", false);
    SetTableName("PIACON", false);
    Column(0, "ESECOMPET", ESECOMPET);
    Column(0, "NUMRIFSALD", NUMRIFSALD);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "SEGNO", SEGNO);
    Column(0, "IMPORTO", IMPORTO);
    Column(0, "CODVALUTA", CODVALUTA);
    Column(0, "IMPVALUTA", IMPVALUTA);
    Column(0, "SOSPESO_SN", SOSPESO_SN);
    Column(0, "EIMPORTO", EIMPORTO);
    ClearRecord();
}

bool OpenItemRows::BrowseRange(const char* from, const char* to, int) {
    return SelectWhere(SqlCondition("MOVCO.SOTTOCONTO>='%s' AND MOVCO.SOTTOCONTO<='%s' AND "
                                    "MOVCO.SOTTOCONTO=PIACON.SOTTOCONTO AND PIACON.PARTAP_SN='S' AND "
                                    "MOVCO.SIMULAZ_SN='N' AND MOVCO.SOLOANA_SN<>'S' AND MOVCO.TEMPORA_SN='N' "
                                    "ORDER BY MOVCO.SOTTOCONTO,MOVCO.NUMRIFSALD,MOVCO.DATAREG,MOVCO.SCADENZ_SN,"
                                    "MOVCO.DATASCAD",
                                    from ? from : "", to ? to : ""),
                       false);
}
