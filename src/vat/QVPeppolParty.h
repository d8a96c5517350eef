#pragma once

class QVPeppolOrder;

// One party of a received PEPPOL order (the buyer, "BuyerCustomerParty", or the invoicee,
// "AccountingCustomerParty"): endpoint identifier, tax identifier, name and postal address. Read
// only; the status code tells the caller which step was reached last (-6/6 endpoint identifier,
// -7/7 tax identifier, -8/8 postal address).
class QVPeppolParty {
public:
    QVPeppolParty() { Clear(); }

    // Texts empty, not the customer party, status -1.
    void Clear();
    // Loads the order reader's file again and reads the party element partyName under the order.
    // True when the endpoint identifier, the tax identifier and the postal address were found.
    bool Read(const QVPeppolOrder& order, const char* partyName);

    char country[3] = "";          // "IT" for an Italian tax identifier
    char taxId[33] = "";           // without the IT of an Italian one
    char endpointId[7] = "";
    int status = -1;
    char name[51] = "";
    char street[41] = "";
    char street2[41] = "";
    char city[51] = "";
    char postalZone[6] = "";
    char subentity[5] = "";
    bool customerParty = false;    // the party read is AccountingCustomerParty
};
