#include "QVObjRIGINV.h"

#include "admin/QVCurrency.h"
#include "db/CompanyModeSettings.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

QVObjRIGINV::QVObjRIGINV(QVDbase* connection, const char* inventory, int codeLength, const char* codeType,
                         bool locationMode)
    : QVTableRecord(connection, ObjectId), numericCodes_(!(codeType && codeType[0] == 'A')),
      locationMode_(locationMode) {
    SetTableName("RIGINV", true);
    Column(0, "CODICE", CODICE);
    Column(0, "NUMERO", NUMERO);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "UM", UM);
    Column(0, "GIACENZA", GIACENZA);
    Column(0, "RILEVATO", RILEVATO);
    Column(0, "PREZZO", PREZZO);
    Column(0, "EPREZZO", EPREZZO);
    Column(0, "REVIS_SN", REVIS_SN, "N");
    Column(0, "TAGLIE_SN", TAGLIE_SN, "N");
    Column(0, "CODTAGLIA", CODTAGLIA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "UBICAZIONE", UBICAZIONE);
    std::memset(keyMask_, numericCodes_ ? '#' : 'X', static_cast<size_t>(std::clamp(codeLength, 0, 30)));
    BrowseKeys(0, {{DescriptionMask}, {keyMask_}});
    Indexes({{"CRIGINV", "CREATE INDEX CRIGINV ON RIGINV (CODICE,ARTICOLO,VAVEVOZED)"},
             {"DRIGINV", "CREATE INDEX DRIGINV ON RIGINV (CODICE,DESCRIZION)"},
             {"URIGINV", "CREATE INDEX URIGINV ON RIGINV (CODICE,ARTICOLO,VAVEVOZED,UBICAZIONE)"}});
    std::snprintf(inventory_, sizeof inventory_, "%s", inventory ? inventory : "");
    ClearRecord();
}

void QVObjRIGINV::ClearRecord() {
    ClearColumns();
    warehouse_[0] = '\0';
}

void QVObjRIGINV::SetWarehouseFilter(const char* warehouse) {
    std::snprintf(warehouse_, sizeof warehouse_, "%.3s", warehouse && !IsBlank(warehouse) ? warehouse : "");
}

void QVObjRIGINV::StoredCode(const char* value, char (&out)[31]) const {
    std::snprintf(out, sizeof out, numericCodes_ ? "%30s" : "%-30s", value ? value : "");
}

const char* QVObjRIGINV::Order() const {
    return locationMode_ ? " ORDER BY ARTICOLO,VAVEVOZED,UBICAZIONE" : " ORDER BY ARTICOLO,VAVEVOZED";
}

