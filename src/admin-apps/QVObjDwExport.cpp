#include "QVObjDwExport.h"

#include "DataWarehouseSettings.h"
#include "accounting/QVObjCEECLABI.h"
#include "accounting/QVObjTABCEE.h"
#include "admin/TextFunctions.h"
#include "db/QVDbase.h"
#include "db/SqlText.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
// Effective movements (not simulated, not cost-accounting only), and simulated ones included.
const std::string Effective = "M.SIMULAZ_SN='N' AND M.SOLOANA_SN<>'S'";
const std::string WithSimulated = "M.SOLOANA_SN<>'S'";
const char* const Zero = "M.EIMPORTO*0";

void Copy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

// A column of the account's classification link in scheme "CEE".
std::string Link(const char* column) {
    return std::string("(SELECT DISTINCT CEECLABI.") + column +
           " FROM CEECLABI WHERE PI.CODCLASSIF = CEECLABI.CODCLABI AND CEECLABI.CODCLASSIF='CEE')";
}

std::string Debit(const std::string& condition) {
    return "(CASE WHEN M.SEGNO='D' AND " + condition + " THEN M.EIMPORTO ELSE M.EIMPORTO*0 END)";
}
std::string Credit(const std::string& condition) {
    return "(CASE WHEN M.SEGNO='A' AND " + condition + " THEN M.EIMPORTO ELSE M.EIMPORTO*0 END)";
}
std::string Balance(const std::string& condition) {
    return "(CASE WHEN M.SEGNO='D' AND " + condition + " THEN M.EIMPORTO WHEN M.SEGNO='A' AND " + condition +
           " THEN M.EIMPORTO*-1 ELSE M.EIMPORTO*0 END)";
}

// The balance signed by the link's fund flag and type.
std::string ReclassifiedBalance() {
    const std::string fund = Link("FONDO_SN");
    const std::string assets = Link("TIPO") + " IN ('A','O','C')";
    struct Case { const char* sign; const char* fund; bool assets; const char* value; };
    const Case cases[] = {{"D", "N", true, "M.EIMPORTO"},     {"D", "N", false, "-1*M.EIMPORTO"},
                          {"D", "S", true, "-1*M.EIMPORTO"},  {"D", "S", false, "M.EIMPORTO"},
                          {"A", "N", true, "-1*M.EIMPORTO"},  {"A", "N", false, "1*M.EIMPORTO"},
                          {"A", "S", true, "M.EIMPORTO"},     {"A", "S", false, "-1*M.EIMPORTO"}};
    std::string text = "(CASE";
    for (const Case& c : cases) {
        text += " WHEN " + Effective + " AND M.SEGNO='" + c.sign + "' AND " + fund + "='" + c.fund + "'";
        if (c.assets) text += " AND " + assets;
        text += std::string(" THEN ") + c.value;
    }
    return text + " ELSE M.EIMPORTO*0 END)";
}

// The description of the scheme row that matches the link down to its deepest filled level.
std::string BalanceItem() {
    const char* levels[] = {"TIPOCONTO", "LETALFABET", "NUMROMANO", "NUMARABO", "LETTERAMIN"};
    auto row = [&](int same, bool lastNull) {
        std::string text = "(SELECT DISTINCT T.DESBILAN FROM TABCEE T WHERE T.TIPORIGA='N' AND T.CODCLASSIF='CEE'";
        for (int i = 0; i < same; ++i) text += std::string(" AND T.") + levels[i] + "=" + Link(levels[i]);
        int nullUpTo = lastNull ? 5 : 4;
        for (int i = same; i < nullUpTo; ++i) text += std::string(" AND T.") + levels[i] + " IS NULL";
        return text + ")";
    };
    auto given = [&](int i) { return Link(levels[i]) + " IS NOT NULL"; };
    auto missing = [&](int i) { return Link(levels[i]) + " IS NULL"; };
    std::string text = "CAST((CASE";
    text += " WHEN " + missing(1) + " AND " + missing(4) + " THEN " + row(1, false);
    text += " WHEN " + given(1) + " AND " + missing(2) + " AND " + missing(4) + " THEN " + row(2, false);
    text += " WHEN " + given(1) + " AND " + given(2) + " AND " + missing(3) + " AND " + missing(4) + " THEN " +
            row(3, false);
    text += " WHEN " + given(1) + " AND " + given(2) + " AND " + given(3) + " AND " + missing(4) + " THEN " +
            row(4, true);
    text += " WHEN " + given(1) + " AND " + given(2) + " AND " + given(3) + " AND " + given(4) + " THEN " +
            row(5, true);
    return text + " ELSE 'NON TROVATO' END) AS char(200))";
}

