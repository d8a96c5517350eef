#include "QVObjTABRIAZ.h"

#include "PartyAddressLookup.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"
#include "tables/QVObjTABMANS.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>

namespace {
const char* const FiftyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
constexpr int ValueOffset = 80;  // the value handed back to the searching field

void TrimTrailingBlanks(char* text) {
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

const char* Given(const char* text) { return text ? text : ""; }
}

QVObjTABRIAZ::QVObjTABRIAZ(QVDbase* company, QVDbase* common, bool numericCodes, int width)
    : QVTableRecord(company, ObjectId),
      parties_(std::make_unique<QVObjCLIFO>(company, "C", numericCodes, width, false)),
      roles_(std::make_unique<QVObjTABMANS>(common ? common : company)),
      addresses_(PartyAddressLookup::Make(company, common, numericCodes, width)) {
    SetTableName("TABRIAZ", true);
    Column(0, "CODICE", CODICE);
    Column(0, "TIPOCF", TIPOCF);
    Column(0, "CODCF", CODCF);
    Column(0, "MANSIONE", MANSIONE);
    Column(0, "NOMINATIVO", NOMINATIVO);
    Column(0, "CODIND", CODIND);
    Column(0, "PTEL", PTEL);
    Column(0, "TEL", TEL);
    Column(0, "PFAX", PFAX);
    Column(0, "FAX", FAX);
    Column(0, "TELEX", TELEX);
    Column(0, "E_MAILL", E_MAILL);
    Column(0, "INTERNETL", INTERNETL);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CONTATB2B", CONTATB2B, "N");
    // The flag of the invoice contact stays out of the record text.
    RecordText({"CODICE", "TIPOCF", "CODCF", "MANSIONE", "NOMINATIVO", "CODIND", "PTEL", "TEL", "PFAX", "FAX", "TELEX",
                "E_MAILL", "INTERNETL", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(11900, {{FiftyX}, {"XXX"}});
    Indexes({{"CTABRIAZ", "CREATE INDEX CTABRIAZ ON TABRIAZ (TIPOCF,CODCF,CODICE)", &UniqueIndexes},
             {"NTABRIAZ", "CREATE INDEX NTABRIAZ ON TABRIAZ (TIPOCF,CODCF,NOMINATIVO)"}});
    ClearRecord();
}

QVObjTABRIAZ::~QVObjTABRIAZ() = default;

void QVObjTABRIAZ::ClearRecord() {
    parties_->ClearRecord();
    roles_->ClearRecord();
    if (addresses_) addresses_->ClearAddress();
    ClearColumns();
    thePrintLine = 0;
    thePartyCode[0] = '\0';
    parties_->SetType(thePartyType);
    thePickMode = false;
    theSecondLine = false;
}

const char* QVObjTABRIAZ::FormatPartyKey(const char* code) { return parties_->FormatCodeKey(Given(code)); }

// ---------------------------------------------------------------- selections

bool QVObjTABRIAZ::BrowseFrom(const char* valueIn, int key) {
    if (key != 0 && key != 1) return false;
    const char* value = Given(valueIn);
    const char* column = key == 0 ? "NOMINATIVO" : "CODICE";
    SqlCondition condition;
    if (thePickMode)
        condition.Add("CODCF='%s' AND %s>='%s'", thePartyCode, column, value);
    else
        condition.Add("TIPOCF='%s' AND CODCF='%s' AND %s>='%s'", thePartyType, thePartyCode, column, value);
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjTABRIAZ::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("TIPOCF='%s' AND CODCF='%s' AND CODICE='%s'", thePartyType, thePartyCode, Given(code)),
                       true);
}

bool QVObjTABRIAZ::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("TIPOCF='%s' AND CODCF='%s' AND CODICE>='%s' AND CODICE<='%s'", thePartyType, thePartyCode,
                           Given(from), Given(to));
    if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
    return SelectWhere(condition, false);
}

bool QVObjTABRIAZ::FindB2BContact(const char* partyCode) {
    return SelectWhere(SqlCondition("TIPOCF='%s' AND CODCF='%s' AND CONTATB2B='S' ", thePartyType, Given(partyCode)), true);
}

bool QVObjTABRIAZ::RunForParty(const char* statement, const char* partyCode) {
    SqlCondition built;
    built.AddText(statement).Add(" WHERE CODCF='%s'", FormatPartyKey(partyCode));
    TransactionScope transaction(GetConnection());
    if (!ExecuteBuilt(built)) {
        transaction.Rollback();
        return false;
    }
    return transaction.Commit();
}

bool QVObjTABRIAZ::MakeCustomerContacts(const char* partyCode) {
    return RunForParty("UPDATE TABRIAZ SET TIPOCF='C'", partyCode);
}

bool QVObjTABRIAZ::DeletePartyContacts(const char* partyCode) { return RunForParty("DELETE FROM TABRIAZ", partyCode); }

// ---------------------------------------------------------------- browse lines

bool QVObjTABRIAZ::FormatBrowseLine(char* buffer, int keyIn) {
    if (!thePickMode) {
        if (keyIn != 0 && keyIn != 1) return true;
        std::snprintf(buffer, ValueOffset, "%3.3s %50.50s", CODICE, NOMINATIVO);
        std::snprintf(buffer + ValueOffset, ValueOffset, "%3.3s", CODICE);
        return true;
    }
    int key = keyIn == 0 ? 1 : keyIn;
    if (theSecondLine) ++key;
    if (key != 1 && key != 2) return true;
    PickLine(buffer, key == 2);
    theSecondLine = key == 1;
    return key == 2;
}

// The two list lines of a contact in pick mode: code and name, then the address or number picked;
// both hand back the address or the number.
void QVObjTABRIAZ::PickLine(char* buffer, bool second) {
    char* value = buffer + ValueOffset;
    if (!thePickEmail) TrimTrailingBlanks(PFAX);
    if (!second)
        std::snprintf(buffer, ValueOffset, "%3.3s %50.50s", CODICE, NOMINATIVO);
    else if (thePickEmail)
        std::snprintf(buffer, ValueOffset, "%4.4s%-64.64s", " ", E_MAILL);
    else
        std::snprintf(buffer, ValueOffset, "%4.4s%-s%-30s", " ", PFAX, FAX);
    if (thePickEmail)
        std::snprintf(value, ValueOffset, "%-64.64s", E_MAILL);
    else
        std::snprintf(value, ValueOffset, "%-s%-30.30s", PFAX, FAX);
}

// ---------------------------------------------------------------- print

bool QVObjTABRIAZ::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    switch (thePrintLine) {
    case 0:
        PrintPartyLine(buffer);
        break;
    case 1:
        PrintAddressLine(buffer);
        break;
    case 2:
        std::sprintf(buffer, "  %10.10s %30.30s   %10.10s %30.30s", PTEL, TEL, PFAX, FAX);
        break;
    default:
        std::sprintf(buffer, "  %30.30s   %30.30s   %30.30s", TELEX, INTERNETL, E_MAILL);
        thePrintLine = 0;
        return true;
    }
    ++thePrintLine;
    return false;
}

