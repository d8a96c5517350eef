#include "QVObjANAMAGA.h"

#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const ThirtyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
}

QVObjANAMAGA::QVObjANAMAGA(QVDbase* connection, QVDbase*, int codeWidth, const char* codeKind, char optionCharacter,
                           int optionNumber)
    : QVTableRecord(connection, ObjectId), code_(codeKind && codeKind[0] == 'N', codeWidth, 30),
      codeKind_(codeKind ? codeKind[0] : 'A'), optionCharacter_(optionCharacter), optionNumber_(optionNumber),
      locationSwitch_(LocationsManaged), warehouseSwitch_(MultiWarehouse), extendedDescriptions_(ExtendedDescriptions),
      list_(code_, {CODICE, DESCRIZION, CODICERICE, DESCRART01, DESCRART02, DisplayDescription()}) {
    std::memset(keyMask_, codeKind_ == 'A' ? 'X' : '#', static_cast<size_t>(code_.Length()));
    DESCRART01[0] = DESCRART02[0] = '\0';
    SetTableName("ANAMAGA", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "DESARCOMPL", DESARCOMPL);
    if (extendedDescriptions_) Column(0, "DESCRART01", DESCRART01);
    if (extendedDescriptions_) Column(0, "DESCRART02", DESCRART02);
    Column(0, "CODICEALTE", CODICEALTE);
    Column(0, "TIPO", TIPO);
    Column(0, "UNITAMIACQ", UNITAMIACQ);
    Column(0, "UNITAMIVEN", UNITAMIVEN);
    Column(0, "UNITAMITEC", UNITAMITEC);
    Column(0, "COEFACQVEN", COEFACQVEN);
    Column(0, "COEFTECVEN", COEFTECVEN);
    Column(0, "VALUTAVEND", VALUTAVEND);
    Column(0, "PREZZOVALU", PREZZOVALU);
    Column(0, "DATACREAZI", DATACREAZI, "        ");
    Column(0, "VALORIZZAZ", VALORIZZAZ, "S");
    Column(0, "LISTINOACQ", LISTINOACQ);
    Column(0, "LISTINOVEN", LISTINOVEN);
    Column(0, "GRUPPOMERC", GRUPPOMERC);
    Column(0, "RAGGRUPFIS", RAGGRUPFIS);
    Column(0, "CODICEIVA", CODICEIVA);
    Column(0, "CODIVAOLD", CODIVAOLD);
    Column(0, "CODIVARID", CODIVARID);
    Column(0, "CODIVARIDB", CODIVARIDB);
    Column(0, "DATVECALIQ", DATVECALIQ, "        ");
    Column(0, "CONTRASIVA", CONTRASIVA);
    Column(0, "CLASDOGANA", CLASDOGANA);
    Column(0, "CODICEFORN", CODICEFORN);
    Column(0, "CONTROACQ", CONTROACQ);
    Column(0, "CONTROVEN", CONTROVEN);
    Column(0, "PRULTACQUI", PRULTACQUI);
    Column(0, "DTULTACQUI", DTULTACQUI, "        ");
    Column(0, "SCORTASICU", SCORTASICU);
    Column(0, "NUMPEZCONF", NUMPEZCONF, 1);
    Column(0, "PUNTORIORD", PUNTORIORD);
    Column(0, "QUANTRIORD", QUANTRIORD);
    Column(0, "GIORNRIORD", GIORNRIORD);
    Column(0, "PRSTANDARD", PRSTANDARD);
    Column(0, "PESOKG", PESOKG);
    Column(0, "CODICEIMBA", CODICEIMBA);
    Column(0, "NUMPEZIMBA", NUMPEZIMBA);
    Column(0, "NUMPEZSTRA", NUMPEZSTRA);
    Column(0, "NUMSTRATI", NUMSTRATI);
    Column(0, "CODTAGLIA", CODTAGLIA);
    Column(0, "CODICEVUOT", CODICEVUOT);
    Column(0, "CATESCONTO", CATESCONTO);
    Column(0, "PAGLISTINO", PAGLISTINO);
    Column(0, "PROGINTPAG", PROGINTPAG);
    Column(0, "ASSORTIMEN", ASSORTIMEN, "S");
    Column(0, "ESAURIMENT", ESAURIMENT, "S");
    Column(0, "INARRIVO", INARRIVO, "S");
    Column(0, "CODICEUBIC", CODICEUBIC);
    Column(0, "MARCHIO", MARCHIO);
    Column(0, "ARROTONDAM", ARROTONDAM);
    Column(0, "CODMAGPROD", CODMAGPROD);
    Column(0, "LOTTO", LOTTO);
    Column(0, "FILE1", FILE1);
    Column(0, "FILE2", FILE2);
    Column(0, "FILE3", FILE3);
    Column(0, "FLAG1", FLAG1);
    Column(0, "FLAG2", FLAG2);
    Column(0, "FLAG3", FLAG3);
    Column(0, "FLAG4", FLAG4);
    Column(0, "FLAG5", FLAG5);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CODICERICE", CODICERICE);
    Column(0, "EPRULTACQU", EPRULTACQU);
    Column(0, "EPREZZOVAL", EPREZZOVAL);
    Column(0, "EARROTONDA", EARROTONDA);
    Column(0, "EPRSTANDAR", EPRSTANDAR);
    Column(0, "CCOSTO", CCOSTO);
    Column(0, "COEFINTRA", COEFINTRA);
    Column(0, "UBICAZ_SN", UBICAZ_SN);
    Column(0, "LOTTI_SN", LOTTI_SN, "N");
    Column(0, "TIP_OR_LOT", TIP_OR_LOT, "N");
    Column(0, "SOLOQT_SN", SOLOQT_SN, "N");
    Column(0, "NOTASTD", NOTASTD);
    Column(0, "PREZZOLIRE", PREZZOLIRE);
    Column(0, "SCACQ1", SCACQ1);
    Column(0, "SCACQ2", SCACQ2);
    Column(0, "SCACQ3", SCACQ3);
    Column(0, "SCACQ4", SCACQ4);
    Column(0, "SCACQ5", SCACQ5);
    Column(0, "SCACQ6", SCACQ6);
    Column(0, "SCACQ7", SCACQ7);
    Column(0, "SCVEN1", SCVEN1);
    Column(0, "SCVEN2", SCVEN2);
    Column(0, "SCVEN3", SCVEN3);
    Column(0, "SCVEN4", SCVEN4);
    Column(0, "SCVEN5", SCVEN5);
    Column(0, "SCVEN6", SCVEN6);
    Column(0, "SCVEN7", SCVEN7);
    Column(0, "PREZZOEURO", PREZZOEURO);
    Column(0, "USAPRACQ", USAPRACQ, "N");
    Column(0, "PRZLIRE2", PRZLIRE2);
    Column(0, "SCACQ12", SCACQ12);
    Column(0, "SCACQ22", SCACQ22);
    Column(0, "SCACQ32", SCACQ32);
    Column(0, "SCACQ42", SCACQ42);
    Column(0, "SCACQ52", SCACQ52);
    Column(0, "SCACQ62", SCACQ62);
    Column(0, "SCACQ72", SCACQ72);
    Column(0, "SCVEN12", SCVEN12);
    Column(0, "SCVEN22", SCVEN22);
    Column(0, "SCVEN32", SCVEN32);
    Column(0, "SCVEN42", SCVEN42);
    Column(0, "SCVEN52", SCVEN52);
    Column(0, "SCVEN62", SCVEN62);
    Column(0, "SCVEN72", SCVEN72);
    Column(0, "PRZEURO2", PRZEURO2);
    Column(0, "DATAVALID", DATAVALID, "        ");
    Column(0, "USAPRACQ2", USAPRACQ2, "N");
    Column(0, "MATRIC_SN", MATRIC_SN, "N");
    Column(0, "DTIGAR_SN", DTIGAR_SN, "N");
    Column(0, "DTFGAR_SN", DTFGAR_SN, "N");
    Column(0, "DTIMAN_SN", DTIMAN_SN, "N");
    Column(0, "DTFMAN_SN", DTFMAN_SN, "N");
    Column(0, "MATUSR1_SN", MATUSR1_SN, "N");
    Column(0, "MATUSR2_SN", MATUSR2_SN, "N");
    Column(0, "MATUSR3_SN", MATUSR3_SN, "N");
    Column(0, "DESCRUSR1", DESCRUSR1);
    Column(0, "DESCRUSR2", DESCRUSR2);
    Column(0, "DESCRUSR3", DESCRUSR3);
    Column(0, "DURGARANZ", DURGARANZ);
    Column(0, "SERVIZI_SN", SERVIZI_SN);
    Column(0, "COD_SERVIZ", COD_SERVIZ);
    Column(0, "EROGAZIONE", EROGAZIONE);
    Column(0, "NATURAPAG", NATURAPAG);
    Column(0, "PER_FATPA", PER_FATPA, "N");
    Column(0, "RIF_AM_PAR", RIF_AM_PAR);
    RecordText({"CODICE", "DESCRIZION", "CODICEALTE", "TIPO", "UNITAMIACQ", "UNITAMIVEN", "UNITAMITEC",
                "COEFACQVEN", "COEFTECVEN", "VALUTAVEND", "PREZZOVALU", "DATACREAZI", "VALORIZZAZ", "GRUPPOMERC",
                "RAGGRUPFIS", "CODICEIVA", "CODIVAOLD", "CODIVARID", "DATVECALIQ", "CONTRASIVA", "CLASDOGANA",
                "CODICEFORN", "CONTROACQ", "CONTROVEN", "PRULTACQUI", "DTULTACQUI", "SCORTASICU", "NUMPEZCONF",
                "PUNTORIORD", "QUANTRIORD", "GIORNRIORD", "PRSTANDARD", "PESOKG", "CODICEIMBA", "NUMPEZIMBA",
                "NUMPEZSTRA", "NUMSTRATI", "CODTAGLIA", "CODICEVUOT", "CATESCONTO", "PAGLISTINO", "PROGINTPAG",
                "ASSORTIMEN", "ESAURIMENT", "INARRIVO", "CODICEUBIC", "LOTTO", "LISTINOACQ", "LISTINOVEN", "UTENTE",
                "ULT_AGG", "STATO", "MARCHIO", "FILE1", "FILE2", "FILE3", "FLAG1", "FLAG2", "FLAG3", "FLAG4",
                "FLAG5", "ARROTONDAM", "CODIVARIDB", "CODICERICE", "COEFINTRA", "CCOSTO", "UBICAZ_SN"});
    BrowseKeys(3100, {{DescriptionMask}, {keyMask_}, {ThirtyX, 3101}});
    ClearRecord();
}

