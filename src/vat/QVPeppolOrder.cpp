#include "QVPeppolOrder.h"

#include "PeppolOrderDocument.h"
#include "TextFunctions.h"
#include "XmlHandle.h"
#include "XmlReading.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

constexpr char BlankDate[] = "        ";

void CopyText(char* out, size_t size, const std::string& text)
{
    std::snprintf(out, size, "%s", text.c_str());
}

} // namespace

bool QVPeppolOrder::ReadText(const XmlHandle& parent, const char* name, char* out, int width)
{
    return FindXmlElementText(parent.FirstChild(name).ToNode(), name, out, width);
}

bool QVPeppolOrder::ReadDate(const XmlHandle& parent, const char* name, char* out)
{
    char text[11];
    if (!ReadText(parent, name, text, 10))
        return false;
    std::string date(text);
    date.resize(10, ' ');
    std::snprintf(out, 9, "%-4.4s%-2.2s%-2.2s", date.substr(0, 4).c_str(), date.substr(5, 2).c_str(),
                  date.substr(8, 2).c_str());
    return true;
}

void QVPeppolOrder::Init(const char* fileName, const char* documentNumber)
{
    Clear();
    CopyText(this->fileName, sizeof this->fileName, Trimmed(fileName != nullptr ? fileName : ""));
    std::snprintf(this->documentNumber, sizeof this->documentNumber, "%s", documentNumber != nullptr ? documentNumber : "");
}

void QVPeppolOrder::Clear()
{
    status = -1;
    for (char* text : {tenderCode, projectCode, orderId, deliveryName, deliveryStreet, deliveryStreet2, deliveryCity,
                       deliveryPostalZone, deliverySubentity})
        *text = '\0';
    for (char* date : {issueDate, validityEndDate, deliveryFrom, deliveryTo})
        std::memcpy(date, BlankDate, sizeof BlankDate);
}

bool QVPeppolOrder::Read()
{
    status = -1;
    PeppolOrderDocument document;
    if (!document.Load(fileName))
        return false;
    XmlHandle order(document.Order());
    if (!ReadIdentification(order))
        return false;

    status = -4;
    if (ReadText(order, "ID", orderId, 20))
        status = 4;
    status = -5;
    if (ReadDate(order, "IssueDate", issueDate))
        status = 5;
    ReadReferences(order);
    ReadDate(order.FirstChild("ValidityPeriod"), "EndDate", validityEndDate);
    ReadDelivery(order);
    return true;
}

bool QVPeppolOrder::ReadIdentification(const XmlHandle& order)
{
    char text[512];
    if (!ReadText(order, "CustomizationID", text, 512))
        return false;
    if (std::strncmp(text, CustomizationId, std::strlen(CustomizationId)) != 0) {
        status = -2;
        return false;
    }
    if (!ReadText(order, "ProfileID", text, 512))
        return false;
    if (std::strcmp(text, ProfileId) != 0) {
        status = -3;
        return false;
    }
    status = 1;
    return true;
}

void QVPeppolOrder::ReadReferences(const XmlHandle& order)
{
    status = -9;
    char text[15];
    if (ReadText(order.FirstChild("OriginatorDocumentReference"), "ID", text, 14)) {
        std::snprintf(tenderCode, sizeof tenderCode, "%s", std::strncmp(text, "CIG:", 4) == 0 ? text + 4 : text);
        status = 9;
    }
    status = -10;
    for (tinyxml2::XMLElement* reference : order.Children("AdditionalDocumentReference")) {
        char kind[4];
        XmlHandle handle(reference);
        if (!ReadText(handle, "DocumentType", kind, 3) || std::strcmp(kind, "CUP") != 0)
            continue;
        if (ReadText(handle, "ID", projectCode, 15))
            status = 10;
        break;
    }
}

void QVPeppolOrder::ReadDelivery(const XmlHandle& order)
{
    for (char* text : {deliveryName, deliveryStreet, deliveryStreet2, deliveryCity, deliveryPostalZone, deliverySubentity})
        *text = '\0';
    XmlHandle delivery = order.FirstChild("Delivery");
    ReadText(delivery.FirstChild("DeliveryParty").FirstChild("PartyName"), "Name", deliveryName, 50);
    XmlHandle address = delivery.FirstChild("DeliveryLocation").FirstChild("Address");
    ReadText(address, "StreetName", deliveryStreet, 40);
    ReadText(address, "AdditionalStreetName", deliveryStreet2, 40);
    ReadText(address, "CityName", deliveryCity, 50);
    ReadText(address, "PostalZone", deliveryPostalZone, 5);
    ReadText(address, "CountrySubentity", deliverySubentity, 4);
    XmlHandle period = delivery.FirstChild("RequestedDeliveryPeriod");
    ReadDate(period, "StartDate", deliveryFrom);
    ReadDate(period, "EndDate", deliveryTo);
}