std::string CostAmount(const std::string& condition, const char* nullCase) {
    return std::string("(CASE WHEN M.CCOSTO IS NULL THEN ") + nullCase +
           " WHEN M.CCOSTO IS NOT NULL AND M.SEGNO='D' " + condition +
           " THEN M.EIMPORTO WHEN M.CCOSTO IS NOT NULL AND M.SEGNO='A' " + condition +
           " THEN -M.EIMPORTO ELSE M.EIMPORTO*0 END)";
}

}

QVObjDwExport::QVObjDwExport(QVDbase* company, QVDbase* common, int mode, const char* registration,
                             const char* yearFrom, const char* yearTo, const char* dateFrom, const char* dateTo,
                             const char* competenceFrom, const char* competenceTo, const char* extraFrom,
                             const char* extraTo, bool excludeClosing)
    : DataWarehouseExport(company, common, ObjectId), mode_(mode), excludeClosing_(excludeClosing)
{
    Copy(registration_, sizeof registration_, registration);
    Copy(yearFrom_, sizeof yearFrom_, yearFrom);
    Copy(yearTo_, sizeof yearTo_, yearTo);
    Copy(dateFrom_, sizeof dateFrom_, dateFrom);
    Copy(dateTo_, sizeof dateTo_, dateTo);
    Copy(competenceFrom_, sizeof competenceFrom_, competenceFrom);
    Copy(competenceTo_, sizeof competenceTo_, competenceTo);
    Copy(extraFrom_, sizeof extraFrom_, extraFrom);
    Copy(extraTo_, sizeof extraTo_, extraTo);
    SetCreated(false);
    SetObjects("DWCONTABV", "DWCONTAB", "DWCONTABD", "MOVCO", registration_);
    AssembleColumns();
    AssembleView();
    RunMode(mode_, [this](bool inPlace) { CopyScheme(inPlace); });
}

// ---------------------------------------------------------------- the columns

void QVObjDwExport::AssembleColumns() {
    AddMovementColumns();
    AddAccountColumns();
    AddLinkColumns();
    AddAmountColumns();
    AddCostColumns();
    ReadExtensions("PerC.txt");
    FinishColumns();
}

void QVObjDwExport::AddMovementColumns() {
    AddColumn("Esercizio", "M.ESECOMPET");
    AddColumn("Numero", "M.NUMERO");
    AddColumn("Riga", "M.RIGA");
    AddColumn("AGGIODW_SN", "M.AGGIODW_SN");
    AddColumn("Simulazione", "M.SIMULAZ_SN");
    struct Dates { const char* column; const char* names[4]; };
    const Dates dates[] = {
        {"M.DATAREG", {"Data registrazione", "Anno registrazione", "Mese registrazione", "Giorno registrazione"}},
        {"M.DATACOMPET", {"Data competenza contabile", "Anno competenza", "Mese competenza", "Giorno competenza"}},
        {"M.DTCOMPCONT", {"Data extracontabile", "Anno extracontabile", "Mese extracontabile", "Giorno extracontabile"}}};
    for (const Dates& date : dates) {
        AddColumn(date.names[0], date.column);
        for (int piece = 0; piece < 3; ++piece) AddColumn(date.names[piece + 1], DatePart(date.column, piece));
    }
}

