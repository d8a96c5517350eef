#include "QVPeppolParty.h"

#include "PeppolOrderDocument.h"
#include "QVPeppolOrder.h"
#include "XmlHandle.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

void QVPeppolParty::Clear()
{
    for (char* text : {country, taxId, endpointId, name, street, street2, city, postalZone, subentity})
        *text = '\0';
    customerParty = false;
    status = -1;
}

bool QVPeppolParty::Read(const QVPeppolOrder& order, const char* partyName)
{
    Clear();
    customerParty = partyName != nullptr && std::strcmp(partyName, "AccountingCustomerParty") == 0;
    status = -6;
    PeppolOrderDocument document;
    if (partyName == nullptr || !document.Load(order.FileName()))
        return false;
    XmlHandle party = XmlHandle(document.Order()).FirstChild(partyName).FirstChild("Party");
    if (!QVPeppolOrder::ReadText(party, "EndpointID", endpointId, 6))
        return false;
    status = 6;

    status = -7;
    char tax[33];
    if (!QVPeppolOrder::ReadText(party.FirstChild("PartyTaxScheme"), "CompanyID", tax, 32))
        return false;
    if (std::strncmp(tax, "IT", 2) == 0) {
        std::snprintf(country, sizeof country, "IT");
        std::snprintf(taxId, sizeof taxId, "%-11.11s", tax + 2);
    } else {
        std::snprintf(taxId, sizeof taxId, "%s", tax);
    }
    status = 7;

    status = -8;
    QVPeppolOrder::ReadText(party.FirstChild("PartyName"), "Name", name, 50);
    XmlHandle address = party.FirstChild("PostalAddress");
    if (address.ToElement() == nullptr)
        return false;
    status = 8;
    QVPeppolOrder::ReadText(address, "StreetName", street, 40);
    QVPeppolOrder::ReadText(address, "AdditionalStreetName", street2, 40);
    QVPeppolOrder::ReadText(address, "CityName", city, 50);
    QVPeppolOrder::ReadText(address, "PostalZone", postalZone, 5);
    QVPeppolOrder::ReadText(address, "CountrySubentity", subentity, 4);
    return true;
}