void QVObjANAMAGA::ClearRecord() {
    ClearColumns();
    std::snprintf(UBICAZ_SN, sizeof UBICAZ_SN, "%s", locationSwitch_ ? "S" : "N");
    GroupFrom[0] = GroupTo[0] = '\0';
    FilterCreatedUpTo = OnlyActive = OnlyInactive = SerialOnly = LocatedOnly = PlainExcludeLots = false;
    OrderByCodeOnly = YearOnly = true;
    list_.Reset();
}

// ---------------------------------------------------------------- bulk updates

bool QVObjANAMAGA::BulkUpdate(const SqlCondition& statement) {
    QVDbase* db = GetConnection();
    db->BeginTransaction();
    if (!ExecuteBuilt(statement)) {
        db->RollbackTransaction();
        return false;
    }
    return !db->InTransaction() || db->CommitTransaction();
}

bool QVObjANAMAGA::ChangeVatCode(const char* newCode, const char* oldCode, const char* changeDate,
                                 const char* codeFrom, const char* codeTo, const char* groupFrom, const char* groupTo,
                                 const char* type) {
    SqlCondition statement("UPDATE ANAMAGA SET CODICEIVA='%s'", newCode ? newCode : "");
    statement.Add(",CODIVAOLD='%s',DATVECALIQ='%s' ", oldCode ? oldCode : "", changeDate ? changeDate : "");
    statement.Add("WHERE CODICEIVA='%s' ", oldCode ? oldCode : "");
    if (!IsBlank(codeFrom)) statement.Add(" AND CODICE>='%s'", codeFrom);
    if (!IsBlank(codeTo)) statement.Add(" AND CODICE<='%s'", codeTo);
    if (!IsBlank(groupFrom)) statement.Add(" AND GRUPPOMERC>='%s'", groupFrom);
    if (!IsBlank(groupTo)) statement.Add(" AND GRUPPOMERC<='%s'", groupTo);
    if (!IsBlank(type)) statement.Add(" AND TIPO='%s'", type);
    return BulkUpdate(statement);
}

