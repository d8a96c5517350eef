#include "PartyAddressLookup.h"

namespace {
PartyAddressLookup::Factory installed = nullptr;
}

void PartyAddressLookup::InstallFactory(Factory factory) { installed = factory; }

std::unique_ptr<PartyAddressLookup> PartyAddressLookup::Make(QVDbase* company, QVDbase* common, bool numericCodes,
                                                              int width) {
    return installed ? installed(company, common, numericCodes, width) : nullptr;
}
