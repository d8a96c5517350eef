#include "PartyAddresses.h"

#include "tables/QVObjINDSPED.h"

#include <cstdio>

PartyAddresses::PartyAddresses(QVDbase* company, QVDbase* common, bool numericCodes, int width)
    : record_(std::make_unique<QVObjINDSPED>(company, common, numericCodes, width)) {}

PartyAddresses::~PartyAddresses() = default;

void PartyAddresses::SetParty(const char* partyType, const char* partyCode) {
    std::snprintf(partyType_, sizeof partyType_, "%1.1s", partyType ? partyType : "");
    std::snprintf(partyCode_, sizeof partyCode_, "%s", partyCode ? partyCode : "");
    record_->SetPartyType(partyType_);
    record_->SetPartyCode(partyCode_);
}

bool PartyAddresses::FindAddress(const char* partyType, const char* partyCode, const char* addressCode) {
    SetParty(partyType, partyCode);
    if (partyType_[0] == '\0' || partyCode_[0] == '\0' || !record_->FindByCode(addressCode ? addressCode : "")) {
        ClearAddress();
        return false;
    }
    return true;
}

// The record's clear also forgets its party, which the search list still needs.
void PartyAddresses::ClearAddress() {
    record_->ClearRecord();
    record_->SetPartyType(partyType_);
    record_->SetPartyCode(partyCode_);
}

const char* PartyAddresses::AddressName() const { return record_->RAGSOC; }
const char* PartyAddresses::AddressProvince() const { return record_->PROVINCIA; }
bool PartyAddresses::AddressActive() const { return record_->STATO[0] == 'S'; }
const char* PartyAddresses::PhonePrefix() const { return record_->PTEL; }
const char* PartyAddresses::Phone() const { return record_->TEL; }
const char* PartyAddresses::FaxPrefix() const { return record_->PFAX; }
const char* PartyAddresses::Fax() const { return record_->FAX; }
QVObject* PartyAddresses::SearchRecord() { return record_.get(); }
