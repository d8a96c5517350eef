#include "QVObjTACONTI.h"

#include "db/RecordSettings.h"
#include "db/SqlCondition.h"

#include <cstdio>

QVObjTACONTI::QVObjTACONTI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TACONTI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPOLOGIA", TIPOLOGIA, "A");
    Column(0, "TIPO", TIPO, "A");
    Column(0, "COD_CLASS", COD_CLASS);
    Column(0, "SGN_ATTESO", SGN_ATTESO, "N");
    Column(0, "COMPENSAZ", COMPENSAZ, "N");
    Column(0, "PART_APERT", PART_APERT, "N");
    Column(0, "VALUTA", VALUTA, "N");
    Column(0, "MONETA_SN", MONETA_SN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TIPOLOGIA", "TIPO", "COD_CLASS", "SGN_ATTESO", "COMPENSAZ", "PART_APERT", "VALUTA",
                "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(15500, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"999.999"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTACONTI", "CREATE INDEX CTACONTI ON TACONTI (CODICE)", &UniqueIndexes},
             {"DTACONTI", "CREATE INDEX DTACONTI ON TACONTI (DESCRIZION)"}});
    ClearRecord();
}

void QVObjTACONTI::SetTypologyFilter(const char* text) {
    std::snprintf(typology_, sizeof typology_, "%1.1s", text ? text : "");
}

bool QVObjTACONTI::BrowseFrom(const char* value, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    bool filtered = typology_[0] == 'A' || typology_[0] == 'C' || typology_[0] == 'F';
    SqlCondition condition;
    if (CurrencyOnly[0] == 'S') condition.AddText("MONETA_SN='S' AND ");
    if (filtered) condition.Add("TIPOLOGIA='%s' AND ", typology_);
    condition.Add("%s>='%s'", column, value ? value : "");
    if (OrderByOn() || (key == 1 && !filtered)) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}
