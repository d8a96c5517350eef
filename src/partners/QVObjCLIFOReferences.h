#pragma once
#include "ReadOnlyListRecord.h"

class QVObjSTATIEST;
class QVObjTABMANS;

// The customers or suppliers of a code range with, chosen at construction, either their contact
// persons (TABRIAZ) or their addresses (INDSPED), read only, for the prints of the company contacts
// and of the shipping addresses: one heading per party and its rows below. The print walks the
// whole selection inside FormatPrintLine, fetching its rows itself, so that for the print job the
// selection is one long record.
class QVObjCLIFOReferences : public ReadOnlyListRecord {
public:
    static constexpr int ObjectId = 10128;
    static constexpr int ContactsPrint = 0;
    static constexpr int AddressesPrint = 1;
    static constexpr int LineWidth = 132;

    QVObjCLIFOReferences(QVDbase* company, bool addressMode);

    // The caller's role and country records the print looks descriptions up in (not owned).
    void SetLookups(QVObjTABMANS* roles, QVObjSTATIEST* countries);
    // 'C' customers, 'F' suppliers; any other letter empties the party type.
    void SetPartyType(char letter);

    // The parties from one code to another with their rows; order 0 by name, 1 by code (each then
    // by the row's code), any other order unsorted. Begins the print.
    bool BrowseRange(const char* from, const char* to, int order) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;


    struct Party {
        char TIPO[2], CODICE[11], RAGIONESOC[51], INDIR1[41], INDIR2[41], CAP[6], LOCALITA[21], COMUNE[51],
            COD_COMUNE[5], PROVINCIA[6], NAZIONE[51], COD_NAZION[4], COFI[17], PAIV[13], PTEL[11], TEL[31], CODPAG[5],
            PER_FATTUR[2], LINGUA[2], CODVAL[4], NOMEBREVE[16], STATO[2], UTENTE[9], ULT_AGG[9];
    };
    struct Address {
        char CODIND[4], RAGSOC[51], INDIR[36], LOCALITA[36], CAP[6], STATOES[4], COM[5], DES_COM[51], PTEL[11],
            TEL[31], PFAX[11], FAX[31], IVARID[2], PROVINCIA[6], LONGITUDIN[21], LATITUDINE[21];
    };
    struct Contact {
        char CODICE[4], MANSIONE[4], NOMINATIVO[51], CODIND[4], PTEL[11], TEL[31], PFAX[11], FAX[31], TELEX[31],
            E_MAILL[65], INTERNETL[65];
    };
    Party party{};
    Address address{};
    Contact contact{};

    bool theAddressMode;
    char thePartyType[2] = "C";
    char theRoleFilter[4] = "";
    bool theMissingCoordsFilter = false;
    bool theWithCoordsFilter = false;
    bool theMailLine = false;
    int thePrintLine = 0;
    char theLastParty[11] = "";
    char theLastCountry[4] = "";
    char theLastRole[4] = "";

private:
    bool PrintContact(std::string& line);
    bool PrintAddress(std::string& line);
    std::string Heading();
    std::string RoleName();
    std::string CountryName();
    // The next row of the selection; a new dataset row for it. False at the end.
    bool NextRow();
    void StartDataset(int reportId, const char* title, bool countries);

    QVObjTABMANS* theRoles = nullptr;
    QVObjSTATIEST* theCountries = nullptr;
};
