#pragma once
#include "PartyAddressLookup.h"

#include <memory>

class QVObjINDSPED;

// The addresses of a party read from their own table: the address lookup that the contact records
// and the customer sheet use when no other is installed. The search list it offers keeps to the
// party last named (SetParty or a lookup), also after the address read is emptied.
class PartyAddresses : public PartyAddressLookup {
public:
    PartyAddresses(QVDbase* company, QVDbase* common, bool numericCodes, int width);
    ~PartyAddresses() override;

    bool FindAddress(const char* partyType, const char* partyCode, const char* addressCode) override;
    const char* AddressName() const override;
    const char* AddressProvince() const override;
    bool AddressActive() const override;
    const char* PhonePrefix() const override;
    const char* Phone() const override;
    const char* FaxPrefix() const override;
    const char* Fax() const override;
    void ClearAddress() override;
    void SetParty(const char* partyType, const char* partyCode) override;
    QVObject* SearchRecord() override;

private:
    std::unique_ptr<QVObjINDSPED> record_;
    char partyType_[2] = "";
    char partyCode_[11] = "";
};
