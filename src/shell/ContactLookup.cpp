#include "ContactLookup.h"

#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "partners/QVObjTABRIAZ.h"

#include <cstdio>

std::unique_ptr<QVObjTABRIAZ> ContactLookup::ForParty(const std::string& partyCode) {
    const ApplicationState& state = ApplicationState::Current();
    const CompanyParameters& parameters = CompanyParameters::Current();
    auto contacts = std::make_unique<QVObjTABRIAZ>(state.CompanyConnection(), state.CommonConnection(),
                                                   parameters.AccountCodeNumeric,
                                                   static_cast<int>(parameters.AccountCodeLength));
    std::snprintf(contacts->thePartyCode, sizeof contacts->thePartyCode, "%s", partyCode.c_str());
    return contacts;
}

void ContactLookup::Offer(QVObjTABRIAZ& contacts, bool email) {
    contacts.thePickMode = true;
    contacts.thePickEmail = email;
}