bool QVObjANAMAGA::SetLastPurchasePrice(const char* code, double price, double euroPrice, const char* date) {
    SqlCondition statement("UPDATE ANAMAGA SET PRULTACQUI=%f,EPRULTACQU=%f,DTULTACQUI='%s'", price, euroPrice,
                           date ? date : "");
    statement.Add(" WHERE CODICE='%s'", code ? code : "");
    return BulkUpdate(statement);
}

// ---------------------------------------------------------------- selections

bool QVObjANAMAGA::Fetch() {
    if (list_.FromDatabase()) return QVTableRecord::Fetch();
    bool row = list_.PluginFetch();
    SetEndOfData(!row);
    return row;
}

bool QVObjANAMAGA::BrowseFrom(const char* valueIn, int key) {
    const char* value = valueIn ? valueIn : "";
    if (list_.OfferedToPlugin(key, value)) {
        SetEndOfData(false);
        return true;
    }
    list_.Reset();
    char code[64];
    std::snprintf(code, sizeof code, code_.IsNumeric() ? "%30.30s" : "%s", value);
    SqlCondition condition;
    int columns = 0;
    switch (key) {
    case 0:
        condition.Add(extendedDescriptions_ ? "DESARCOMPL>='%s'" : "DESCRIZION>='%s'", value);
        if (SerialOnly) condition.AddText(" AND MATRIC_SN='S'");
        if (OrderByOn()) condition.AddText(extendedDescriptions_ ? " ORDER BY DESARCOMPL" : " ORDER BY DESCRIZION");
        columns = extendedDescriptions_ ? 5 : 2;
        break;
    case 1:
        condition.Add("CODICE>='%s'", code);
        if (SerialOnly) condition.AddText(" AND MATRIC_SN='S'");
        if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
        columns = extendedDescriptions_ ? 5 : 2;
        break;
    case 2:
        condition.Add("CODICERICE>='%s'", value);
        if (SerialOnly) condition.AddText(" AND MATRIC_SN='S'");
        if (OrderByOn()) condition.AddText(" ORDER BY CODICERICE");
        break;
    case 3:
        condition.Add("CODICE>='%s'", code);
        if (SerialOnly) condition.AddText("AND MATRIC_SN='S'");
        condition.AddText(LocatedOnly ? " AND UBICAZ_SN='S'" : " AND UBICAZ_SN<>'S'");
        if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
        break;
    default:
        return false;
    }
    SelectFirstColumns(columns);
    bool found = SelectWhere(condition, false);
    SelectFirstColumns(0);
    return found;
}

