#include "YearDeletion.h"

#include "QVObjESC.h"
#include "QVObjPIACON.h"
#include "accounting/QVObjMOVCO.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "tables/QVObjRIGINV.h"
#include "tables/QVObjTESINV.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
// The seven-character document, movement and VAT numbers of a year, from the lowest to the
// highest: every number from 0000000 to 9999999.
const char* const FirstNumber = "0000000";
const char* const LastNumber = "9999999";
// A balance within this distance of zero is settled.
constexpr double SettledTolerance = 0.005;
// The journal rows' selection of open items: every account, in open-item order.
constexpr int OpenItemSelection = 50;

std::string Trimmed(const char* text) {
    std::string value = text ? text : "";
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

// A selection that found nothing leaves the error code at 0; one that failed does not.
bool SelectionFailed(const QVObject& object) { return object.GetErrorCode() != 0; }
}

YearDeletion::YearDeletion(QVDbase* connection, QVObjESC* years) : db_(connection), years_(years) {}

bool YearDeletion::Run(const std::string& year, const std::string& vatYear) {
    year_ = year;
    vatYear_ = vatYear;
    // Whatever the program wrote before stays its own: it is committed before the deletion begins.
    if (db_->InTransaction()) db_->CommitTransaction();
    bool switchWas = db_->TransactionsEnabled();
    db_->EnableTransactions(true);
    db_->BeginTransaction();
    bool ok = Steps();
    if (ok && db_->InTransaction()) ok = db_->CommitTransaction();
    if (!ok && db_->InTransaction()) db_->RollbackTransaction();
    db_->EnableTransactions(switchWas);
    return ok;
}

bool YearDeletion::Execute(const SqlCondition& statement) {
    if (statement.Overflowed()) return false;
    return db_->ExecuteDirect(statement.Text()) && db_->GetErrorCode() == 0;
}

bool YearDeletion::Steps() {
    const char* year = year_.c_str();
    const char* vatYear = vatYear_.c_str();
    return Execute(SqlCondition("DELETE FROM GIACESE WHERE ESERCIZIO='%s'", year)) &&
           Execute(SqlCondition("DELETE FROM NUMERAT WHERE ESERCIZIO='%s'", year)) &&
           Execute(SqlCondition("DELETE FROM TESDOCUM WHERE ESERPROTOC='%s' AND NUMERO>='%s' AND NUMERO<='%s'", year,
                                FirstNumber, LastNumber)) &&
           Execute(SqlCondition("DELETE FROM MOVIMAG WHERE ESERCIZIO='%s' AND NUMERO>='%s' AND NUMERO<='%s'", year,
                                FirstNumber, LastNumber)) &&
           Execute(SqlCondition("DELETE FROM MOVITAG WHERE ESERCIZIO='%s' AND NUMERO>='%s' AND NUMERO<='%s'", year,
                                FirstNumber, LastNumber)) &&
           Execute(SqlCondition("DELETE FROM TASALSOT WHERE ESERCIZIO='%s'", year)) &&
           Execute(SqlCondition(
               "DELETE FROM MOVIVA WHERE ANNOIVA='%s' AND NUMERO>='%s' AND NUMERO<='%s' AND STATO<>'M'", vatYear,
               FirstNumber, LastNumber)) &&
           DeleteJournalOfPlainAccounts() && DeleteSettledOpenItems() &&
           Execute(SqlCondition("DELETE FROM DMOVCEE WHERE ANNORIF='%s'", year)) &&
           Execute(SqlCondition("DELETE FROM TMOVCEE WHERE ANNORIF='%s'", year)) &&
           Execute(SqlCondition("DELETE FROM MOVCE WHERE ESEREG='%s'", year)) && ReadYear() &&
           Execute(SqlCondition("DELETE FROM MOV770 WHERE DATAREG>='%s' AND DATAREG<='%s'", years_->INIZIOESER,
                                years_->FINEESER)) &&
           Execute(SqlCondition("DELETE FROM PAG770 WHERE DATA>='%s' AND DATA<='%s'", years_->INIZIOESER,
                                years_->FINEESER)) &&
           Execute(SqlCondition("DELETE FROM VEIRPEF WHERE DATA>='%s' AND DATA<='%s'", years_->INIZIOESER,
                                years_->FINEESER)) &&
           Execute(SqlCondition("DELETE FROM VERINPS WHERE DATA>='%s' AND DATA<='%s'", years_->INIZIOESER,
                                years_->FINEESER)) &&
           DeleteInventories() &&
           Execute(SqlCondition("DELETE FROM TAGINV WHERE ESERCIZIO='%s'", year)) &&
           Execute(SqlCondition("DELETE FROM REGINT WHERE ANNOCOMPET='%s'", vatYear)) &&
           Execute(SqlCondition("DELETE FROM ESC WHERE CODICE='%s'", year));
}

