#include "QVObjCLIFOReferences.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABMANS.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
enum Message : unsigned short {
    CustomerHeading = 10000,
    SupplierHeading = 10001,
    AddressName = 10002,
    AddressPlace = 10003,
    AddressMunicipality = 10004,
    AddressCountry = 10005,
    AddressPhones = 10006,
    ContactPhones = 10007,
    ContactMail = 10010,
    ContactOthers = 10011,
    ContactOthersNoMail = 10012,
};

const char* Text(Message number) { return GetMessageText(number); }
}

QVObjCLIFOReferences::QVObjCLIFOReferences(QVDbase* company, bool addressMode)
    : ReadOnlyListRecord(company, ObjectId), theAddressMode(addressMode) {
    SetTableName("CLIFO", true);
    Column(0, "TIPO", party.TIPO);
    Column(0, "CODICE", party.CODICE);
    Column(0, "RAGIONESOC", party.RAGIONESOC);
    Column(0, "INDIR1", party.INDIR1);
    Column(0, "INDIR2", party.INDIR2);
    Column(0, "CAP", party.CAP);
    Column(0, "LOCALITA", party.LOCALITA);
    Column(0, "COMUNE", party.COMUNE);
    Column(0, "COD_COMUNE", party.COD_COMUNE);
    Column(0, "PROVINCIA", party.PROVINCIA);
    Column(0, "NAZIONE", party.NAZIONE);
    Column(0, "COD_NAZION", party.COD_NAZION);
    Column(0, "COFI", party.COFI);
    Column(0, "PAIV", party.PAIV);
    Column(0, "PTEL", party.PTEL);
    Column(0, "TEL", party.TEL);
    Column(0, "CODPAG", party.CODPAG);
    Column(0, "PER_FATTUR", party.PER_FATTUR);
    Column(0, "LINGUA", party.LINGUA);
    Column(0, "CODVAL", party.CODVAL);
    Column(0, "NOMEBREVE", party.NOMEBREVE);
    Column(0, "STATO", party.STATO, "S");
    Column(0, "UTENTE", party.UTENTE);
    Column(0, "ULT_AGG", party.ULT_AGG);
    if (theAddressMode) {
        SetTableName("INDSPED", false);
        Column(1, "CODIND", address.CODIND);
        Column(1, "RAGSOC", address.RAGSOC);
        Column(1, "INDIR", address.INDIR);
        Column(1, "LOCALITA", address.LOCALITA);
        Column(1, "CAP", address.CAP);
        Column(1, "STATOES", address.STATOES);
        Column(1, "COM", address.COM);
        Column(1, "DES_COM", address.DES_COM);
        Column(1, "PTEL", address.PTEL);
        Column(1, "TEL", address.TEL);
        Column(1, "PFAX", address.PFAX);
        Column(1, "FAX", address.FAX);
        Column(1, "IVARID", address.IVARID, "S");
        Column(1, "PROVINCIA", address.PROVINCIA);
        Column(1, "LONGITUDIN", address.LONGITUDIN);
        Column(1, "LATITUDINE", address.LATITUDINE);
    } else {
        SetTableName("TABRIAZ", false);
        Column(1, "CODICE", contact.CODICE);
        Column(1, "MANSIONE", contact.MANSIONE);
        Column(1, "NOMINATIVO", contact.NOMINATIVO);
        Column(1, "CODIND", contact.CODIND);
        Column(1, "PTEL", contact.PTEL);
        Column(1, "TEL", contact.TEL);
        Column(1, "PFAX", contact.PFAX);
        Column(1, "FAX", contact.FAX);
        Column(1, "TELEX", contact.TELEX);
        Column(1, "E_MAILL", contact.E_MAILL);
        Column(1, "INTERNETL", contact.INTERNETL);
    }
    ClearRecord();
}

void QVObjCLIFOReferences::SetLookups(QVObjTABMANS* roles, QVObjSTATIEST* countries) {
    theRoles = roles;
    theCountries = countries;
}

