#include "QVObjGIACTAG.h"

#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjGIACTAG::QVObjGIACTAG(QVDbase* connection, const char* year, const char* date, const char* user)
    : StockTotalRecord(connection, ObjectId, year, date, user) {
    std::snprintf(year_, sizeof year_, "%s", year ? year : "");
    SetTableName("GIACTAG", true);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "ARTICOLO", ARTICOLO);
    for (int n = 0; n < Sizes; ++n) {
        std::snprintf(names_[n][0], sizeof names_[n][0], "GIACTAG%02d", n + 1);
        std::snprintf(names_[n][1], sizeof names_[n][1], "CONSTAG%02d", n + 1);
        Column(0, names_[n][0], sizes_[n].stock);
        Column(0, names_[n][1], sizes_[n].available);
    }
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "UTENTE", UTENTE);
    Indexes({{"EMAGIACT", UniqueKey("GIACTAG", "EMAGIACT", "ESERCIZIO,VAVEVOZED,ARTICOLO")}});
    ClearRecord();
    std::snprintf(ESERCIZIO, sizeof ESERCIZIO, "%s", year_);
}

void QVObjGIACTAG::ClearRecord() {
    char year[sizeof ESERCIZIO];
    std::memcpy(year, ESERCIZIO, sizeof year);
    ClearColumns();
    std::memcpy(ESERCIZIO, year, sizeof year);
}

void QVObjGIACTAG::ClearSizeIncrements() {
    for (Size& size : sizes_) size.stock = size.available = 0;
}

void QVObjGIACTAG::RunList(bool stockFamily, const SqlCondition& where) {
    SqlCondition statement("UPDATE GIACTAG SET ");
    const char* family = stockFamily ? "GIACTAG" : "CONSTAG";
    AppendIncrements(statement, [family](const char* name) { return std::strncmp(name, family, 7) == 0; });
    statement.Add("ULT_AGG='%s',UTENTE='%s' WHERE ", Date(), User());
    statement.AddText(where.Text());
    if (where.Overflowed()) statement = SqlCondition();
    RunIncrement(statement);
}

void QVObjGIACTAG::AddSizeStock(bool withTotal) {
    bool named = !IsBlank(VAVEVOZED);
    SqlCondition yearTotal("ESERCIZIO='%s' AND ARTICOLO='%-30.30s' AND VAVEVOZED IS NULL", year_, ARTICOLO);
    SqlCondition yearOwn("ESERCIZIO='%s' AND ARTICOLO='%-30.30s' AND VAVEVOZED='%-3.3s'", year_, ARTICOLO, VAVEVOZED);
    SqlCondition allTotal("ARTICOLO='%-30.30s' AND VAVEVOZED IS NULL", ARTICOLO);
    SqlCondition allOwn("ARTICOLO='%-30.30s' AND VAVEVOZED='%-3.3s'", ARTICOLO, VAVEVOZED);
    if (!withTotal) {
        RunList(true, yearOwn);
        RunList(false, allOwn);
        return;
    }
    RunList(true, yearTotal);
    if (named) RunList(true, yearOwn);
    RunList(false, allTotal);
    if (named) RunList(false, allOwn);
}

void QVObjGIACTAG::AddSizeConstag(bool withTotal) {
    if (!IsBlank(VAVEVOZED)) RunList(false, SqlCondition("ARTICOLO='%-30.30s' AND VAVEVOZED='%-3.3s'", ARTICOLO, VAVEVOZED));
    if (withTotal) RunList(false, SqlCondition("ARTICOLO='%-30.30s' AND VAVEVOZED IS NULL", ARTICOLO));
}

void QVObjGIACTAG::CarriedAvailability(const SqlCondition& anyYear, double (&carried)[Sizes]) {
    for (double& value : carried) value = 0;
    if (SelectWhere(anyYear, false))
        for (int n = 0; n < Sizes; ++n) carried[n] = sizes_[n].available;
    CloseStatement();
}

bool QVObjGIACTAG::CreateRow(const char* warehouse, const char* article, const SqlCondition& anyYear,
                             const SqlCondition& identifier) {
    double carried[Sizes];
    CarriedAvailability(anyYear, carried);
    ClearRecord();
    std::snprintf(VAVEVOZED, sizeof VAVEVOZED, "%s", warehouse);
    std::snprintf(ARTICOLO, sizeof ARTICOLO, "%s", article);
    std::snprintf(ESERCIZIO, sizeof ESERCIZIO, "%s", year_);
    for (int n = 0; n < Sizes; ++n) sizes_[n].available = carried[n];
    return CreateAndFind(identifier);
}

bool QVObjGIACTAG::FindByCode(const char* code) {
    char warehouse[4];
    char article[31];
    SplitKey(code, warehouse, article);
    bool noWarehouse = IsBlank(warehouse);
    SqlCondition own = noWarehouse
        ? SqlCondition("ESERCIZIO='%s' AND VAVEVOZED IS NULL AND ARTICOLO='%s'", year_, article)
        : SqlCondition("ESERCIZIO='%s' AND VAVEVOZED='%s' AND ARTICOLO='%s'", year_, warehouse, article);
    if (SelectWhere(own, true)) return true;
    if (IsBlank(article)) return false;
    SqlCondition totalAnyYear("VAVEVOZED IS NULL AND ARTICOLO='%s'", article);
    SqlCondition ownAnyYear = noWarehouse ? totalAnyYear : SqlCondition("VAVEVOZED='%s' AND ARTICOLO='%s'", warehouse, article);
    if (!CreateRow(noWarehouse ? "" : warehouse, article, ownAnyYear, own)) return false;
    if (noWarehouse) return true;
    SqlCondition total("VAVEVOZED IS NULL AND ESERCIZIO='%s' AND ARTICOLO='%s'", year_, article);
    if (!SelectWhere(total, true) && !CreateRow("", article, totalAnyYear, total)) return false;
    return SelectWhere(own, true);
}

bool QVObjGIACTAG::BrowseRange(const char* from, const char* to, int key) {
    const char* text = from ? from : "";
    const char* article = to ? to : "";
    if (key == 0) {
        char year[5];
        std::snprintf(year, sizeof year, "%-4.4s", text);
        const char* warehouse = std::strlen(text) > 4 ? text + 4 : "";
        return SelectWhere(SqlCondition("ESERCIZIO>='%s' AND ARTICOLO='%-30.30s' AND VAVEVOZED='%-3.3s'  ORDER BY VAVEVOZED",
                                        year, article, warehouse),
                           false);
    }
    if (key == 1)
        return SelectWhere(SqlCondition("ESERCIZIO>='%s' AND ARTICOLO='%-30.30s' AND (VAVEVOZED IS NULL OR VAVEVOZED = '   ')",
                                        text, article),
                           false);
    return false;
}