bool QVObjANAMAGA::FindByCode(const char* code) {
    const char* value = code ? code : "";
    return SelectWhere(code_.IsNumeric() ? SqlCondition("CODICE='%30s'", value) : SqlCondition("CODICE='%-30s'", value),
                       true);
}

bool QVObjANAMAGA::BrowseRange(const char* fromIn, const char* toIn, int key) {
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    char low[64];
    char high[64];
    std::snprintf(low, sizeof low, code_.IsNumeric() ? "%30.31s" : "%-30.31s", from);
    std::snprintf(high, sizeof high, code_.IsNumeric() ? "%30.31s" : "%-30.31s", to);
    SqlCondition condition;
    switch (key) {
    case 0:
        // Descriptions are stored left-aligned: their bounds are used as given.
        condition.Add(extendedDescriptions_ ? "DESARCOMPL>='%s' AND DESARCOMPL<='%s'"
                                            : "DESCRIZION>='%s' AND DESCRIZION<='%s'",
                      from, to);
        if (OrderByOn()) condition.AddText(extendedDescriptions_ ? " ORDER BY DESARCOMPL" : " ORDER BY DESCRIZION");
        break;
    case 1:
        condition.Add("CODICE>='%s' AND CODICE<='%s'", low, high);
        if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
        break;
    case 2: {
        condition.Add("CODICE>='%s'", low);
        if (!IsBlank(to)) condition.Add(" AND CODICE<='%s'", high);
        if (!IsBlank(GroupFrom)) condition.Add(" AND GRUPPOMERC>='%s' ", GroupFrom);
        if (!IsBlank(GroupTo)) condition.Add(" AND GRUPPOMERC<='%s'", GroupTo);
        if (OnlyActive) condition.AddText(" AND STATO='S'");
        if (OnlyInactive) condition.AddText(" AND STATO='N'");
        if (FilterCreatedUpTo && !IsBlank(CreatedUpTo)) {
            char date[9];
            std::snprintf(date, sizeof date, "%4.4s%2.2s%2.2s", CreatedUpTo + 6, CreatedUpTo + 3, CreatedUpTo);
            condition.Add(" AND DATACREAZI<='%s'", date);
        }
        condition.AddText(OrderByCodeOnly ? " ORDER BY CODICE" : " ORDER BY GRUPPOMERC,CODICE");
        break;
    }
    case 3:
        condition.AddText("MATRIC_SN<>'S' ");
        if (!warehouseSwitch_ || PlainExcludeLots) condition.AddText("AND LOTTI_SN<>'S'");
        condition.AddText(LocatedOnly ? " AND UBICAZ_SN='S'" : " AND UBICAZ_SN<>'S'");
        if (PlainOnlyActive) condition.AddText(" AND STATO='S'");
        if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
        break;
    default:
        return false;
    }
    return SelectWhere(condition, false);
}

// The list of articles without movements needs the stock movements of the warehouse: until they
// are there, every print kind gives an empty line.
bool QVObjANAMAGA::FormatPrintLine(char* buffer, int) {
    buffer[0] = '\0';
    return true;
}