bool QVObjRIGINV::BrowseFrom(const char* valueIn, int key) {
    const char* value = valueIn ? valueIn : "";
    SqlCondition condition;
    if (key == 0) {
        condition.Add("CODICE='%s' AND DESCRIZION>='%s'", inventory_, value);
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
    } else if (key == 1) {
        condition.Add(numericCodes_ ? "CODICE='%s' AND ARTICOLO>='%30.30s'" : "CODICE='%s' AND ARTICOLO>='%s'",
                      inventory_, value);
        if (OrderByOn()) condition.AddText(" ORDER BY ARTICOLO");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjRIGINV::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    // The list text holds 79 characters: the location's last ones do not show.
    char line[128];
    std::snprintf(line, sizeof line, "%30.30s %40.40s", ARTICOLO, DESCRIZION);
    if (locationMode_) std::snprintf(line + 71, sizeof line - 71, "%10.10s", UBICAZIONE);
    std::snprintf(buffer, 80, "%.79s", line);
    std::snprintf(buffer + 80, 80, "%s", ARTICOLO);
    return true;
}

bool QVObjRIGINV::FindByCode(const char* article) {
    SqlCondition condition("CODICE='%s' AND ARTICOLO='%s'", inventory_, article ? article : "");
    condition.AddIfGiven(" AND VAVEVOZED='%s'", VAVEVOZED);
    condition.AddIfGiven(" AND UBICAZIONE='%s'", UBICAZIONE);
    return SelectWhere(condition, true);
}

bool QVObjRIGINV::BrowseRange(const char* fromIn, const char* toIn, int kind) {
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    char low[31];
    char high[31];
    StoredCode(from, low);
    StoredCode(to, high);
    SqlCondition condition;
    switch (kind) {
    case 0:
        condition.Add("CODICE='%s' AND DESCRIZION>='%s' AND DESCRIZION<='%s'", inventory_, from, to);
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
        break;
    case 1:
        condition.Add("CODICE='%s' AND ARTICOLO>='%s' AND ARTICOLO<='%s'", inventory_, low, high);
        if (OrderByOn()) condition.AddText(" ORDER BY ARTICOLO");
        break;
    case 2:
        condition.Add("CODICE='%s'", inventory_).AddText(Order());
        break;
    case 3:
        condition.Add("CODICE='%s' AND VAVEVOZED>='%3.3s'", inventory_, warehouse_);
        condition.AddText(locationMode_ ? " ORDER BY VAVEVOZED,UBICAZIONE" : " ORDER BY VAVEVOZED");
        break;
    case 4:
    case 5:
        condition.Add("CODICE='%s'", inventory_);
        if (warehouse_[0]) condition.Add(" AND VAVEVOZED='%3.3s'", warehouse_);
        if (kind == 4)
            condition.Add(" AND ARTICOLO>='%s'", from);
        else if (locationMode_)
            condition.Add(" AND NUMERO>%d", lastRowNumber_);
        else
            condition.Add(" AND ARTICOLO>'%s'", from);
        condition.AddText(Order());
        break;
    case 6:
        condition.Add("CODICE='%s' ORDER BY NUMERO", from);
        break;
    default:
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjRIGINV::SelectByNumber(double number) {
    return SelectWhere(SqlCondition("NUMERO=%f AND CODICE='%s'", number, inventory_), false);
}

bool QVObjRIGINV::HasUncountedRows(const char* inventory) {
    bool found = SelectWhere(SqlCondition("CODICE='%s' AND REVIS_SN='N'", inventory ? inventory : ""), false);
    // A selection that failed proves nothing counted: the inventory is taken as still open.
    if (!found && GetErrorCode() != 0) return true;
    while (Fetch()) {
    }
    return found;
}

bool QVObjRIGINV::RecordCount(const char* article, const char* warehouse, double counted, double price,
                              const char* location) {
    const QVCurrency& currency = QVCurrency::Application();
    PREZZO = price;
    if (DualCurrencyMode && EuroYear) {
        EPREZZO = price;
        PREZZO = currency.FromBase(price, NationalDecimals);
    } else if (DualCurrencyMode) {
        EPREZZO = currency.ToBase(price, currency.PriceDecimals());
    }
    RILEVATO = counted;
    std::snprintf(REVIS_SN, sizeof REVIS_SN, "S");
    SqlCondition statement;
    if (DualCurrencyMode)
        statement.Add("UPDATE RIGINV SET PREZZO=%f,RILEVATO=%f,EPREZZO=%f,REVIS_SN='S' WHERE CODICE='%s' AND ARTICOLO='%s'",
                      PREZZO, counted, EPREZZO, inventory_, article ? article : "");
    else
        statement.Add("UPDATE RIGINV SET PREZZO=%f,RILEVATO=%f,REVIS_SN='S' WHERE CODICE='%s' AND ARTICOLO='%s' ", PREZZO,
                      counted, inventory_, article ? article : "");
    if (warehouse) statement.AddIfGiven(" AND VAVEVOZED='%s'", warehouse);
    if (location) statement.AddIfGiven(" AND UBICAZIONE='%s'", location);
    TransactionScope transaction(GetConnection());
    if (!ExecuteBuilt(statement)) {
        transaction.Rollback();
        return false;
    }
    return transaction.Commit();
}

bool QVObjRIGINV::DeleteInventory(const char* inventory) {
    return ExecuteBuilt(SqlCondition("DELETE FROM RIGINV WHERE CODICE='%s'", inventory ? inventory : ""));
}

bool QVObjRIGINV::RenumberRows() {
    struct Row {
        std::string article, warehouse, location;
    };
    std::vector<Row> rows;
    if (BrowseRange("", "", 2)) {
        do rows.push_back({ARTICOLO, VAVEVOZED, UBICAZIONE});
        while (Fetch());
    }
    if (GetErrorCode() != 0) return false;
    TransactionScope transaction(GetConnection());
    int number = 0;
    for (const Row& row : rows) {
        // The row's own values: a short inventory code right-aligned in five would name no row.
        SqlCondition identifier("CODICE='%s' AND ARTICOLO='%s' AND VAVEVOZED='%s'", inventory_, row.article.c_str(),
                                row.warehouse.c_str());
        if (locationMode_) identifier.Add(" AND UBICAZIONE='%s'", row.location.c_str());
        SetUniqueIdentifier(identifier);
        Lock();
        bool updated = ExecuteBuilt(SqlCondition("UPDATE RIGINV SET NUMERO=%d WHERE ", ++number).AddText(identifier));
        Unlock();
        if (!updated) {
            transaction.Rollback();
            return false;
        }
    }
    return transaction.Commit();
}