void QVObjDwExport::AddAccountColumns() {
    AddColumn("Sottoconto", "PI.DESCRIZION");
    AddColumn("Codice sottoconto", "PI.SOTTOCONTO");
    AddColumn("Codice classificazione", "PI.CODCLASSIF");
    AddColumn("Tipo", "PI.TIPO");
    AddColumn("Gruppo", "PI.GRUPPO");
    AddColumn("Descrizione gruppo", "(SELECT DISTINCT SPMASTRI.DESCRIZION FROM SPMASTRI WHERE SPMASTRI.CODICE=PI.GRUPPO)");
    AddColumn("Conto", "PI.CONTO");
    AddColumn("Gruppo e Conto", "PI.GCONTO");
    AddColumn("Descrizione conto", "(SELECT DISTINCT TACONTI.DESCRIZION FROM TACONTI WHERE TACONTI.CODICE=PI.GCONTO)");
    AddColumn("Cassa o Banca", "PI.MONETA_SN");
}

void QVObjDwExport::AddLinkColumns() {
    const char* names[] = {"TipoClabi", "Sezione opposta", "Fondo", "Tipologia", "Voce", "Capitolo", "Dettaglio",
                           "Sub_Dettaglio"};
    const char* columns[] = {"TIPO", "SEZOPPOST", "FONDO_SN", "TIPOCONTO", "LETALFABET", "NUMROMANO", "NUMARABO",
                             "LETTERAMIN"};
    for (int i = 0; i < 8; ++i) AddColumn(names[i], Link(columns[i]));
    AddColumn("Voce di bilancio", BalanceItem());
}

void QVObjDwExport::AddAmountColumns() {
    AddColumn("Importo dare", Debit(Effective));
    AddColumn("Importo avere", Credit(Effective));
    AddColumn("Saldo", Balance(Effective));
    AddColumn("Importo dare e simulazione", Debit(WithSimulated));
    AddColumn("Importo avere e simulazione", Credit(WithSimulated));
    AddColumn("Saldo e Simulazione", Balance(WithSimulated));
    AddColumn("SaldoRiclassificato", ReclassifiedBalance());
}

