#include "QVObjDwSalesExport.h"

#include "DataWarehouseSettings.h"
#include "TextColumnsRecord.h"
#include "admin/TextFunctions.h"
#include "db/QVDbase.h"
#include "db/SqlText.h"
#include "db/TextAndAmount.h"

#include <cstdio>

namespace {
void Copy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

std::string Measure(const std::string& condition, const std::string& value) {
    return "(CASE WHEN " + condition + " THEN " + value + " ELSE M.QUANTITA*0 END)";
}

// The document kinds of the measures.
const std::string Invoiced = "(SELECT TRF.TIPODOCUM FROM TESDOCUM TRF WHERE T.DATADEFINI = TRF.DATAPROTOC AND "
                             "T.NUMEDEFINI=TRF.NUMEPROTOC AND T.ESERDEFINI=TRF.ESERPROTOC AND T.TIPODEFINI = "
                             "TRF.TIPOPROTOC)='R'";
const std::string C1 = "(T.C_F='C' AND ( ( (M.TIPOEFFET='F' OR M.TIPOEFFET='A') AND T.STAMPAT_SN='S') OR "
                       "(M.TIPOEFFET='G' AND T.FATTURATA='S' AND " + Invoiced + ") ))";
const std::string P1 = "( (T.C_F='F' AND TD.CICLOPASSN='S' AND TD.TIPOOPCPAS='+' AND T.FATTURATA='S') OR "
                       "(T.C_F='F' AND TD.CICLOPASSN='N' AND T.STAMPAT_SN='S' AND (M.TIPOEFFET='F' OR M.TIPOEFFET='A')) )";
const std::string C2 = "(T.C_F='C' AND M.TIPOEFFET='G' AND T.FATTURATA='N' AND T.DAFATTU_SN='S' AND T.DEFINIT_SN='N')";
const std::string P2 = "(T.C_F='F' AND TD.CICLOPASSN='S' AND TD.TIPOOPCPAS='+' AND T.FATTURATA='N')";
const std::string C5 = "(T.C_F='C' AND M.TIPOEFFET='N' AND T.STAMPAT_SN='S')";
const std::string P5 = "(T.C_F='F' AND TD.CICLOPASSN='N' AND M.TIPOEFFET='N')";
// 1 when this invoiced customer document of kind "B" is matched by exactly one document of its
// definitive number, kind and date, and that document has rows.
const std::string Matched = "(case when (SELECT count(TES.NUMERO) FROM TESDOCUM TES WHERE T.FATTURATA='S' AND "
                            "T.TIPODOCUM='B' AND T.C_F='C' AND TES.NUMEPROTOC=T.NUMEDEFINI AND "
                            "TES.TIPOPROTOC=T.TIPODEFINI AND TES.DATAPROTOC=T.DATADEFINI AND EXISTS (SELECT MV.NUMERO "
                            "FROM MOVIMAG MV WHERE MV.NUMERO=TES.NUMERO))=1 then 1 else 0 end)";
const std::string C6 = "(T.C_F='C' AND M.TIPOEFFET='B' AND T.DAFATTU_SN='S' AND T.DEFINIT_SN='N' AND "
                       "(T.FATTURATA='N' OR (T.FATTURATA='S' AND " + Matched + "=0) ))";
const std::string P6 = "(T.C_F='F' AND TD.CICLOPASSN='S' AND TD.TIPOOPCPAS='-')";
const std::string J = "((M.C_F='C' AND M.ORDCLI='+' AND M.TIPOEFFET='O') OR (M.C_F='F' AND M.TIPOEFFET='T' AND "
                      "M.ORDFORN='+'))";
const std::string J1 = "(M.C_F='C' AND M.ORDCLI='+' AND M.TIPOEFFET='O')";
const std::string Open = " AND T.EVASO_SN<>'S' and M.EVASION_SN<>'S' and M.EVASO<>M.QUANTITA AND ( M.QUANTITA - "
                         "M.EVASO ) > 0";
const std::string Short = " AND M.EVASO<>M.QUANTITA AND (T.EVASO_SN='S' OR M.EVASION_SN='S') AND ( M.QUANTITA - "
                          "M.EVASO ) > 0";

}

