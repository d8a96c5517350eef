#include "QVObjGIAUBICA.h"

#include "LocationStockPrint.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjGIAUBICA::QVObjGIAUBICA(QVDbase* connection, bool byWarehouse, int joinMode, const char* date, const char* user)
    : StockTotalRecord(connection, ObjectId, nullptr, date, user), byWarehouse_(byWarehouse), joinMode_(joinMode),
      print_(std::make_unique<LocationStockPrint>(*this)) {
    SetTableName("GIAUBICA", true);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "UBICAZIONE", UBICAZIONE);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "GIACENZA", GIACENZA);
    for (int n = 0; n < Sizes; ++n) {
        std::snprintf(names_[n], sizeof names_[n], "GIACTAG%02d", n + 1);
        Column(0, names_[n], sizes_[n]);
    }
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    if (joinMode_ == 1 || joinMode_ == 2) {
        SetTableName("ANAMAGA", false);
        Column(1, "DESCRIZION", DESCRIZION);
        Column(1, "CODTAGLIA", CODTAGLIA);
        Column(1, "UNITAMIVEN", UNITAMIVEN);
    }
    if (joinMode_ == 2) {
        SetTableName("TABUBICA", false);
        Column(2, "PIANO", PIANO);
        Column(2, "CORRIDOIO", CORRIDOIO);
        Column(2, "FILA", FILA);
        Column(2, "SCAFFALE", SCAFFALE);
        Column(2, "PIANOSCAFF", PIANOSCAFF);
        Column(2, "DESCRIZION", DESCRUBICA);
        if (byWarehouse_) {
            SetTableName("TABMAGAZ", false);
            Column(3, "DESCRMAGAZ", DESCRMAGAZ);
        }
    }
    Indexes({{"MUAGUBIC", UniqueKey("GIAUBICA", "MUAGUBIC", "VAVEVOZED,UBICAZIONE,ARTICOLO")},
             {"UAGUBIC", "CREATE INDEX UAGUBIC ON GIAUBICA (UBICAZIONE,ARTICOLO)"}});
    ClearRecord();
}

QVObjGIAUBICA::~QVObjGIAUBICA() = default;

void QVObjGIAUBICA::ClearRecord() {
    ClearColumns();
    DESCRMAGAZ[0] = '\0';
    OnlyStocked = OnlyEmpty = 'N';
    DimensionCount = SizeCount = 0;
    std::memset(DimensionCaption, 0, sizeof DimensionCaption);
    PrintDimensions = PrintSizes = false;
    if (print_) print_->Reset();
}

bool QVObjGIAUBICA::FormatPrintLine(char* buffer, int kind) { return print_->Line(buffer, kind); }

SqlCondition QVObjGIAUBICA::Identifier(const char* warehouse, const char* location, const char* article) const {
    if (!byWarehouse_) return SqlCondition("UBICAZIONE='%-10.10s' AND ARTICOLO='%-30.30s'", location, article);
    if (IsBlank(warehouse))
        return SqlCondition("VAVEVOZED IS NULL AND UBICAZIONE='%-10.10s' AND ARTICOLO='%-30.30s'", location, article);
    return SqlCondition("VAVEVOZED='%-3.3s' AND UBICAZIONE='%-10.10s' AND ARTICOLO='%-30.30s'", warehouse, location, article);
}

bool QVObjGIAUBICA::FindByCode(const char* code) {
    if (joinMode_ != 0) return false;
    const char* text = code ? code : "";
    size_t length = std::strlen(text);
    char warehouse[4];
    char location[11];
    char article[31];
    std::snprintf(warehouse, sizeof warehouse, "%-3.3s", text);
    std::snprintf(location, sizeof location, "%-10.10s", length > 3 ? text + 3 : "");
    std::snprintf(article, sizeof article, "%-30.30s", length > 13 ? text + 13 : "");
    SqlCondition identifier = Identifier(warehouse, location, article);
    if (SelectWhere(identifier, true)) return true;
    ClearRecord();
    std::snprintf(VAVEVOZED, sizeof VAVEVOZED, "%s", byWarehouse_ ? warehouse : "");
    std::snprintf(UBICAZIONE, sizeof UBICAZIONE, "%s", location);
    std::snprintf(ARTICOLO, sizeof ARTICOLO, "%s", article);
    return CreateAndFind(identifier);
}

