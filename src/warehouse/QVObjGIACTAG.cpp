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

// The availability belongs to no year: its increments reach the rows of every year.
void QVObjGIACTAG::AddSizeStock(bool withTotal) {
    AddToRows("GIACTAG", VAVEVOZED, ARTICOLO, withTotal, [](const char* name) { return std::strncmp(name, "GIACTAG", 7) == 0; });
    AddSizeConstag(withTotal);
}

void QVObjGIACTAG::AddSizeConstag(bool withTotal) {
    auto everyYear = [this](const char* warehouse) {
        SqlCondition statement("UPDATE GIACTAG SET ");
        AppendIncrements(statement, [](const char* name) { return std::strncmp(name, "CONSTAG", 7) == 0; });
        statement.Add("ULT_AGG='%s',UTENTE='%s' WHERE ", Date(), User());
        if (IsBlank(warehouse)) statement.Add("ARTICOLO='%-30.30s' AND VAVEVOZED IS NULL", ARTICOLO);
        else statement.Add("ARTICOLO='%-30.30s' AND VAVEVOZED='%-3.3s'", ARTICOLO, warehouse);
        RunIncrement(statement);
    };
    if (withTotal) everyYear("");
    if (!IsBlank(VAVEVOZED)) everyYear(VAVEVOZED);
}

SqlCondition QVObjGIACTAG::RowCondition(const char* warehouse, const char* article) const {
    return YearRowCondition(year_, warehouse, article);
}

// A new row starts from the availability of a row of any year of the same warehouse and article.
void QVObjGIACTAG::PrepareNewRow(const char* warehouse, const char* article) {
    double carried[Sizes] = {};
    SqlCondition anyYear = IsBlank(warehouse) ? SqlCondition("VAVEVOZED IS NULL AND ARTICOLO='%-30.30s'", article)
                                              : SqlCondition("VAVEVOZED='%-3.3s' AND ARTICOLO='%-30.30s'", warehouse, article);
    if (SelectWhere(anyYear, false))
        for (int n = 0; n < Sizes; ++n) carried[n] = sizes_[n].available;
    CloseStatement();
    ClearRecord();
    std::snprintf(VAVEVOZED, sizeof VAVEVOZED, "%s", warehouse);
    std::snprintf(ARTICOLO, sizeof ARTICOLO, "%s", article);
    std::snprintf(ESERCIZIO, sizeof ESERCIZIO, "%s", year_);
    for (int n = 0; n < Sizes; ++n) sizes_[n].available = carried[n];
}

bool QVObjGIACTAG::FindByCode(const char* code) { return FindOrCreate(code); }

bool QVObjGIACTAG::ReadRow(const char* year, const char* warehouse, const char* article) {
    bool found = SelectWhere(YearRowCondition(year, warehouse, article), false);
    CloseStatement();
    if (!found) ClearRecord();
    return found;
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