// The year read again: its first and last day bound the withholding-tax rows, its euro switch
// chooses the amounts of the open items. A year that is not there leaves both empty.
bool YearDeletion::ReadYear() {
    years_->FindByCode(year_.c_str());
    return !SelectionFailed(*years_);
}

// Journal rows of the year on every account that is not kept by open items. The accounts that
// are, are noted for the open-item pass.
bool YearDeletion::DeleteJournalOfPlainAccounts() {
    QVObjPIACON accounts(db_, true, 6, "", false);
    std::vector<std::string> plain;
    openItemAccounts_.clear();
    if (accounts.BrowseRange(db_->LowValue(10), db_->HighValue(10), 1)) {
        do {
            if (std::strcmp(accounts.PARTAP_SN, "N") == 0) plain.emplace_back(accounts.SOTTOCONTO);
            if (std::strcmp(accounts.PARTAP_SN, "S") == 0) openItemAccounts_.insert(Trimmed(accounts.SOTTOCONTO));
        } while (accounts.Fetch());
    }
    if (SelectionFailed(accounts)) return false;
    for (const std::string& account : plain)
        if (!Execute(SqlCondition("DELETE FROM MOVCO WHERE ESECOMPET='%s' AND SOTTOCONTO='%s' AND STATO<>'M'",
                                  year_.c_str(), account.c_str())))
            return false;
    return true;
}

// Open items settled to within half a cent, in the account and in its currency, whose last row
// is not later than the year. The open-item selection lists the rows of every account in
// open-item order; only the accounts kept by open items are weighed, so that the rows of other
// years on the other accounts stay whatever they sum to.
bool YearDeletion::DeleteSettledOpenItems() {
    if (!ReadYear()) return false;
    bool euro = std::strcmp(years_->EURO_SN, "S") == 0;
    QVObjMOVCO rows(db_, "", "", "", false, false);
    rows.CODVALUTA[0] = '\0';
    // In dual currency the rounding rows of the currency that is summed are weighed.
    rows.euroMode = euro;
    std::vector<std::pair<std::string, std::string>> settled;  // reference, account
    if (rows.BrowseRange(db_->LowValue(10), db_->HighValue(10), OpenItemSelection)) {
        std::string reference;
        std::string account;
        std::string lastYear;
        double accountBalance = 0;
        double currencyBalance = 0;
        bool open = false;
        auto close = [&] {
            if (open && std::fabs(accountBalance) <= SettledTolerance && std::fabs(currencyBalance) <= SettledTolerance &&
                lastYear <= year_)
                settled.emplace_back(reference, account);
        };
        do {
            if (!openItemAccounts_.count(Trimmed(rows.SOTTOCONTO))) continue;
            if (!open || reference != rows.NUMRIFSALD || account != rows.SOTTOCONTO) {
                close();
                reference = rows.NUMRIFSALD;
                account = rows.SOTTOCONTO;
                lastYear.clear();
                accountBalance = currencyBalance = 0;
                open = true;
            }
            lastYear = std::max(lastYear, Trimmed(rows.ESECOMPET));
            if (std::strcmp(rows.SOSPESO_SN, "S") == 0) continue;
            double sign = rows.SEGNO[0] == 'D' ? 1 : -1;
            if (!IsBlank(rows.CODVALUTA)) currencyBalance += sign * rows.IMPVALUTA;
            accountBalance += sign * (euro ? rows.EIMPORTO : rows.IMPORTO);
        } while (rows.Fetch());
        close();
    }
    if (SelectionFailed(rows)) return false;
    for (const auto& [reference, account] : settled)
        if (!Execute(SqlCondition("DELETE FROM MOVCO WHERE NUMRIFSALD='%s' AND SOTTOCONTO='%s' AND STATO<>'M'",
                                  reference.c_str(), account.c_str())))
            return false;
    return true;
}

// The physical inventories of the year: each header with its count rows.
bool YearDeletion::DeleteInventories() {
    QVObjTESINV headers(db_, false);
    QVObjRIGINV rows(db_, "", 30, "A", false);
    std::vector<std::string> codes;
    if (headers.BrowseRange(year_.c_str(), year_.c_str(), 2)) {
        do {
            if (Trimmed(headers.ESERCIZIO) == year_ && std::find(codes.begin(), codes.end(), headers.CODICE) == codes.end())
                codes.emplace_back(headers.CODICE);
        } while (headers.Fetch());
    }
    if (SelectionFailed(headers)) return false;
    for (const std::string& code : codes) {
        if (!rows.DeleteInventory(code.c_str())) return false;
        headers.SetUniqueIdentifier(SqlCondition("CODICE='%s'", code.c_str()));
        headers.Lock();
        bool deleted = headers.Delete(true);
        headers.Unlock();
        if (!deleted || db_->GetErrorCode() != 0) return false;
    }
    return true;
}
