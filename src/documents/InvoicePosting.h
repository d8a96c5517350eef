#pragma once
#include "TransferFileBlock.h"

#include <string>

class QVObjDocumentEngine;
class QVObjMOVCO;
class QVObjMOVIVA;
class QVObjTESDOCUMPrint;
class QVObjCONTROPA;
class QVObjREGIVA;
class QVObjCAUSCONT;

// One posting of a totalled document by the document engine: the invoice registration (the
// customer or supplier row, counterparts, split payment, advance, withholding and VAT account rows,
// one VAT row per VAT code), one due-date registration per instalment and the gift registration.
// What the posting needs is checked before anything is written; everything is written in one
// transaction (the caller's, or one of its own), every write and every number drawn is looked at,
// and the first failure rolls the document back whole and says why.
class InvoicePosting {
public:
    explicit InvoicePosting(QVObjDocumentEngine& engine);
    bool Run();

private:
    bool Check();
    bool Prepare();
    bool DrawNumber();
    bool TransferNumber();
    bool OpenTransferFiles();
    bool ExportToDataWarehouse();
    bool ProtocolNumber();
    void SetCommonColumns();
    bool Post(const char* sign, bool negate, bool invoiceAmounts = false);
    enum class Convert { On, Off, Keep };
    void AbsorbDifference();
    void SetAmounts(double own, double other, Convert convert);
    void SetInvoiceAmounts();
    bool WriteCustomerRow();
    bool WriteCounterpartRows();
    bool WritePairedRows(const char* account, double amount, double foreignAmount, bool vatDescription);
    bool WriteAdvanceRows();
    bool WriteWithholdingRows();
    bool WriteVatAccountRow();
    bool WriteVatRows();
    bool WriteDueDates();
    bool WriteDueDate(int index, int count);
    bool WriteGift();
    bool WriteGiftGoodsRows();
    bool RoundingDifference();
    bool Refuse(unsigned short message, const char* detail = nullptr);
    void CopyCausalFlags(const QVObjCAUSCONT& causal);

    QVObjDocumentEngine& engine_;
    QVObjMOVCO& journal_;
    QVObjMOVIVA& vatRows_;
    QVObjTESDOCUMPrint& document_;
    QVObjCONTROPA& parameters_;
    QVObjREGIVA& registers_;
    QVObjCAUSCONT& causal_;

    char register_[3] = "";
    char customerSide_[2] = "D";
    char otherSide_[2] = "A";
    char documentDate_[9] = "";
    char competenceDate_[9] = "";
    char description_[64] = "";
    char companyName_[31] = "";
    char numbering_[4] = "";
    char reference_[8] = "";
    char protocol_[8] = "";
    char extended_[31] = "";
    char causalCode_[4] = "";
    char causalNumbering_[2] = "";
    char causalVatType_[3] = "";
    char causalSuspended_[2] = "";
    char vatAccount_[11] = "";
    bool dualCurrency_ = false;
    bool wIntoVat_ = false;
    bool convert_ = true;
    double otherVat_ = 0;
    // Transfer mode: the lines of the document, appended to the transfer files at the end.
    bool transfer_ = false;
    TransferFileBlock block_;
    std::string journalFile_;
    std::string vatFile_;
    int vatRow_ = 0;
};