QVObjDwSalesExport::QVObjDwSalesExport(QVDbase* company, QVDbase* common, int mode, const char* document,
                                       const char* yearFrom, const char* yearTo, const char* dateFrom,
                                       const char* dateTo)
    : DataWarehouseExport(company, common, ObjectId), mode_(mode)
{
    Copy(document_, sizeof document_, document);
    Copy(yearFrom_, sizeof yearFrom_, yearFrom);
    Copy(yearTo_, sizeof yearTo_, yearTo);
    Copy(dateFrom_, sizeof dateFrom_, dateFrom);
    Copy(dateTo_, sizeof dateTo_, dateTo);
    int levels = DwSettings.goodsGroups + DwSettings.goodsFamilies + DwSettings.goodsSubfamilies;
    goodsDepth_ = levels == 0 ? 3 : levels - 1;
    SetCreated(false);
    SetObjects("DWVENDITEV", "DWVENDITE", "DWVENDITED", "MOVIMAG", document_);
    AssembleColumns();
    if (mode_ == 5) {
        Framed([this] {
            Drop("TABLE", "DWVENDITE");
            if (!Failed() && !CreateFixedTable()) Fail();
        });
        return;
    }
    SetViewStatement("CREATE VIEW DWVENDITEV ( " + Names() + ") AS SELECT " + Expressions() + FromText() + WhereText());
    RunMode(mode_, [this](bool inPlace) { CopyZones(inPlace); });
}

void QVObjDwSalesExport::Column(const char* name, const std::string& expression, int fixedWidth) {
    AddColumn(name, expression);
    fixed_.emplace_back(name, fixedWidth);
}

// ---------------------------------------------------------------- the columns

void QVObjDwSalesExport::AssembleColumns() {
    AddDocumentColumns();
    AddPartyColumns();
    AddClassificationColumns();
    AddGoodsGroupColumns();
    AddMeasures();
    ReadExtensions("PerV.txt");
    FinishColumns();
}

void QVObjDwSalesExport::AddDocumentColumns() {
    Column("Numero", "M.NUMERO", 7);
    Column("Riga", "M.RIGA", 5);
    Column("AGGIODW_SN", "M.AGGIODW_SN", 1);
    Column("Cliente o fornitore", "T.C_F", 1);
    Column("Data documento", "M.DATAPROT", 8);
    Column("Esercizio", "M.ESERCIPROT", 4);
    Column("Anno", DatePart("M.DATAPROT", 0), 4);
    Column("Mese", DatePart("M.DATAPROT", 1), 2);
    Column("Giorno", DatePart("M.DATAPROT", 2), 2);
    Column("Codice articolo", "M.ARTICOLO", 30);
    Column("Articolo", "A.DESARCOMPL", 120);
    Column("Unita di misura", "M.UNIMISURA", 3);
    if (DwSettings.brands) {
        Column("Codice marchio", "A.MARCHIO", 30);
        Column("Marchio", "(SELECT DISTINCT TMARCHI.DESCRIZION FROM TMARCHI WHERE TMARCHI.MARCHIO=A.MARCHIO)", 30);
    } else {
        Column("Codice marchio", "CAST(NULL AS char(6))", 30);
        Column("Marchio", "CAST(NULL AS char(25))", 30);
    }
}

