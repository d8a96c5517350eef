#pragma once
#include "db/QVTableRecord.h"

class QVObjQVCONFIG;

// The Intrastat movements (table INTRA, company database): one row per Intrastat line of a
// registered purchase or sales invoice with a partner of another EU state, goods, service or
// call-off stock, with the amounts, codes and periods of the Intrastat lists and files.
class QVObjINTRA : public QVTableRecord {
public:
    static constexpr int ObjectId = 10137;
    static constexpr long NumberCounter = 90007;

    // join: CLIFO (PAIV, COD_NAZION) is read beside the rows.
    explicit QVObjINTRA(QVDbase* connection, bool join = false);

    // The row NUMERO (stored as the row's identifier).
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char*, const char*, int) override { return false; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    void ClearRecord() override { ClearColumns(); }

    // The counter table AssignNumber draws from (not owned).
    void SetCounterSource(QVObjQVCONFIG* counters) { counters_ = counters; }
    // NUMERO from counter 90007 ("0000000" without a counter source); false, NUMERO blank, when
    // the counter could not be drawn. In the caller's transaction.
    bool AssignNumber();
    // Deletes the rows of an invoice by protocol type and number, and by the financial year of the
    // registration (or invoice) date when one is known, else by the invoice date. The caller owns
    // the transaction; false when the statement failed.
    bool DeleteForInvoice(const char* protocolType, const char* invoiceNumber, const char* invoiceDate,
                          const char* registrationDate);

    char CLI_FOR[11];
    char NATMERCI[3];
    char CODDOGAN[11];
    char TRASPORTO[3];
    char PROVPART[3];
    char CODVALUTA[4];
    char STATORIGIN[3];
    char STATDESTIN[3];
    char NUMERO[8];
    char ESERCIZIO[5];
    char ACQ_VEN[2];
    char DATAREG[9];
    char DATAFATT[9];
    char PERIODORIF[5];
    char PERIODORET[5];
    char TIPOPERIOD[2];
    char TIPOPROTOC[3];
    char SEGNO[2];
    char NUMFATTU[16];
    char DATACAMBIO[9];
    double VALCAMBIO;
    double IMPLIRE;
    double IMPVAL;
    double MASSA;
    double UNISUPPL;
    double VALSTATIST;
    char STAMPAT_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CONSEGNA[2];
    char CONSINTRA[2];
    double EVALSTATIS;
    double EIMPLIRE;
    double ECAMBIO;
    char COD_SERVIZ[9];
    char MOD_EROG[2];
    char MOD_INCAS[2];
    char PAESE_PAG[3];
    char SERVIZI_SN[2];
    char SEZDOGAN[7];
    char PROTINVIO[7];
    char PROGSEZIO[6];
    char RETSERV_SN[2];
    char CANSERV_SN[2];
    char DATA_RET[9];
    char NUMERO_RET[16];
    char QUAMARCA[9];
    char QUAMAREX[11];
    char CALLSTO_SN[2];
    char DESTINATAR[11];
    char PIVADESTI1[29];
    char CODSTATOD1[3];
    char PIVADESTI2[29];
    char CODSTATOD2[3];
    char NATTRANB[3];
    char DECTRANB[3];
    // The join.
    char PAIV[13] = "";
    char COD_NAZION[4] = "";

private:
    QVObjQVCONFIG* counters_ = nullptr;
};