void QVObjCLIFOReferences::SetPartyType(char letter) {
    thePartyType[0] = letter == 'C' || letter == 'F' ? letter : '\0';
    thePartyType[1] = '\0';
}

void QVObjCLIFOReferences::ClearRecord() {
    ClearColumns();
    theRoleFilter[0] = '\0';
    theMailLine = false;
    theMissingCoordsFilter = false;
    theWithCoordsFilter = false;
}

bool QVObjCLIFOReferences::BrowseRange(const char* from, const char* to, int order) {
    thePrintLine = 0;
    theLastCountry[0] = theLastParty[0] = theLastRole[0] = '\0';
    SqlCondition condition("CLIFO.TIPO='%1.1s' AND CLIFO.CODICE>='%s' AND CLIFO.CODICE<='%s'", thePartyType,
                           from ? from : "", to ? to : "");
    if (theAddressMode) {
        condition.AddText(" AND CLIFO.CODICE=INDSPED.CODCF AND CLIFO.TIPO=INDSPED.TIPO");
        if (theMissingCoordsFilter) condition.AddText(" AND (INDSPED.LONGITUDIN IS NULL OR INDSPED.LATITUDINE IS NULL)");
        if (theWithCoordsFilter) condition.AddText(" AND INDSPED.LONGITUDIN IS NOT NULL AND INDSPED.LATITUDINE IS NOT NULL");
    } else {
        if (theRoleFilter[0]) condition.Add(" AND TABRIAZ.MANSIONE='%s'", theRoleFilter);
        condition.AddText(" AND CLIFO.CODICE=TABRIAZ.CODCF AND CLIFO.TIPO=TABRIAZ.TIPOCF");
    }
    if (order == 0 || order == 1) {
        condition.AddText(order == 0 ? " ORDER BY CLIFO.RAGIONESOC" : " ORDER BY CLIFO.CODICE");
        condition.AddText(theAddressMode ? ",INDSPED.CODIND" : ",TABRIAZ.CODICE");
    }
    // A print over the whole table: its rows are read as they are printed.
    StreamNextSelection();
    return SelectWhere(condition, false);
}

// ---------------------------------------------------------------- print

bool QVObjCLIFOReferences::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != ContactsPrint && printKind != AddressesPrint) {
        buffer[0] = '\0';
        return true;
    }
    std::string line;
    bool last = printKind == ContactsPrint ? PrintContact(line) : PrintAddress(line);
    std::snprintf(buffer, LineWidth + 1, "%-132.132s", line.c_str());
    return last;
}

std::string QVObjCLIFOReferences::Heading() {
    std::snprintf(theLastParty, sizeof theLastParty, "%s", party.CODICE);
    return PrintfFormat::Format(Text(thePartyType[0] == 'C' ? CustomerHeading : SupplierHeading), party.CODICE,
                                party.RAGIONESOC);
}

bool QVObjCLIFOReferences::NextRow() {
    if (!Fetch()) return false;
    ReportRow();
    return true;
}

void QVObjCLIFOReferences::StartDataset(int reportId, const char* title, bool countries) {
    if (!PrepareReport(reportId, title, 3)) return;
    if (theRoles) GetReportDataset()->DefineColumns(theRoles);
    if (countries && theCountries) GetReportDataset()->DefineColumns(theCountries);
    ReportRow();
}

std::string QVObjCLIFOReferences::RoleName() {
    if (IsBlank(contact.MANSIONE)) return "";
    if (theRoles && std::strcmp(contact.MANSIONE, theLastRole) != 0) {
        if (!theRoles->FindByCode(contact.MANSIONE)) theRoles->ClearRecord();
        std::snprintf(theLastRole, sizeof theLastRole, "%s", contact.MANSIONE);
    }
    if (!theRoles) return "";
    if (GraphicalReports && GetReportDataset()) GetReportDataset()->WriteRecord(theRoles);
    return theRoles->DESCRIZION;
}

