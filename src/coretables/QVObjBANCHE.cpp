#include "QVObjBANCHE.h"

#include "QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "tables/QVObjABICAB.h"

#include <cstdio>
#include <cstring>

QVObjBANCHE::QVObjBANCHE(QVDbase* company, QVDbase* common, bool numericAccounts, int accountWidth, bool threeKeys)
    : QVTableRecord(company, ObjectId),
      accounts_(std::make_unique<QVObjPIACON>(company, numericAccounts, accountWidth, "A", false)),
      branches_(std::make_unique<QVObjABICAB>(common ? common : company)),
      threeKeys_(threeKeys) {
    SetTableName("BANCHE", true);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "TIPO_CC", TIPO_CC);
    Column(0, "NUMERO_CC", NUMERO_CC);
    Column(0, "CODBANCA", CODBANCA);
    Column(0, "FIDO", FIDO);
    Column(0, "INTSUPFIDO", INTSUPFIDO);
    Column(0, "GGBANCAFP", GGBANCAFP);
    Column(0, "GGBANCASP", GGBANCASP);
    Column(0, "SPESEEFFET", SPESEEFFET);
    Column(0, "SPESECONTO", SPESECONTO);
    Column(0, "SPESEINSOL", SPESEINSOL);
    Column(0, "SPESECHIUS", SPESECHIUS);
    Column(0, "COMMAXSCOP", COMMAXSCOP);
    Column(0, "LIMESCLUS", LIMESCLUS);
    Column(0, "SPESESCRIT", SPESESCRIT);
    Column(0, "LIMMAXSCOP", LIMMAXSCOP);
    Column(0, "GGXINTPAS", GGXINTPAS);
    Column(0, "GGXINTATT", GGXINTATT);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "EFIDO", EFIDO);
    Column(0, "ESPESEEFFE", ESPESEEFFE);
    Column(0, "ESPESECONT", ESPESECONT);
    Column(0, "ESPESEINSO", ESPESEINSO);
    Column(0, "ESPESECHIU", ESPESECHIU);
    Column(0, "ESPESESCRI", ESPESESCRI);
    Column(0, "ELIMMAXSCO", ELIMMAXSCO);
    Column(0, "GG_RICBAN", GG_RICBAN);
    Column(0, "GG_RIBA", GG_RIBA);
    Column(0, "GG_TRATTA", GG_TRATTA);
    Column(0, "GG_TRATTAC", GG_TRATTAC);
    Column(0, "GG_CAMB", GG_CAMB);
    Column(0, "GG_RID", GG_RID);
    Column(0, "CIN", CIN);
    Column(0, "IBAN", IBAN);
    Column(0, "BIC", BIC);
    Column(0, "IBIR_MD_SN", IBIR_MD_SN);
    Column(0, "DTVLBON_SN", DTVLBON_SN, "N");
    RecordText({"SOTTOCONTO", "TIPO_CC",    "NUMERO_CC",  "CODBANCA",   "FIDO",       "INTSUPFIDO", "GGBANCAFP",
                "GGBANCASP",  "SPESEEFFET", "SPESECONTO", "SPESEINSOL", "SPESECHIUS", "COMMAXSCOP", "LIMMAXSCOP",
                "SPESESCRIT", "LIMESCLUS",  "GGXINTPAS",  "GGXINTATT",  "STATO",      "UTENTE",     "ULT_AGG"});
    BrowseKeys(15200, {});
    Indexes({{"SBANCHE", "CREATE INDEX SBANCHE ON BANCHE (SOTTOCONTO)", &UniqueIndexes}});
    ClearRecord();
}

QVObjBANCHE::~QVObjBANCHE() = default;

const char* QVObjBANCHE::GetKeyCaption(int key) {
    if (threeKeys_) {
        if (key == 0) return DescriptionKeyCaption;
        if (key == 1) return GetMessageText(15201);
    }
    return key == BankKey() ? GetMessageText(15202) : nullptr;
}

