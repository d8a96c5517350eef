#include "PartyAddressLookup.h"

#include "PartyAddresses.h"

namespace {
PartyAddressLookup::Factory installed = nullptr;
}

void PartyAddressLookup::InstallFactory(Factory factory) { installed = factory; }

std::unique_ptr<PartyAddressLookup> PartyAddressLookup::Make(QVDbase* company, QVDbase* common, bool numericCodes,
                                                              int width) {
    if (installed) return installed(company, common, numericCodes, width);
    return std::make_unique<PartyAddresses>(company, common, numericCodes, width);
}
