#pragma once
#include "ReadOnlyListRecord.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CustomerSheet;

// The customers or suppliers with their commercial data (CLIFO joined with CFVEN), read only, for
// the customer lists: a code range with agent and zone ranges and "missing ..." filters, ordered
// by name, code or agent, printed as a directory (with distances from the company, a page per
// agent, a mail line), as the complete sheet of each party or as the internet data, on paper, into the report dataset and into the
// open spreadsheet. The window fills the public members before it selects and prints.
class QVObjCLIFOList : public ReadOnlyListRecord {
public:
    static constexpr int ObjectId = 10136;
    enum PrintKind { Directory = 0, CompleteSheet = 1, InternetData = 2 };
    static constexpr int LineWidth = 132;
    // The application's distance switch (distances between parties and the company) and the code
    // of the company in use, set by the start-up; each list copies the switch and reads the
    // company's coordinates when it is built.
    static bool DistanceSwitch;
    static std::string CompanyCode;

    QVObjCLIFOList(QVDbase* company, QVDbase* common, bool discountCategories, int discountCount, int surchargeCount,
                   bool numericCodes, int codeWidth, int classCount, const char* label1, const char* label2,
                   const char* label3, const char* label4);
    ~QVObjCLIFOList() override;

    void SetAgentRange(const char* from, const char* to);
    void SetZoneRange(const char* from, const char* to);
    // Credit limit and plafond in euro (2 decimals) or not (0 decimals), for this list only.
    void SetEuroAmounts(bool on);
    int AmountDecimals() const { return amountDecimals_; }
    // Kilometres between a party's coordinates (decimal degrees, blank 0) and the company's.
    double DistanceKm(const char* latitude, const char* longitude) const;
    // The company's coordinates, as read from the company record at construction.
    void SetCompanyCoordinates(const char* latitude, const char* longitude);

    // "<text> <address>" of the way the party's documents are sent (fax before mail), or empty.
    std::string DocumentSendingLine() const;

    // The parties from one code to another with the filters; order 0 by name, 1 by code, 2 by
    // agent and code; any other order selects nothing.
    bool BrowseRange(const char* from, const char* to, int order) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;


    // CLIFO
    char TIPO[2], CODICE[11], FATTURAREA[11], RAGIONESOC[51], INDIR1[41], INDIR2[41], CAP[6], LOCALITA[21],
        COMUNE[51], COD_COMUNE[5], PROVINCIA[6], NAZIONE[51], COD_NAZION[4], COFI[17], PAIV[13], PTEL[11], TEL[31],
        CODPAG[5], PER_FATTUR[2], LINGUA[2], CODVAL[4], NOMEBREVE[16], ALLEGAT_SN[2], STATO[2], UTENTE[9],
        ULT_AGG[9], RDA_SN[2], RDASOTTOCO[11], LONGITUDIN[21], LATITUDINE[21], CODPAGA[5], CODPAGB[5],
        FTMAIL_SN[2], FTFAX_SN[2], FTE_MAIL[65], FTFAXNUM[41];
    // CFVEN (its TIPO, STATO, UTENTE and ULT_AGG under the CFVEN_ names)
    char CFVEN_TIPO[2], CODCF[11], CODINDSP[4], CODINDDOC[4], CODAG[6], CODPORTO[4], CODVETT1[6], CODVETT2[6],
        CODVETT3[6], ASSFIS[5], CODSCINC[4], CODLIST[6];
    double SCONTOCL;
    char CODABIPR[6], CODCABPR[6], SPEDIZ1[6], SPEDIZ2[6];
    double SCONTO1, SCONTO2, SCONTO3, SCONTO4, SCONTO5, MAGGIORAZ1, MAGGIORAZ2;
    char IVAOMAG_SN[2], IVACOMP_SN[2], IVARIDO_SN[2], RAGGDOC[2], TESNOTE1[61], TESNOTE2[61], PIENOTE1[61],
        PIENOTE2[61], ZONA[5], PERCIP_SN[2], COGNOME[26], NOME[26], SESSO[2], COD_IDENT[22], DATA_NASC[9],
        COMUN_NASC[5], STATO_NASC[4], TIPASS770[2], TIPDOCIVA[3], PFAX[11], FAX[31], TELEX[31];
    double FIDO;
    char CONTCORR[16], SC_RICAVO[11], SC_COSTO[11];
    double IMPPLAFOND, NUM_LETT;
    char DATA_LETT[9], DATA_ARRIV[9], DATA_DECOR[9], DATA_FINE[9], CONTRPARSC[11], TIPCONTRPA[4], E_MAILL[65],
        INTERNETL[65], COD_CLIFO[11], CLIOCCASIO[2];
    double NUMCOPFATT;
    char RAGFATDEST[2], INDIRMULTI[2], GGPART[3], MSALTO1[3], MSALTO2[3], GGSALTO[3], CLIFORCORR[11], FILE1[9],
        FILE2[9], FILE3[9], CFVEN_STATO[2], CFVEN_UTENTE[9], CFVEN_ULT_AGG[9], CLASSIFIC1[6], CLASSIFIC2[6],
        CLASSIFIC3[6], CLASSIFIC4[6], MSGDOCUM[2];
    double EFIDO, EIMPPLAFON;
    // A full IBAN is 34 characters.
    char CODIBAN[35], CIN[2], BIC[12];
    double PROVAGEN, PROVCAPO;
    char NUMLETT[17], CODDESTPA[7], FATTPA_SN[2], ALLEGA_SN[2], DT_AT_FTPA[9];

