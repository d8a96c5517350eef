#include "QVObjINVII.h"

#include "db/RecordSettings.h"
#include "db/TransactionScope.h"

#include <cstring>
#include <string>

QVObjINVII::QVObjINVII(QVDbase* connection, bool numericCodes, int codeWidth, bool contactJoin)
    : QVTableRecord(connection, ObjectId), numericCodes_(numericCodes), codeWidth_(codeWidth), contactJoin_(contactJoin) {
    SetTableName("INVII", true);
    Column(0, "TIPOCF", TIPOCF);
    Column(0, "CODCF", CODCF);
    Column(0, "TIPODOCUM", TIPODOCUM);
    Column(0, "RIFERIMENT", RIFERIMENT);
    Column(0, "TIPOEFFETT", TIPOEFFETT);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    if (contactJoin_) {
        SetTableName("TABRIAZ", true);
        Column(1, "NOMINATIVO", NOMINATIVO);
        Column(1, "E_MAILL", E_MAILL);
        Column(1, "PFAX", PFAX);
        Column(1, "FAX", FAX);
    }
    Indexes({{"TDINVII", "CREATE INDEX TDINVII ON INVII (TIPOCF, CODCF, TIPODOCUM, RIFERIMENT)", &UniqueIndexes},
             {"TFINVII", "CREATE INDEX TFINVII ON INVII (TIPOCF, CODCF, TIPOEFFETT, RIFERIMENT)"}});
    ClearRecord();
}

bool QVObjINVII::FindByCode(const char* key) {
    if (!key || std::strlen(key) != KeyLength) {
        ClearRecord();
        ClearUniqueIdentifier();
        SetEndOfData(true);
        return false;
    }
    std::string text(key);
    SqlCondition condition("TIPOCF='%s' AND CODCF='%s' AND TIPODOCUM='%s' AND RIFERIMENT='%s'", text.substr(0, 1).c_str(),
                           text.substr(1, 10).c_str(), text.substr(11, 2).c_str(), text.substr(13, 3).c_str());
    return SelectWhere(condition, true);
}

bool QVObjINVII::BrowseRange(const char* partyKey, const char* documentType, int kind) {
    std::string party = partyKey ? partyKey : "";
    std::string type = party.substr(0, 1);
    std::string code = party.size() > 1 ? party.substr(1, 10) : "";
    SqlCondition condition;
    if ((kind == 0 || kind == 1) && !contactJoin_) {
        condition.Add("TIPOCF='%s' AND CODCF='%10s'", type.c_str(), code.c_str());
    } else if (kind == 2 && contactJoin_) {
        condition.Add("INVII.TIPOCF=TABRIAZ.TIPOCF AND INVII.CODCF=TABRIAZ.CODCF AND INVII.RIFERIMENT=TABRIAZ.CODICE AND "
                      "INVII.TIPOCF='%s' AND INVII.CODCF='%10s' AND INVII.TIPODOCUM='%s'",
                      type.c_str(), code.c_str(), documentType ? documentType : "");
    } else {
        return false;
    }
    condition.AddText(" ORDER BY INVII.CODCF,INVII.TIPODOCUM,INVII.RIFERIMENT");
    return SelectWhere(condition, false);
}

bool QVObjINVII::SetPartyTypeCustomer(const char* partyCode) {
    TransactionScope transaction(GetConnection());
    if (!ExecuteBuilt(SqlCondition("UPDATE INVII SET TIPOCF='C' WHERE CODCF='%s'", partyCode ? partyCode : ""))) {
        transaction.Rollback();
        return false;
    }
    return transaction.Commit();
}

bool QVObjINVII::DeleteParty(const char* partyCode) {
    if (contactJoin_) return false;
    return ExecuteBuilt(SqlCondition("DELETE FROM INVII WHERE CODCF='%s'", partyCode ? partyCode : ""));
}