void QVObjTABRIAZ::PrintPartyLine(char* buffer) {
    char kind[2];
    std::snprintf(kind, sizeof kind, "%1.1s", TIPOCF);
    parties_->SetType(kind);
    bool found = parties_->FindByCode(CODCF);
    if (!found) parties_->ClearRecord();
    char code[sizeof CODCF];
    std::snprintf(code, sizeof code, "%s", CODCF);
    const char* shown = parties_->FormatCode(code);
    if (found)
        std::sprintf(buffer, " %1.1s   %1.1s    %10.10s %50.50s  %3.3s  %50.50s", STATO, TIPOCF, shown, parties_->RAGIONESOC,
                     CODICE, NOMINATIVO);
    else
        std::sprintf(buffer, " %1.1s   %3.3s  %50.50s   %1.1s   %10.10s %50.50s", STATO, CODICE, NOMINATIVO, TIPOCF, shown,
                     parties_->RAGIONESOC);
}

void QVObjTABRIAZ::PrintAddressLine(char* buffer) {
    const char* name = "";
    const char* province = "";
    if (addresses_) {
        if (IsBlank(CODIND) || !addresses_->FindAddress(TIPOCF, CODCF, CODIND)) addresses_->ClearAddress();
        name = addresses_->AddressName();
        province = addresses_->AddressProvince();
    }
    if (!roles_->FindByCode(MANSIONE)) roles_->ClearRecord();
    std::sprintf(buffer, "  %3.3s    %50.50s  %2.2s      %3.3s    %30.30s", CODIND, name, province, MANSIONE,
                 roles_->DESCRIZION);
}
