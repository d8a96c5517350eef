#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjQVCONFIG;

// The agents' commissions (table PROVAGEN, company database): one row per sales invoice, or per
// due-date instalment of an invoice, with the agent's and the area manager's commission, the
// invoice's identity and taxable amounts, the amounts paid and the open item the row is linked to.
// The document engine writes the rows when an invoice is registered and deletes them with the
// registration.
class QVObjPROVAGEN : public QVTableRecord {
public:
    static constexpr int ObjectId = 10126;
    // The counter of row numbers (shared with the stock movements).
    static constexpr long NumberCounter = 90001;

    // customerJoin: CFVEN joins the rows (read-only); euro: the euro twins share the buffers of
    // the national amounts and the currency twins are not declared.
    QVObjPROVAGEN(QVDbase* connection, bool customerJoin = false, bool euro = false);
    ~QVObjPROVAGEN() override;

    // The row NUMERO (stored as the row's identifier).
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char*, const char*, int) override { return false; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    void ClearRecord() override;

    // NUMERO from the next value of counter 90001 (seven digits, then a letter and six digits);
    // false, NUMERO blank, when the counter could not be drawn. In the caller's transaction.
    bool AssignNextNumber();
    // Deletes the rows of an invoice: by protocol type and number, and by the financial year of
    // the invoice (or protocol) date when one is known, else by the invoice date. The caller owns
    // the transaction; false when the statement failed.
    bool DeleteByInvoice(const char* protocolType, const char* invoiceNumber, const char* invoiceDate,
                         const char* protocolDate);

    char NUMERO[8];
    char AGENTE[6];
    double PROVAGENTE;
    char CAPOZONA[6];
    double PROVCAPOZO;
    char ESERCIZIO[5];
    char TIPOPROTOC[3];
    char NUMEROFATT[8];
    char DATAFATT[9];
    char C_F[2];
    char CLI_FOR[11];
    char PAGAMENTO[5];
    char MRIGA3[4];
    double TOTALEFATT, TOTIMPONIN, TOTIMPONIL, IMPONPROVN, IMPPROAGEN, IMPPROCAPN, IMPPROAGEL, IMPPROCAPL,
        IMPONPROVL, PAGATOAG, PAGATOCZ;
    char SCADENZAAG[9];
    char SCADENZACZ[9];
    char VALUTA[4];
    double TOTFATTVAL, TOTIMPNVAL, TOTIMPLVAL, IMPPRONVAL, PROAGENVAL, PROCAPNVAL, IMPPROLVAL, PROAGELVAL, PROCAPLVAL,
        PAGATOVALA, PAGATOVALC;
    double CAMBIO;
    char DATAVALUTA[9];
    char TIPOEFFETT[2];
    char PAGATO_SNA[2];
    char PAGATO_SNC[2];
    char FLAG1[2], FLAG2[2], FLAG3[2], FLAG4[2], FLAG5[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    double ETOTALEFAT, ETOTIMPON, ETOTIMPOL, EIMPONPROV, EIMPPROAGE, EIMPPROCAP, EIMPPROAGL, EIMPPROCAL, EIMPONPROL,
        EPAGATOAG, EPAGATOCZ, ECAMBIO;
    char NPARTITA[8];
    double ACCONTOAG, ACCONTOCZ, ACCONTOVAG, ACCONTOVCZ;
    // The customer join.
    char CODCF[11] = "";
    char CLASSIFIC1[6] = "", CLASSIFIC2[6] = "", CLASSIFIC3[6] = "", CLASSIFIC4[6] = "";
    char ZONA[5] = "";

private:
    bool euro_;
    std::unique_ptr<QVObjQVCONFIG> counter_;
};