void QVObjDwExport::AddCostColumns() {
    const bool costs = DwSettings.costCentres;
    if (costs) {
        AddColumn("Centro di Costo", "(SELECT DISTINCT CENTRCOS.DESCRIZION FROM CENTRCOS WHERE CENTRCOS.CODICE=M.CCOSTO)");
        AddColumn("Codice Centro di Costo", "M.CCOSTO");
        AddColumn("Costo o Ricavo",
                  "CAST((CASE WHEN PI.TIPO='C' THEN 'Costi' WHEN PI.TIPO='R' THEN 'Ricavi' ELSE 'Costi' END) AS char(10))");
    } else {
        AddColumn("Centro di Costo", "CAST(NULL AS char(40))");
        AddColumn("Codice Centro di Costo", "CAST(NULL AS char(6))");
        AddColumn("Costo o Ricavo", "CAST(NULL AS char(10))");
    }
    for (int level = 1; level <= DataWarehouseSettings::CostLevels; ++level) {
        char name[32];
        Copy(name, sizeof name, DwSettings.costClassificationNames[level - 1]);
        name[20] = '\0';
        RemoveSpaces(name);
        bool used = costs && DwSettings.costClassificationCount >= level && !IsBlank(name);
        if (!used) {
            std::snprintf(name, sizeof name, "Class%d", level);
            AddColumn((std::string("Codice ") + name).c_str(), "CAST(NULL AS char(3))");
            AddColumn(name, "CAST(NULL AS char(25))");
            continue;
        }
        std::string classification = "(SELECT DISTINCT CENTRCOS.CLASSIFIC" + std::to_string(level) +
                                     " FROM CENTRCOS WHERE CENTRCOS.CODICE=M.CCOSTO)";
        std::string where = " FROM TACLCCOS WHERE TACLCCOS.TIPOTAB='" + std::to_string(level - 1) +
                            "' AND TACLCCOS.CODICE=" + classification + ")";
        AddColumn((std::string("Codice ") + name).c_str(), "(SELECT DISTINCT TACLCCOS.CODICE" + where);
        AddColumn(name, "(SELECT DISTINCT TACLCCOS.DESCRIZION" + where);
    }
    if (costs && DwSettings.expenseItems) {
        std::string link = DwSettings.costClassesByAccount ? "RIGCLCOS.CODTACLBI=M.SOTTOCONTO" : "RIGCLCOS.CODTACLBI=PI.CODCLASSIF";
        std::string from = " FROM TESCLCOS,RIGCLCOS WHERE TESCLCOS.CODICE=RIGCLCOS.CODICE AND " + link + ")";
        AddColumn("Voce di spesa", "(SELECT DISTINCT TESCLCOS.DESCRIZION" + from);
        AddColumn("Codice voce di spesa", "(SELECT DISTINCT TESCLCOS.CODICE" + from);
    } else {
        AddColumn("Voce di spesa", "CAST(NULL AS char(40))");
        AddColumn("Codice voce di spesa", "CAST(NULL AS char(10))");
    }
    if (costs) {
        AddColumn("Importo analitica", CostAmount("AND M.SOLOANA_SN<>'C' AND M.SIMULAZ_SN='N'", Zero));
        AddColumn("Imp analitica e simulazione", CostAmount("AND M.SOLOANA_SN<>'C'", "0"));
        AddColumn("Imp analitica simulazione", CostAmount("AND M.SOLOANA_SN<>'C' AND M.SIMULAZ_SN='S'", Zero));
    } else {
        AddColumn("Importo analitica", Zero);
        AddColumn("Imp analitica e simulazione", Zero);
        AddColumn("Imp analitica simulazione", Zero);
    }
}

std::string QVObjDwExport::WhereText() const {
    std::string bounds;
    AddBound(bounds, "M.ESECOMPET", ">=", yearFrom_);
    AddBound(bounds, "M.ESECOMPET", "<=", yearTo_);
    AddBound(bounds, "M.DATAREG", ">=", dateFrom_);
    AddBound(bounds, "M.DATAREG", "<=", dateTo_);
    AddBound(bounds, "M.DATACOMPET", ">=", competenceFrom_);
    AddBound(bounds, "M.DATACOMPET", "<=", competenceTo_);
    AddBound(bounds, "M.DTCOMPCONT", ">=", extraFrom_);
    AddBound(bounds, "M.DTCOMPCONT", "<=", extraTo_);
    std::string where = " WHERE ";
    if (excludeClosing_) where += "M.TIPOCAUSAL<>'C' AND ";
    if (!bounds.empty()) where += bounds + " AND ";
    where += "PI.SOTTOCONTO=M.SOTTOCONTO AND M.TEMPORA_SN='N' AND M.SOSPESO_SN='N'";
    return where + ExtensionWhere();
}

void QVObjDwExport::AssembleView() {
    SetViewStatement("CREATE VIEW DWCONTABV ( " + Names() + ") AS SELECT " + Expressions() + " FROM MOVCO M,PIACON PI" +
                     ExtensionFrom() + WhereText());
}

// ---------------------------------------------------------------- the modes

// ---------------------------------------------------------------- the scheme copy

void QVObjDwExport::CopyScheme(bool inPlace) {
    if (inPlace) {
        Run("DELETE FROM TABCEE");
    } else {
        for (const char* index : {"DTABCEE", "PSTABCEE", "CTABCEE", "KTABCEE"}) Drop("INDEX", index, "TABCEE");
        Drop("TABLE", "TABCEE");
    }
    CopySchemeRows(!inPlace);
    if (inPlace) {
        Run("DELETE FROM CEECLABI");
    } else {
        for (const char* index : {"KCEECLAB", "CCEECLAB", "CKCEECLA"}) Drop("INDEX", index, "CEECLABI");
        Drop("TABLE", "CEECLABI");
    }
    CopyLinkRows(!inPlace);
}