void QVObjDwSalesExport::AddPartyColumns() {
    Column("Codice cliente fattura", "C.CODICE", 10);
    Column("Cliente", "C.RAGIONESOC", 50);
    Column("Provincia", "C.PROVINCIA", 5);
    Column("Nazione", "C.NAZIONE", 50);
    Column("Codice nazione", "C.COD_NAZION", 3);
    Column("Comune", "C.COMUNE", 50);
    Column("Codice comune", "C.COD_COMUNE", 4);
    Column("Codice zona", "CF.ZONA", 4);
    Column("Zona", "(SELECT DISTINCT TAZOCO.DESCRIZION FROM TAZOCO WHERE TAZOCO.CODICE=CF.ZONA)", 30);
    const bool warehouses = DwSettings.warehouses;
    Column("Codice zodareino", warehouses ? "M.VAVEVOZED" : "CAST(NULL AS char(3))", 3);
    Column("Vavevozed",
           warehouses ? "(SELECT DISTINCT TABMAGAZ.DESCRMAGAZ FROM TABMAGAZ WHERE TABMAGAZ.CODMAGAZ=M.VAVEVOZED)"
                      : "CAST(NULL AS char(40))",
           40);
    const bool groups = warehouses && DwSettings.warehouseGroups;
    const std::string group = "(SELECT DISTINCT TABMAGAZ.CODRAGGRMA FROM TABMAGAZ WHERE TABMAGAZ.CODMAGAZ=M.VAVEVOZED)";
    Column("Raggruppamento", groups ? group : "CAST(NULL AS char(40))", 3);
    Column("Codice Raggruppamento",
           groups ? "(SELECT DISTINCT RAGGRMAG.DESRAGGRMA FROM RAGGRMAG WHERE RAGGRMAG.CODRAGGRMA=" + group + ")"
                  : "CAST(NULL AS char(3))",
           40);
    auto agent = [](const char* code, const char* manager) {
        return std::string("(SELECT DISTINCT CLIFO.RAGIONESOC FROM CLIFO,AGENTI WHERE AGENTI.CODICE=") + code +
               " AND AGENTI.CAP_ZON_SN='" + manager + "' AND CLIFO.CODICE=AGENTI.CODFORNITO)";
    };
    Column("Codice Agente", DwSettings.agents ? "M.AGENTE" : "CAST(NULL AS char(5))", 5);
    Column("Agente", DwSettings.agents ? agent("M.AGENTE", "N") : "CAST(NULL AS char(50))", 50);
    Column("Codice Capozona", DwSettings.areaManagers ? "M.CAPOZONA" : "CAST(NULL AS char(5))", 5);
    Column("Capozona", DwSettings.areaManagers ? agent("M.CAPOZONA", "S") : "CAST(NULL AS char(50))", 50);
}

void QVObjDwSalesExport::AddClassificationColumns() {
    for (int level = 1; level <= DataWarehouseSettings::CustomerLevels; ++level) {
        bool used = level <= DwSettings.customerClassificationCount;
        char name[32] = "";
        if (used) {
            Copy(name, sizeof name, DwSettings.customerClassificationNames[level - 1]);
            name[20] = '\0';
            RemoveSpaces(name);
        }
        std::string code = "Codice ", label;
        if (IsBlank(name)) {
            label = "Classificazione" + std::to_string(level);
        } else {
            label = name;
        }
        code += label;
        const std::string column = "CF.CLASSIFIC" + std::to_string(level);
        Column(code.c_str(), used ? column : "CAST(NULL AS char(5))", 5);
        Column(label.c_str(),
               used ? "(SELECT DISTINCT TA.DESCRIZION FROM TACLCLFO TA WHERE (TA.TIPOTAB='" + std::to_string(level - 1) +
                          "') AND (" + column + "=TA.CODICE))"
                    : "CAST(NULL AS char(25))",
               25);
    }
}

void QVObjDwSalesExport::AddGoodsGroupColumns() {
    auto prefix = [this](int length) {
        return "CAST(" + std::string(Substring()) + "(A.GRUPPOMERC, 1, " + std::to_string(length) + ") AS char(9))";
    };
    auto description = [&](int length) {
        return "(SELECT DISTINCT F.DESCRIZION FROM GRUPMERC F WHERE " + prefix(length) + "=F.COMPLETO)";
    };
    const std::string nullCode = "CAST(NULL AS char(9))", nullName = "CAST(NULL AS char(40))";
    const std::string whole = "A.GRUPPOMERC", wholeName = "GRUPMERC.DESCRIZION";
    std::string pairs[3][2] = {{nullCode, nullName}, {nullCode, nullName}, {nullCode, nullName}};
    if (goodsDepth_ == 0) {
        pairs[2][0] = whole, pairs[2][1] = wholeName;
    } else if (goodsDepth_ == 1) {
        pairs[1][0] = whole, pairs[1][1] = wholeName;
        pairs[2][0] = prefix(3), pairs[2][1] = description(3);
    } else if (goodsDepth_ == 2) {
        pairs[0][0] = whole, pairs[0][1] = wholeName;
        pairs[1][0] = prefix(6), pairs[1][1] = description(6);
        pairs[2][0] = prefix(3), pairs[2][1] = description(3);
    }
    Column("Codice sottofamiglia", pairs[0][0], 9);
    Column("Sottofamiglia", pairs[0][1], 40);
    Column("Codice famiglia", pairs[1][0], 3);
    Column("Famiglia", pairs[1][1], 40);
    Column("Codice gruppo", pairs[2][0], 3);
    Column("Gruppo", pairs[2][1], 40);
}

