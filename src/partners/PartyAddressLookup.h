#pragma once
#include <memory>

class QVDbase;
class QVObject;

// The addresses of a party (its shipping and document addresses) as the contact records and the
// contacts window read them: one address of a party found by its code, with its name, province,
// status and phone and fax numbers. The addresses' own table stands behind it (PartyAddresses);
// an installed factory (a test's stand-in) makes the lookups in its place.
class PartyAddressLookup {
public:
    using Factory = std::unique_ptr<PartyAddressLookup> (*)(QVDbase* company, QVDbase* common, bool numericCodes,
                                                            int width);
    // The factory of the address lookups the contact records make (null: the addresses' table).
    static void InstallFactory(Factory factory);
    static std::unique_ptr<PartyAddressLookup> Make(QVDbase* company, QVDbase* common, bool numericCodes, int width);

    virtual ~PartyAddressLookup() = default;
    // The address of one party (the code in key form); false (and every text blank) when the
    // party has no such address.
    virtual bool FindAddress(const char* partyType, const char* partyCode, const char* addressCode) = 0;
    virtual const char* AddressName() const = 0;
    virtual const char* AddressProvince() const = 0;
    virtual bool AddressActive() const = 0;
    virtual const char* PhonePrefix() const = 0;
    virtual const char* Phone() const = 0;
    virtual const char* FaxPrefix() const = 0;
    virtual const char* Fax() const = 0;
    // Empties the address last read.
    virtual void ClearAddress() = 0;
    // Keeps the search list to one party's addresses (the code in key form).
    virtual void SetParty(const char* /*partyType*/, const char* /*partyCode*/) {}
    // The record the address field's search list browses (null: no list).
    virtual QVObject* SearchRecord() { return nullptr; }
};