    char thePartyType[2] = "C";
    char theMissingVatFilter[2] = "";
    char theMissingPaymentFilter[2] = "";
    char theMissingPriceListFilter[2] = "";
    char theMissingTaxCodeFilter[2] = "";
    char theActiveOnlyFilter[2] = "N";
    char theRdaFilter[2] = "N";
    char theMissingIbanFilter = 'N';
    char theAttachmentsFilter = '*';
    char thePaInvoiceFilter = 'T';
    bool theMissingCoordsFilter = false;
    bool theWithCoordsFilter = false;
    char theAgentFrom[6] = "";
    char theAgentTo[6] = "";
    char theZoneFrom[6] = "";
    char theZoneTo[6] = "";
    bool theDiscountCategories;
    int theDiscountCount;
    int theSurchargeCount;
    int theClassCount;
    char theClassLabels[4][21] = {};
    bool theDistanceMode;
    double theMaxDistance = 0;
    double theDistance = 0;
    bool theEuroAmounts = false;
    bool theShowAgent = false;
    bool thePagePerAgent = false;
    char theLastAgent[6] = "";
    bool theMailLine = false;
    bool theSheetMode = false;
    // The cells of the open spreadsheet (column from 1, row from 1, program text): the window
    // passes the office bridge's text writer; none writes nothing.
    std::function<void(int column, int row, const std::string& text)> theSheetWriter;
    std::function<void(int column, int row, double value)> theSheetNumberWriter;
    int theSheetRow = 0;
    bool theSheetStatus = false;
    int thePrintLine = 0;

private:
    bool DistancesShown() const;
    // The distance test of a party's first line: false when the party is left out.
    bool TakeDistance();
    void StartDataset(int printKind);
    void FirstRow();
    bool PrintDirectory(std::string& line);
    bool PrintInternetData(std::string& line);
    bool PrintCompleteSheet(std::string& line);
    void SheetText(int column, const char* format, const char* text);

    bool numericCodes_;
    int codeWidth_;
    QVDbase* common_;
    int amountDecimals_ = 0;
    std::string companyLatitude_;
    std::string companyLongitude_;
    bool previousResult_ = true;
    std::unique_ptr<CustomerSheet> sheet_;
    std::vector<std::string> sheetLines_;
};