void QVObjDwSalesExport::AddMeasures() {
    const std::string qty = "M.QUANTITA", net = "M.QUANTITA*M.EPRNETTO", gross = "M.QUANTITA*M.EPRLORDO",
                      cost = "M.QUANTITA*M.PRACQUISTO", reference = "M.QUANTITA*A.EPRULTACQU";
    const std::string paid = "M.OMAGGIO_SN='N' AND ", free = "M.OMAGGIO_SN<>'N' AND ";
    const std::string left = "( M.QUANTITA - M.EVASO )";
    struct Entry { const char* name; std::string condition; std::string value; };
    const Entry entries[] = {
        {"Qnt fatturata", paid + "(" + C1 + " OR " + P1 + ")", qty},
        {"Valore fatturato netto", paid + "(" + C1 + " OR " + P1 + ")", net},
        {"Valore fatturato lordo", paid + "(" + C1 + " OR " + P1 + ")", gross},
        {"Costo fatturato", paid + C1, cost},
        {"Costo fatturato di riferimento", paid + C1, reference},
        {"Qnt da fatturare da bolle", paid + "(" + C2 + " OR " + P2 + ")", qty},
        {"Val bolle da fatturare netto", paid + "(" + C2 + " OR " + P2 + ")", net},
        {"Val bolle da fatturare lordo", paid + "(" + C2 + " OR " + P2 + ")", gross},
        {"Costo bolle da fatturare", paid + C2, cost},
        {"Qnt omaggiata", free + "(" + C1 + " OR " + P1 + ")", qty},
        {"Valore omaggi netto", free + "(" + C1 + " OR " + P1 + ")", net},
        {"Valore omaggi lordo", free + "(" + C1 + " OR " + P1 + ")", gross},
        {"Costo omaggi", free + C1, cost},
        {"Costo omaggi di riferimento", free + C1, reference},
        {"Qnt omaggiata da bolle", free + "(" + C2 + " OR " + P2 + ")", qty},
        {"Valore omaggi da bolle lordo", free + "(" + C2 + " OR " + P2 + ")", gross},
        {"Qnt resa", "(" + C5 + " OR " + P5 + ")", qty},
        {"Valore resi netto", "(" + C5 + " OR " + P5 + ")", net},
        {"Valore resi lordo", "(" + C5 + " OR " + P5 + ")", gross},
        {"Costo resi", C5, cost},
        {"Costo resi di riferimento", C5, reference},
        {"Qnt resa da bolle", "(" + C6 + " OR " + P6 + ")", qty},
        {"Valore resi da bolle netto", "(" + C6 + " OR " + P6 + ")", net},
        {"Qnt ordinata complessiva", J, qty},
        {"Val ordin complessivo netto", J, "M.QUANTITA * M.EPRNETTO"},
        {"Val ordin complessivo lordo", J, "M.QUANTITA * M.EPRLORDO"},
        {"Qnt ordinata in essere", J + Open, "M.QUANTITA - M.EVASO"},
        {"Val ordinato in essere netto", J + Open, left + " * M.EPRNETTO"},
        {"Val ordinato in essere lordo", J + Open, left + " * M.EPRLORDO"},
        {"Costo ordini in essere", J1 + Open, left + " * M.PRACQUISTO"},
        {"Costo riferim ordini in essere", J1 + Open, left + " * A.EPRULTACQU"},
        {"Qnt mancata fattura", J + Short, "M.QUANTITA - M.EVASO"},
        {"Val mancata fattura netto", J + Short, left + " * M.EPRNETTO"},
        {"Val mancata fattura lordo", J + Short, left + " * M.EPRLORDO"}};
    for (const Entry& entry : entries) Column(entry.name, Measure(entry.condition, entry.value), 0);
}

