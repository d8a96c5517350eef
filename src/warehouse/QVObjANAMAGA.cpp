#include "QVObjANAMAGA.h"

#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const ThirtyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// The cleared values in which this class differs from the other article records.
const ArticleColumns::ClearedValues Cleared = {
    .coefficients = 0, .stockFlags = "S", .locations = "",
    .lots = "N", .lotOrder = "N", .paymentNature = ""};
}

QVObjANAMAGA::QVObjANAMAGA(QVDbase* connection, QVDbase*, int codeWidth, const char* codeKind, char optionCharacter,
                           int optionNumber)
    : ArticleColumns(connection, ObjectId), code_(codeKind && codeKind[0] == 'N', codeWidth, 30),
      codeKind_(codeKind ? codeKind[0] : 'A'), optionCharacter_(optionCharacter), optionNumber_(optionNumber),
      locationSwitch_(LocationsManaged), warehouseSwitch_(MultiWarehouse), extendedDescriptions_(ExtendedDescriptions),
      list_(code_, {CODICE, DESCRIZION, CODICERICE, DESCRART01, DESCRART02, DisplayDescription()}) {
    std::memset(keyMask_, codeKind_ == 'A' ? 'X' : '#', static_cast<size_t>(code_.Length()));
    DESCRART01[0] = DESCRART02[0] = '\0';
    SetTableName("ANAMAGA", true);
    RegisterLeadingColumns(extendedDescriptions_, Cleared);
    // The order of these four columns is this class's own.
    Column(0, "MARCHIO", MARCHIO);
    Column(0, "ARROTONDAM", ARROTONDAM);
    Column(0, "CODMAGPROD", CODMAGPROD);
    Column(0, "LOTTO", LOTTO);
    RegisterFlagColumns();
    // The order of these six columns is this class's own.
    Column(0, "EPRULTACQU", EPRULTACQU);
    Column(0, "EPREZZOVAL", EPREZZOVAL);
    Column(0, "EARROTONDA", EARROTONDA);
    Column(0, "EPRSTANDAR", EPRSTANDAR);
    Column(0, "CCOSTO", CCOSTO);
    Column(0, "COEFINTRA", COEFINTRA);
    RegisterTrailingColumns(Cleared);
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
    unmoved_.ClearGroup();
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
    statement.AddIfGiven(" AND CODICE>='%s'", codeFrom);
    statement.AddIfGiven(" AND CODICE<='%s'", codeTo);
    statement.AddIfGiven(" AND GRUPPOMERC>='%s'", groupFrom);
    statement.AddIfGiven(" AND GRUPPOMERC<='%s'", groupTo);
    statement.AddIfGiven(" AND TIPO='%s'", type);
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
    if (unmoved_.Failed()) return false;  // a movement count failed: the print ends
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
        condition.AddIfGiven(" AND GRUPPOMERC>='%s' ", GroupFrom);
        condition.AddIfGiven(" AND GRUPPOMERC<='%s'", GroupTo);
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
bool QVObjANAMAGA::FormatPrintLine(char* buffer, int printKind) { return unmoved_.Line(buffer, printKind); }