const char* QVObjBANCHE::GetKeyMask(int key) {
    if (threeKeys_ && key == 0) return accounts_->GetKeyMask(0);
    if (threeKeys_ && key == 1) return accounts_->GetKeyMask(1);
    return key == BankKey() ? accounts_->GetKeyMask(1) : nullptr;
}

void QVObjBANCHE::SynchroniseAccount(bool unlessHeld) {
    if (unlessHeld && std::strcmp(accounts_->SOTTOCONTO, SOTTOCONTO) == 0) return;
    if (accounts_->FindByCode(SOTTOCONTO)) {
        std::snprintf(AccountDescription, sizeof AccountDescription, "%s", accounts_->DESCRIZION);
        return;
    }
    accounts_->ClearRecord();
    AccountDescription[0] = '\0';
}

bool QVObjBANCHE::BrowseFrom(const char* value, int key) {
    if (threeKeys_ && (key == 0 || key == 1)) {
        delegating_ = true;
        bool found = accounts_->BrowseFrom(value, key);
        SetEndOfData(accounts_->IsEOF());
        return found;
    }
    if (key != BankKey()) return false;
    delegating_ = false;
    const char* text = value && value[0] ? value : " ";
    SqlCondition condition("SOTTOCONTO>='%s'", accounts_->IsEmptyAccount(text) ? " " : accounts_->AccountKey(text));
    if (OrderByOn()) condition.AddText(" ORDER BY SOTTOCONTO");
    if (!SelectWhere(condition, false)) return false;
    SynchroniseAccount(false);
    return true;
}

bool QVObjBANCHE::Fetch() {
    if (delegating_) {
        if (accounts_->Fetch()) return true;
        SetEndOfData(true);
        delegating_ = false;
        return false;
    }
    if (!QVTableRecord::Fetch()) return false;
    SynchroniseAccount(true);
    return true;
}

bool QVObjBANCHE::FormatBrowseLine(char* buffer, int key) {
    if (threeKeys_ && (key == 0 || key == 1)) {
        accounts_->FormatBrowseLine(buffer, key);
        return true;
    }
    if (key != BankKey()) return false;
    const char* account = accounts_->NormalizeAccount(SOTTOCONTO);
    std::snprintf(buffer, 80, "%s  %50.50s", account, AccountDescription);
    std::snprintf(buffer + 80, 80, "%s", account);
    return true;
}

bool QVObjBANCHE::FindByCode(const char* account) {
    if (!SelectWhere(SqlCondition("SOTTOCONTO='%s'", accounts_->AccountKey(account ? account : "")), true)) return false;
    SynchroniseAccount(false);
    return true;
}

bool QVObjBANCHE::BrowseRange(const char* from, const char* to, int key) {
    if (key < 0 || key > 2) return false;
    delegating_ = false;
    SqlCondition condition("SOTTOCONTO>='%s' AND SOTTOCONTO<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY SOTTOCONTO");
    if (!SelectWhere(condition, false)) return false;
    SynchroniseAccount(false);
    return true;
}

bool QVObjBANCHE::LookupBranch(const char* bankCode) {
    const char* code = bankCode ? bankCode : "";
    size_t length = std::strlen(code);
    char key[16];
    std::snprintf(key, sizeof key, "%5.5s%5.5s", code, length > 6 ? code + 6 : "");
    if (!branches_->FindByCode(key) || branches_->STATO[0] != 'S') {
        BranchDescription[0] = '\0';
        return false;
    }
    std::snprintf(BranchDescription, sizeof BranchDescription, "%s", branches_->DESCRIZION);
    return true;
}

void QVObjBANCHE::ClearRecord() {
    accounts_->ClearRecord();
    delegating_ = false;
    ClearColumns();
    AccountDescription[0] = '\0';
    BranchDescription[0] = '\0';
}