bool QVObjGIAUBICA::AddStock(double quantity, const double* sizes) {
    SqlCondition statement("UPDATE GIAUBICA SET ");
    if (quantity != 0) statement.Add("GIACENZA=GIACENZA%+f,", quantity);
    for (int n = 0; sizes && n < Sizes; ++n)
        if (sizes[n] != 0) statement.Add("%s=%s%+f,", names_[n], names_[n], sizes[n]);
    statement.Add("ULT_AGG='%s',UTENTE='%s' WHERE ", Date(), User());
    statement.AddText(Identifier(VAVEVOZED, UBICAZIONE, ARTICOLO).Text());
    ClearIncrementError();
    RunIncrement(statement);
    return !IncrementFailed();
}

bool QVObjGIAUBICA::BrowseFrom(const char* value, int key) {
    if (key != 0) return false;
    const char* text = value ? value : "";
    char article[31];
    char warehouse[4] = "";
    std::snprintf(article, sizeof article, "%.30s", text);
    if (std::strlen(text) > 30) std::snprintf(warehouse, sizeof warehouse, "%.3s", text + 30);
    SqlCondition condition;
    if (byWarehouse_ && !IsBlank(warehouse)) {
        condition.Add("GIAUBICA.VAVEVOZED='%s' ", warehouse);
        if (!IsBlank(article)) condition.Add("AND GIAUBICA.ARTICOLO='%-30.30s'", article);
    } else if (!IsBlank(article)) {
        condition.Add("GIAUBICA.ARTICOLO='%-30.30s'", article);
    } else {
        condition.AddText("GIAUBICA.GIACENZA>=0 OR GIAUBICA.GIACENZA<0 ");
    }
    condition.AddText(" ORDER BY GIAUBICA.UBICAZIONE");
    return SelectWhere(condition, false);
}

bool QVObjGIAUBICA::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    if (byWarehouse_)
        std::snprintf(buffer, 80, "%10.10s %3.3s %14.*f %30.30s", UBICAZIONE, VAVEVOZED, QuantityDecimals, GIACENZA, ARTICOLO);
    else
        std::snprintf(buffer, 80, "%10.10s %14.*f %30.30s", UBICAZIONE, QuantityDecimals, GIACENZA, ARTICOLO);
    std::snprintf(buffer + 80, 80, "%s", UBICAZIONE);
    return true;
}

bool QVObjGIAUBICA::BrowseRange(const char*, const char*, int key) {
    if (key != 0) return false;
    QVDbase* db = GetConnection();
    auto low = [db](const char* bound, int width) { return IsBlank(bound) ? db->LowValue(width) : bound; };
    auto high = [db](const char* bound, int width) { return IsBlank(bound) ? db->HighValue(width) : bound; };
    SqlCondition condition;
    if (byWarehouse_)
        condition.Add("GIAUBICA.VAVEVOZED>='%s' AND GIAUBICA.VAVEVOZED<='%s' AND ", low(WarehouseFrom, 3), high(WarehouseTo, 3));
    condition.Add("GIAUBICA.UBICAZIONE>='%s' AND GIAUBICA.UBICAZIONE<='%s' AND ", low(LocationFrom, 10), high(LocationTo, 10));
    condition.Add("GIAUBICA.ARTICOLO>='%s' AND GIAUBICA.ARTICOLO<='%s' ", low(ArticleFrom, 30), high(ArticleTo, 30));
    if (joinMode_ == 1) condition.AddText("AND GIAUBICA.ARTICOLO=ANAMAGA.CODICE ");
    if (joinMode_ == 2 && byWarehouse_)
        condition.AddText("AND GIAUBICA.ARTICOLO=ANAMAGA.CODICE AND GIAUBICA.UBICAZIONE=TABUBICA.CODUBICA AND "
                          "GIAUBICA.VAVEVOZED=TABUBICA.VAVEVOZED AND GIAUBICA.VAVEVOZED=TABMAGAZ.CODMAGAZ ");
    else if (joinMode_ == 2)
        condition.AddText("AND GIAUBICA.ARTICOLO=ANAMAGA.CODICE AND GIAUBICA.UBICAZIONE=TABUBICA.CODUBICA ");
    if (OnlyStocked == 'S') condition.AddText("AND GIAUBICA.GIACENZA<>0 ");
    if (OnlyEmpty == 'S') condition.AddText("AND GIAUBICA.GIACENZA=0 ");
    condition.AddText("ORDER BY GIAUBICA.VAVEVOZED,GIAUBICA.UBICAZIONE,GIAUBICA.ARTICOLO");
    return SelectWhere(condition, false);
}
