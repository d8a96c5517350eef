#include "SettlementCommunicationXml.h"

#include "QVObjCOMLQIVA.h"

#include "admin/QVObjDITTE.h"
#include "admin/XmlText.h"
#include "db/TextAndAmount.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* Namespaces =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:p=\"urn:www.agenziaentrate.gov.it:specificheTecniche:common\""
    " xmlns:iv=\"urn:www.agenziaentrate.gov.it:specificheTecniche:sco:ivp\"";

bool Above(double value) { return value > 0.005; }
bool NotZero(double value) { return std::fabs(value) > 0.005; }
}

std::string SettlementCommunicationXml::Amount(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%16.2f", value);
    for (char* p = buffer; *p; ++p)
        if (*p == '.') *p = ',';
    const char* start = buffer;
    while (*start == ' ') ++start;
    return start;
}

std::string SettlementCommunicationXml::Compact(const char* text) {
    std::string compact;
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != ' ') compact += *p;
    return compact;
}

bool SettlementCommunicationXml::From2018() const {
    return std::strncmp(record_.year, "2018", 4) >= 0;
}

void SettlementCommunicationXml::Open(const char* tag) {
    text_ += "<iv:";
    text_ += tag;
    text_ += '>';
}

void SettlementCommunicationXml::Close(const char* tag) {
    text_ += "</iv:";
    text_ += tag;
    text_ += '>';
}

void SettlementCommunicationXml::Element(const char* tag, const std::string& value) {
    const std::string converted = XmlText::Escape(value);
    if (converted.empty()) return;
    Open(tag);
    text_ += converted;
    Close(tag);
}

void SettlementCommunicationXml::AmountElement(const char* tag, double value, bool written) {
    if (written) Element(tag, Amount(value));
}

void SettlementCommunicationXml::WriteOpening(long communicationNumber) {
    const std::string declarant = Compact(record_.declarantTaxCode);
    const std::string office = Compact(record_.declarantOffice);
    const std::string intermediary = Compact(record_.intermediaryTaxCode);
    const std::string date = Compact(record_.commitmentDate);
    QVObjDITTE* company = record_.Company();

    text_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    text_ += "<iv:Fornitura";
    text_ += Namespaces;
    text_ += '>';
    Open("Intestazione");
    Element("CodiceFornitura", From2018() ? "IVP18" : "IVP17");
    Element("CodiceFiscaleDichiarante", declarant);
    if (!declarant.empty()) Element("CodiceCarica", office);
    Close("Intestazione");

    char number[24];
    std::snprintf(number, sizeof number, "%05ld", communicationNumber);
    text_ += "<iv:Comunicazione identificativo=\"";
    text_ += number;
    text_ += "\">";
    Open("Frontespizio");
    Element("CodiceFiscale", Compact(company ? company->CODFISCALE : ""));
    Element("AnnoImposta", Compact(record_.year));
    Element("PartitaIVA", Compact(company ? company->PART_IVA : ""));
    Element("CFDichiarante", declarant);
    if (!declarant.empty()) Element("CodiceCaricaDichiarante", office);
    Element("CodiceFiscaleSocieta", Compact(record_.declarantCompanyTaxCode));
    Element("FirmaDichiarazione", record_.declarationSigned ? "1" : "0");
    if (!intermediary.empty()) {
        Element("CFIntermediario", intermediary);
        Element("ImpegnoPresentazione", "1");
        if (date.size() >= 8) Element("DataImpegno", date.substr(6, 2) + date.substr(4, 2) + date.substr(0, 4));
        Element("FirmaIntermediario", record_.intermediarySigned ? "1" : "0");
    }
    Element("IdentificativoProdSoftware", Compact(record_.softwareProducerTaxCode));
    Close("Frontespizio");
    Open("DatiContabili");
    moduleNumber_ = 0;
}

void SettlementCommunicationXml::WriteModule() {
    const QVObjCOMLQIVA& row = record_;
    const bool from2018 = From2018();
    const bool fifthQuarter = !row.monthly && row.TRIMESTRE[0] == '5';
    const bool fourthOrFifth = !row.monthly && (row.TRIMESTRE[0] == '4' || fifthQuarter);
    double due = 0, credit = 0, toPay = 0, inCredit = 0;
    row.ComputeVatDue(due, credit);
    row.ComputeAmountDue(toPay, inCredit);

    Open("Modulo");
    ++moduleNumber_;
    if (from2018) Element("NumeroModulo", std::to_string(moduleNumber_));
    if (row.monthly)
        Element("Mese", std::to_string(std::atoi(row.MESE)));
    else
        Element("Trimestre", Compact(row.TRIMESTRE));
    Element("EventiEccezionali", Compact(row.EVENTECCEZ));
    if (from2018) Element("OperazioniStraordinarie", Compact(row.OPERSTRAOR));
    AmountElement("TotaleOperazioniAttive", row.TOTOPATT, NotZero(row.TOTOPATT));
    AmountElement("TotaleOperazioniPassive", row.TOTOPPAS, NotZero(row.TOTOPPAS));
    AmountElement("IvaEsigibile", row.IVAESIGIB, NotZero(row.IVAESIGIB));
    AmountElement("IvaDetratta", row.IVADETRAT, NotZero(row.IVADETRAT));
    AmountElement("IvaDovuta", due, Above(due));
    AmountElement("IvaCredito", credit, Above(credit));
    AmountElement("DebitoPrecedente", row.DEBPRINF25, Above(row.DEBPRINF25));
    AmountElement("CreditoPeriodoPrecedente", row.CREDPREC, Above(row.CREDPREC));
    AmountElement("CreditoAnnoPrecedente", row.CRANNOPREC, NotZero(row.CRANNOPREC));
    AmountElement("CreditiImposta", row.CREDIMPOS, Above(row.CREDIMPOS) && !fifthQuarter);
    AmountElement("InteressiDovuti", row.INTIVATRIM, Above(row.INTIVATRIM) && !row.monthly && !fourthOrFifth);
    const bool advance = record_.IsAdvanceModule() && Above(row.ACCONTO);
    if (advance && from2018) Element("Metodo", Compact(row.TIPOACCONT));
    AmountElement("Acconto", row.ACCONTO, advance);
    AmountElement("ImportoDaVersare", toPay, Above(toPay) && !fifthQuarter);
    AmountElement("ImportoACredito", inCredit, Above(inCredit) && !fifthQuarter);
    Close("Modulo");
}

void SettlementCommunicationXml::WriteClosing() {
    Close("DatiContabili");
    Close("Comunicazione");
    Close("Fornitura");
}