std::string QVObjCLIFOReferences::CountryName() {
    if (!theCountries) return "";
    if (std::strcmp(address.STATOES, theLastCountry) != 0) {
        if (!theCountries->FindByCode(address.STATOES)) theCountries->ClearRecord();
        std::snprintf(theLastCountry, sizeof theLastCountry, "%s", address.STATOES);
    }
    if (GraphicalReports && GetReportDataset()) GetReportDataset()->WriteRecord(theCountries);
    return theCountries->DENOMINAZI;
}

// The contacts of each party: its heading, then per contact an empty line and three or four lines;
// three empty lines between parties.
bool QVObjCLIFOReferences::PrintContact(std::string& line) {
    switch (thePrintLine) {
    case 0:
        StartDataset(670, "Stampa Riferimenti aziendali", false);
        [[fallthrough]];
    case 13:
        line = Heading();
        thePrintLine = 2;
        return false;
    case 2:
        thePrintLine = std::strcmp(party.CODICE, theLastParty) != 0 ? 10 : 4;
        return false;
    case 4: {
        char text[LineWidth + 1];
        std::snprintf(text, sizeof text, "%15.15s%-30.30s %-50.50s", " ", RoleName().c_str(), contact.NOMINATIVO);
        line = text;
        thePrintLine = 6;
        return false;
    }
    case 6:
        line = PrintfFormat::Format(Text(ContactPhones), contact.PTEL, contact.TEL, contact.PFAX, contact.FAX);
        thePrintLine = 8;
        return false;
    case 8:
        if (theMailLine) {
            line = PrintfFormat::Format(Text(ContactOthersNoMail), contact.TELEX, contact.INTERNETL);
            thePrintLine = 9;
            return false;
        }
        line = PrintfFormat::Format(Text(ContactOthers), contact.TELEX, contact.INTERNETL, contact.E_MAILL);
        thePrintLine = 2;
        return !NextRow();
    case 9:
        line = PrintfFormat::Format(Text(ContactMail), contact.E_MAILL);
        thePrintLine = 2;
        return !NextRow();
    case 10:
        thePrintLine = 12;
        return false;
    default:  // 12: the next party's heading follows
        thePrintLine = GraphicalReports ? 13 : 0;
        return false;
    }
}

// The addresses of each party: its heading, then per address an empty line and three or four
// lines (the country only for a foreign one); three empty lines between parties.
bool QVObjCLIFOReferences::PrintAddress(std::string& line) {
    switch (thePrintLine) {
    case 0:
        StartDataset(671, "Stampa Indirizzi di spedizione", true);
        [[fallthrough]];
    case 23:
        line = Heading();
        thePrintLine = 2;
        return false;
    case 2:
        thePrintLine = std::strcmp(party.CODICE, theLastParty) != 0 ? 20 : 4;
        return false;
    case 4:
        line = PrintfFormat::Format(Text(AddressName), address.CODIND, address.RAGSOC);
        thePrintLine = 6;
        return false;
    case 6:
        if (IsBlank(address.LOCALITA))
            line = PrintfFormat::Format(Text(AddressMunicipality), address.INDIR, address.CAP, address.DES_COM);
        else
            line = PrintfFormat::Format(Text(AddressPlace), address.INDIR, address.CAP, address.LOCALITA);
        thePrintLine = std::atof(address.STATOES) != 0 ? 8 : 10;
        return false;
    case 8:
        line = PrintfFormat::Format(Text(AddressCountry), CountryName().c_str());
        thePrintLine = 10;
        return false;
    case 10:
        line = PrintfFormat::Format(Text(AddressPhones), address.PTEL, address.TEL, address.PFAX, address.FAX);
        thePrintLine = 2;
        return !NextRow();
    case 20:
        thePrintLine = 22;
        return false;
    default:  // 22: the next party's heading follows
        thePrintLine = GraphicalReports ? 23 : 0;
        return false;
    }
}