std::string QVObjDwSalesExport::FromText() const {
    std::string from = " FROM ANAMAGA A,MOVIMAG M,TESDOCUM T,CLIFO C,CFVEN CF,TIPODOCU TD";
    if (goodsDepth_ != 3) from += ",GRUPMERC";
    return from + ExtensionFrom();
}

std::string QVObjDwSalesExport::WhereText() const {
    std::string bounds;
    AddBound(bounds, "T.ESERPROTOC", ">=", yearFrom_);
    AddBound(bounds, "T.ESERPROTOC", "<=", yearTo_);
    AddBound(bounds, "M.DATAPROT", ">=", dateFrom_);
    AddBound(bounds, "M.DATAPROT", "<=", dateTo_);
    std::string where = " WHERE ";
    if (!bounds.empty()) where += bounds + " AND ";
    where += "M.NUMERO=T.NUMERO AND M.ARTICOLO=A.CODICE AND C.CODICE=T.DESTINATAR AND C.CODICE=CF.CODCF AND "
             "M.TIPO='DC' AND TD.CODICE=T.TIPOPROTOC AND ";
    where += "(  (T.C_F='F' AND TD.CICLOPASSN='S') OR (T.C_F='F' AND M.TIPOEFFET='T' AND M.ORDFORN='+')"
             " OR ((M.TIPOEFFET in ('F','A','N') OR ((M.TIPOEFFET='G' OR M.TIPOEFFET='B') AND T.DAFATTU_SN='S' AND "
             "T.DEFINIT_SN='N')) OR (T.C_F='C' AND M.TIPOEFFET='O' AND M.ORDCLI='+')) )";
    if (goodsDepth_ != 3) where += " AND A.GRUPPOMERC = GRUPMERC.COMPLETO";
    return where + ExtensionWhere();
}

// ---------------------------------------------------------------- the zone copy and the fixed table

void QVObjDwSalesExport::CopyZones(bool inPlace) {
    if (inPlace) {
        Run("DELETE FROM TAZOCO");
    } else {
        Drop("INDEX", "CTAZOCO", "TAZOCO");
        Drop("INDEX", "DTAZOCO", "TAZOCO");
        Drop("TABLE", "TAZOCO");
    }
    if (Failed()) return;
    const TextColumnsRecord::ColumnList layout = {
        {"CODICE", 2}, {"DESCRIZION", 30}, {"STATO", 1}, {"UTENTE", 8}, {"ULT_AGG", 8}};
    TextColumnsRecord source(Common(), ZoneObjectId, "TAZOCO", layout);
    TextColumnsRecord copy(Company(), ZoneObjectId, "TAZOCO", layout);
    if (!inPlace && !copy.CreateTable(0)) return Fail();
    if (!source.SelectAll() && source.GetErrorCode() != QVObject::ErrNone) return Fail();
    for (bool row = !source.IsEOF(); row; row = source.Fetch()) {
        copy.CopyFrom(source);
        if (!copy.Append(false)) return Fail();
    }
}

bool QVObjDwSalesExport::CreateFixedTable() {
    QVDbase* db = Company();
    std::string text = "CREATE TABLE DWVENDITE(";
    for (size_t i = 0; i < fixed_.size(); ++i) {
        if (i) text += ",";
        text += Quoted(fixed_[i].first.c_str()) + " ";
        if (fixed_[i].second > 0) text += std::string(db->GetTextTypeName()) + "(" + std::to_string(fixed_[i].second) + ")";
        else text += db->GetNumberTypeName();
    }
    text += ")";
    if (!Run(text)) return false;
    return Run("CREATE INDEX NDWVENDITE ON DWVENDITE (" + Quoted("Numero") + ")");
}