namespace {
// The columns of the copy that the source has under the same name in the same table.
void CopyColumns(const QVObject& source, QVObject& copy, const char* table) {
    QVObject::ColumnView from, to;
    for (int i = 0; copy.GetColumn(i, to); ++i) {
        if (std::strcmp(to.table, table) != 0) continue;
        for (int j = 0; source.GetColumn(j, from); ++j) {
            if (std::strcmp(from.table, table) != 0 || std::strcmp(from.name, to.name) != 0) continue;
            if (from.cType != to.cType) break;
            if (to.cType == DbCType::Char)
                Copy(static_cast<char*>(to.buffer), static_cast<size_t>(to.bufferLength), static_cast<const char*>(from.buffer));
            else if (to.cType == DbCType::Double)
                *static_cast<double*>(to.buffer) = *static_cast<const double*>(from.buffer);
            break;
        }
    }
}
}

void QVObjDwExport::CopySchemeRows(bool create) {
    if (Failed()) return;
    QVObjTABCEE source(Common(), Company(), false, "9999", false);
    QVObjTABCEE copy(Company(), Company(), false, "9999", false);
    copy.AddTextColumn(0, "DESBILAN", DESBILAN, sizeof DESBILAN);
    if (create && !copy.CreateTable(0)) return Fail();
    // A selection that finds no row answers false too: only an error code is a failure.
    if (!source.Select("1=1", false) && source.GetErrorCode() != QVObject::ErrNone) return Fail();
    for (bool row = !source.IsEOF(); row; row = source.Fetch()) {
        CopyColumns(source, copy, "TABCEE");
        // The four description lines become the one description of the copy.
        std::string joined;
        for (const char* line : {source.DESCRIZIO1, source.DESCRIZIO2, source.DESCRIZIO3, source.DESCRIZIO4}) {
            char text[51];
            Copy(text, sizeof text, line);
            TrimRight(text);
            joined += std::string(text) + " ";
        }
        Copy(DESBILAN, sizeof DESBILAN, joined.c_str());
        for (char* line : {copy.DESCRIZIO1, copy.DESCRIZIO2, copy.DESCRIZIO3, copy.DESCRIZIO4}) line[0] = '\0';
        if (!copy.Append(false)) return Fail();
    }
}

void QVObjDwExport::CopyLinkRows(bool create) {
    if (Failed()) return;
    char type[2] = "", opposite[11] = "", fund[2] = "";
    QVObjCEECLABI copy(Company(), nullptr, false);
    copy.AddTextColumn(0, "TIPO", type, sizeof type);
    copy.AddTextColumn(0, "SEZOPPOST", opposite, sizeof opposite);
    copy.AddTextColumn(0, "FONDO_SN", fund, sizeof fund);
    QVObjCEECLABI source(Common(), nullptr, true);
    char itemType[2] = "", itemOpposite[11] = "", itemFund[2] = "";
    source.AddTextColumn(1, "TIPO", itemType, sizeof itemType);
    source.AddTextColumn(1, "SEZOPPOST", itemOpposite, sizeof itemOpposite);
    source.AddTextColumn(1, "FONDO_SN", itemFund, sizeof itemFund);
    source.SetClassification("CEE");
    if (create && !copy.CreateTable(0)) return Fail();
    if (!source.BrowseRange("", "", 1) && source.GetErrorCode() != QVObject::ErrNone) return Fail();
    for (bool row = !source.IsEOF(); row; row = source.Fetch()) {
        CopyColumns(source, copy, "CEECLABI");
        Copy(type, sizeof type, itemType);
        Copy(opposite, sizeof opposite, itemOpposite);
        Copy(fund, sizeof fund, itemFund);
        if (!copy.Append(false)) return Fail();
    }
}
