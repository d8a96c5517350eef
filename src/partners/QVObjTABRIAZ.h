#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class PartyAddressLookup;
class QVObjCLIFO;
class QVObjTABMANS;

// The contact persons of customers, suppliers and prospects (table TABRIAZ): per party a
// three-character contact code, role, address of the party, phones, e-mail and web address, and
// the flag of the contact who receives the party's electronic invoices. Every key selection is
// scoped to the party that thePartyType and thePartyCode name. In pick mode the list offers each
// contact's e-mail address (thePickEmail) or fax number on two lines, for a mail or fax window.
class QVObjTABRIAZ : public QVTableRecord {
public:
    static constexpr int ObjectId = 10123;

    // company: the table's connection; common: the role table's. numericCodes and width: the
    // company's customer-code format, for the party codes. The address lookup comes from the
    // installed factory.
    QVObjTABRIAZ(QVDbase* company, QVDbase* common, bool numericCodes, int width);
    ~QVObjTABRIAZ() override;

    // The owned lookups: parties, roles and the party addresses (null without an address lookup).
    QVObjCLIFO& Parties() { return *parties_; }
    QVObjTABMANS& Roles() { return *roles_; }
    PartyAddressLookup* Addresses() { return addresses_.get(); }
    // The party code as stored (the owned party record's key form).
    const char* FormatPartyKey(const char* code);

    // The contact of the party (thePartyType and the code given) that receives PA/B2B invoices.
    bool FindB2BContact(const char* partyCode);
    // Every contact of the party code becomes a customer contact / is deleted. Inside the
    // caller's transaction, which rolls back on failure; alone, in a transaction of its own.
    bool MakeCustomerContacts(const char* partyCode);
    bool DeletePartyContacts(const char* partyCode);

    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char CODICE[4];
    char TIPOCF[2];
    char CODCF[11];
    char MANSIONE[4];
    char NOMINATIVO[51];
    char CODIND[4];
    char PTEL[11];
    char TEL[31];
    char PFAX[11];
    char FAX[31];
    char TELEX[31];
    char E_MAILL[65];
    char INTERNETL[65];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CONTATB2B[2];

    int thePrintLine = 0;
    char thePartyType[2] = "C";
    char thePartyCode[11] = "";
    bool theSecondLine = false;
    bool thePickEmail = false;
    bool thePickMode = false;

private:
    bool RunForParty(const char* statement, const char* partyCode);
    void PrintPartyLine(char* buffer);
    void PrintAddressLine(char* buffer);
    void PickLine(char* buffer, bool second);

    std::unique_ptr<QVObjCLIFO> parties_;
    std::unique_ptr<QVObjTABMANS> roles_;
    std::unique_ptr<PartyAddressLookup> addresses_;
};
