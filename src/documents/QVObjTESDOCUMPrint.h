#pragma once
#include "QVObjTESDOCUM.h"

// The document header as a document is printed and posted: TESDOCUM joined with the customer or
// supplier (CLIFO, CFVEN) in one statement, and the working values that the loading of a document
// sets (the protocol or definitive number printed, the accounting causal, the document kind and
// the switches of the posting). The document-row engine reads it and does not own it.
class QVObjTESDOCUMPrint : public QVObjTESDOCUM {
public:
    // joinOnCustomer: the party joined is CLI_FOR (otherwise DESTINATAR, the invoiced account).
    QVObjTESDOCUMPrint(QVDbase* main, QVDbase* second, const char* year, bool joinOnCustomer = false);
    ~QVObjTESDOCUMPrint() override;

    // Reads the document NUMERO with its party and fills the working values: for an invoice kind the
    // protocol number, date, year and type and the accounting causal; the document type record
    // read by TIPOPROTOC and the document kind its TIPOEFFETT. False, record cleared, when the
    // document or its party is missing.
    bool FindByCode(const char* code) override;
    void ClearRecord() override;
    // ClearRecord and the print-time values emptied.
    void ResetPrintState();

    // True for the invoice kinds A, F, N and R.
    static bool IsInvoiceDocumentKind(char kind);
    // False in a summary run; otherwise true for the goods-transport kinds G, B and A.
    bool IsGoodsTransportKind() const;

    // CLIFO.
    char RAGIONESOC[51];
    char CLIFO_RDASOTTOCO[11];
    char STATOINTRA[2];
    char COD_NAZION[4];
    char XMLCBI2_SN[2];
    // CFVEN.
    char CONTCORR[16];
    char CODABIPR[6];
    char CODCABPR[6];
    char SOTDISTINT[11];
    char CCOSTO[7];
    char CIN[2];
    char CODIBAN[35];
    char CFVEN_FATIVASOSP[2];  // declared only with the suspended-VAT switch (10253)
    char CODDESTPA[7];
    char FATTPA_SN[2];
    char DT_AT_FTPA[9];

    // Working values of the loaded document.
    char ProtocolNumber[8] = "";
    // The protocol number as the footer prints it (emptied with the engine's totals).
    char ProtocolNumberText[8] = "";
    char ProtocolDate[9] = "";
    char ProtocolType[3] = "";
    char ProtocolYear[5] = "";
    char AccountingCausal[4] = "";
    char DocumentKind[2] = "";
    char RegistrationDate[9] = "";
    char EURO_SN[2] = "";
    bool ForeignCurrency = false;
    // The protocol is assigned when the document is posted (a document numbered at posting).
    bool NumberAtPosting = false;
    // The header's registration flag: a document numbered at posting is registered.
    bool Registration = false;
    // The customisation hooks are not called for this document.
    bool SkipHooks = false;
    // The extended document number carries the VAT document type after the register.
    bool TypePrefix = false;
    bool EuroDocument = false;
    // The two commission flags of the print (agent, area manager).
    bool AgentCommissions = false;
    bool AreaCommissions = false;
    bool SummaryRun = false;
    // The engine's row selection joined the customer on CLI_FOR (else on DESTINATAR).
    bool CustomerOnCliFor = false;
    bool NumberAtPrint = false;
    bool NumberingFailed = false;

private:
    void ClearWorkingValues();
    bool joinOnCustomer_;
    bool suspendedVat_;
};
