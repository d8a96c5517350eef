#pragma once
#include "warehouse/QVObjMOVIMAG.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class QVDbase;
class QVTableRecord;
class QVObjTESDOCUMPrint;
class QVObjNOTE;
class QVObjCAUSMAGA;
class QVObjTABMAGAZ;
class QVObjTAGLIE;
class QVObjTABUBICA;
class QVObjTABIVACodeTable;
class QVObjTABCAMBI;
class QVObjTABVALUT;
class QVObjMOVITAG;
class QVObjCONTROPA;
class QVObjTABCONT;
class QVObjTESDOCUM;
class QVObjDESARTLI;
class QVObjAGENTI;
class QVObjMOVCO;
class QVObjREGIVA;
class QVObjESC;
class QVObjSTATIEST;
class QVObjDITTE;
class QVObjCENTRCOS;
class QVObjTMARCHI;
class QVObjMOVCOCreditLimit;
class QVObjCAUSCONT;
class QVObjTIDOIVA;
class QVObjBANCHE;
class QVObjPROVAGEN;
class QVObjINTRA;
class IntrastatRow;
class QVObject;
class TransferFileBlock;

// The record object through which the printing, invoicing and posting programs walk the rows of
// sales and purchase documents: the stock-movement row widened by columns of the document header,
// the article and the customer. It owns the lookup records and the per-document summaries, totals
// and instalments that the row pass, the completion and the posting share, and it posts a
// totalled document as its invoice registration (journal and VAT rows), its due-date
// registrations and its gift registration, or takes such a posting back. One engine serves a whole
// run; the print routine resets it between documents.
class QVObjDocumentEngine : public QVObjMOVIMAG {
public:
    // The values of the run, in this order.
    struct Settings {
        QVDbase* company = nullptr;
        QVDbase* common = nullptr;
        const char* year = "";
        const char* date = "";          // YYYYMMDD, the stamp of the rows written
        QVObjTESDOCUMPrint* document = nullptr;  // not owned
        int articleCodeWidth = 30;
        bool numericArticleCodes = false;
        int priceDecimals = 2;
        int currencyDecimals = 2;
        int quantityDecimals = 2;
        int fourthDecimals = 2;
        const char* user = "";
        int sizes = 0;
        bool numericCustomerCodes = false;
        int customerCodeWidth = 10;
        int roundingOption = 0;
        int postingOption = 0;
    };

    static constexpr int VatEntries = 10;
    static constexpr int AccountEntries = 100;
    static constexpr int CostCentreEntries = 100;
    static constexpr int CommissionEntries = 100;
    static constexpr int GiftEntries = 100;
    static constexpr int MaxInstalments = 100;
    static constexpr int LayoutFields = 400;
    static constexpr int PathSize = 512;

    struct VatEntry {
        char code[5];
        char description[51];
        char extra[8];
        double taxable, tax;                // document currency
        double otherTaxable, otherTax;      // the second currency (dual-currency mode)
        double foreignTaxable, foreignTax;  // the document's foreign currency
        double giftTaxable, foreignGiftTaxable;
        double rate;
        double lineTotal;
        char nature[8];
        char natureText[51];
    };
    // key: cost centre in characters 1-6, account in 7-16.
    struct AccountEntry {
        char key[27];
        double amount, foreignAmount, otherAmount;
    };
    struct CostCentreEntry {
        char key[15];
        double amount;
    };
    struct CommissionEntry {
        char key[30];
        double amounts[4];
    };
    // key: the cost centre in characters 1-6 (a "Y" in the 7th marks an entry merged away).
    struct GiftEntry {
        char key[15];
        double amount, foreignAmount;
    };
    struct Instalment {
        char dueDate[9];
        char paymentType[3];
        char statementFlag[2];
        double amount, foreignAmount, otherAmount;
    };
    // The document totals the completion computes and the posting reads.
    struct Totals {
        double taxable, vat, document, foreignTaxable, foreignVat, foreignDocument;
        double otherDocument;  // the document total in the other currency (dual-currency mode)
        double giftTaxable, giftVat, foreignGiftTaxable, foreignGiftVat;
        double otherGiftVat;  // the gift VAT in the other currency (dual-currency mode)
        double withholding, foreignWithholding;
        double creditExposure[2];
        double stampDutyAmount;  // the amount subject to stamp duty
        double netToPay;         // the net to pay that the instalments divide
        int instalmentCount;
    };

    explicit QVObjDocumentEngine(const Settings& settings);
    ~QVObjDocumentEngine() override;

    // ------------------------------------------------------------ life of a document
    void ClearRecord() override;
    // The rows of document number, in row order, with the header, article and customer joined (the
    // customer by the layout kind's column); a non-zero flag selects nothing and answers true. The
    // contab file is closed and opened again for the document when it is exported.
    bool BrowseRange(const char* number, const char* unused, int flag) override;
    // The row lookups cleared, then ResetTotals.
    void ResetLookupsAndTotals();
    // Summaries, instalments, sizes, totals and row texts back to blank and 0.
    void ResetTotals();

    // ------------------------------------------------------------ predicates and setters
    bool IsToBePosted() const;
    bool IsShippingDocument() const;
    // The current row as an order row: QUANTITA becomes what remains open.
    bool IsRowFulfilled();
    // Writes "TESDOCUM.DESTINATAR" (false) or "TESDOCUM.CLI_FOR" (true) into column.
    static bool CustomerColumnForKind(const char* kind, char* column, size_t size);
    // The numbering code of the VAT register held (4 characters) and, when blank, the default
    // account (11); false for the kinds B, M and N (the customer stands on the credit side).
    bool GetPostingSides(char* defaultAccount, char* numberingCode) const;
    // The document is an electronic invoice of a customer that receives them from the date on.
    bool IsEInvoiceDocument(const char* date) const;
    void SetLayoutKind(const char* kind);
    void SetVatCompetenceYear(double year);
    void SetVatCompetenceMonth(double month);
    void SetPrintLayoutRecord(void* record) { printLayout_ = record; }
    // True when contab.txt could NOT be opened (reported once); false when it is open.
    bool OpenContabFile();
    void CloseContabFile();
    // Appends the document's records to contab.txt (see ContabRecords) in one write under the
    // file's lock. True when they could NOT be written (the file is not open, or the write
    // failed), false when they were.
    bool WriteContabRecords();

    // ------------------------------------------------------------ posting
    // Posts the totalled document: invoice registration, due-date registrations and gift
    // registration, all in one transaction (the caller's, or its own). False, with nothing of the
    // document kept and the reason in the error box, when anything is missing or fails.
    bool PostInvoice();
    // Takes back the posting of an invoice: its registration (VAT rows, journal rows and their
    // balances) and the registrations that refer to it, in one transaction, joined or owned; false,
    // with everything kept, on any failure. A blank registration number has nothing to take back.
    // The protocol identity and the registration date name the invoice's Intrastat rows and
    // commissions.
    bool DeleteInvoicePosting(const char* protocolType, const char* invoiceNumber, const char* invoiceDate,
                              const char* unused1, const char* unused2, const char* registration,
                              const char* registrationDate);

    // One line of an accounting transfer file from the record's own columns in their order (kind 1
    // a journal row of "XMOVCO.TXT", kind 2 a VAT row of "XMOVIV.TXT"), added to the file's block.
    static void WriteTransferRecord(TransferFileBlock& block, const std::string& path, const QVObject& record,
                                    int kind);
    static std::string TransferRecordLine(const QVObject& record, int kind);

    // The Intrastat row of the current document row (see IntrastatRow): true when written or not
    // due, false when it could not be written.
    bool WriteIntrastatRow();
    // The current row's amount and its foreign twin, as the row pass computes them.
    double RowAmount = 0;
    double RowAmountForeign = 0;

    // The header of kind "R" of a document numbered at posting (see RegisteredInvoiceRecord).
    bool WriteRegisteredInvoiceRecord();

    // ------------------------------------------------------------ summaries and totals
    // A taxable amount (and its foreign twin) under a VAT code: the entry of the code, or the next
    // free one of the ten; an eleventh code is refused and VatOverflow set. A code of rate 0 that is
    // stamp-liable also adds to StampLiableTotal, an excluded one to ExcludedVatTotal.
    void AddToVatSummary(double amount, double foreignAmount, const char* vatCode, bool gift);
    // An amount under a cost centre and account (per account only without cost-centre analysis,
    // option 10029); a blank account is the default account of the document kind. A 101st key is
    // refused and AccountOverflow set.
    void AddToAccountSummary(const char* account, double amount, double foreignAmount, const char* vatCode,
                             const char* costCentre);
    // The current row's commissionable amounts under its agent and area manager.
    void AddToCommissionSummary(double gross, double net, double foreignGross, double foreignNet);
    bool RowHasCommission() const;
    // The commission rows of the document (see AgentCommissions); false, nothing written, on failure.
    bool RecordAgentCommissions();
    // A gross value rounded up at the decimals (the magnitude, the sign put back), so that a
    // returned row's gross is the same as that of the row sold.
    static double RoundUpGross(double value, int decimals);
    // What AddToVatSummary is given: 1000 a document row, 2000 collection charges, other values
    // other charges; row prices include VAT (the VAT entry then holds the gross amount).
    int RowKind = 0;
    bool PricesIncludeVat = false;
    // The current row's gross unit value and gross amount, worked out for a document row.
    double RowGrossUnit = 0;
    double RowGrossAmount = 0;
    double StampLiableTotal = 0;
    double ExcludedVatTotal = 0;
    double ExcludedVatTotalForeign = 0;
    // The summary step of the invoice's stamp duty is running.
    bool StampStep = false;
    VatEntry Vat[VatEntries];
    AccountEntry Accounts[AccountEntries];
    CostCentreEntry CostCentres[CostCentreEntries];
    CommissionEntry Commissions[CommissionEntries];
    GiftEntry Gifts[GiftEntries];
    Instalment Instalments[MaxInstalments];
    Totals DocumentTotals{};
    double VatLineTotal = 0;
    // An entry was refused because its summary was full: such a document is not posted.
    bool VatOverflow = false;
    bool AccountOverflow = false;
    bool CommissionOverflow = false;
    // The completion balanced the account summary against the taxable total.
    bool BalanceAccounts = false;
    // The registered record is that of a credit note of VAT alone under cash VAT.
    bool VatOnlyCreditNote = false;
    // Dual-currency: the other-currency values are not adjusted.
    bool NoEuroAdjustment = false;
    int MonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<std::string> SizeLabel;
    std::vector<double> SizeQuantity;
    std::vector<std::string> LotLine;
    bool LayoutFieldUsed[LayoutFields] = {};
    char RowDescription[256] = "";
    char RowLongDescription[1024] = "";
    char EncodedQuantity[32] = "";

    // Temporary files and counters of the e-invoice writers and the print routine.
    char EInvoiceLinesFile[PathSize] = "";
    char OrderRefsFile[PathSize] = "";
    char PaymentBlockFile[PathSize] = "";
    char PaymentKindsFile[PathSize] = "";
    char RangeListFile[PathSize] = "";
    char LotPrintFile[PathSize] = "";
    char SerialPrintFile[PathSize] = "";
    long EInvoiceLineCount = 0;
    long EInvoiceRangeFirst = 0;
    long OrderRefsCount = 0;
    long TransferCounter = 0;
    double RoundHalf = 0.5;
    double RoundUp = 0.9999;

    bool TruncateAmounts = false;
    bool KeepFulfilledRows = false;
    bool PartnerArticleMode = false;
    // Set by the calling program: the document is to be posted.
    bool Posting = false;
    bool ContabExport = false;
    bool ContabOpenFailed = false;
    bool FaxRecipientsOnly = false;
    bool MailRecipientsOnly = false;
    bool NoFaxNoMail = false;
    char OssSelection[2] = "";
    bool SortByCompanyName = false;

    char LayoutKind[3] = "";
    char VatCompetenceYear[5] = "";
    char VatCompetenceMonth[3] = "";
    // The extended document number of the last posting (register, type, protocol number).
    char ExtendedNumber[21] = "";
    // The registration numbers of the last posting, in order (invoice, instalments, gift).
    std::vector<std::string> PostedNumbers;

    // Joined columns.
    char TESDOCUM_NUMERO[8];
    char TESDOCUM_C_F[2];
    char TESDOCUM_CLI_FOR[11];
    char TESDOCUM_DESTINATAR[11];
    char TESDOCUM_LUOGO_DEST[5];
    char TESDOCUM_STAES_DEST[4];
    char TESDOCUM_VALCONT[2];
    char TESDOCUM_DATAPROTOC[9];
    char TESDOCUM_NUMEPROTOC[8];
    char ANAMAGA_CODICE[31];
    char ANAMAGA_DESCRIZ[41];
    char ANAMAGA_GRUPPOMERC[10];
    char ANAMAGA_CLASDOGANA[11];
    double ANAMAGA_PESOKG;
    char ANAMAGA_CODTAGLIA[3];
    double ANAMAGA_COEFINTRA;
    char ANAMAGA_CODICERICE[31];
    char ANAMAGA_CONTRASIVA[3];
    char ANAMAGA_CODICEUBIC[11];
    char ANAMAGA_MARCHIO[7];
    char ANAMAGA_SOLOQT_SN[2];
    double ANAMAGA_COEFACQVEN;
    char ANAMAGA_SERVIZI_SN[2];
    char ANAMAGA_COD_SERVIZ[9];
    char ANAMAGA_EROGAZIONE[2];
    char ANAMAGA_DESARCOMPL[121];
    char ANAMAGA_DESCRART01[41];
    char ANAMAGA_DESCRART02[41];
    char ANAMAGA_PER_FATPA[2];
    char ANAMAGA_RIF_AM_PAR[21];
    char CLIFO_TIPO[2];
    char CLIFO_CODICE[11];

    // ------------------------------------------------------------ owned records
    const Settings& GetSettings() const { return settings_; }
    QVObjTESDOCUMPrint* Document() const { return settings_.document; }
    QVTableRecord* GroupRecord() const { return group_.get(); }
    int GroupLevel() const { return groupLevel_; }
    QVObjCONTROPA* PostingParameters() const { return parameters_.get(); }
    bool PostingParametersRead() const { return parametersRead_; }
    QVObjMOVCO* Journal() const { return journal_.get(); }
    QVObjREGIVA* VatRegisters() const { return registers_.get(); }
    QVObjESC* Years() const { return years_.get(); }
    QVObjDITTE* Company() const { return company_.get(); }
    QVObjTESDOCUM* Header() const { return header_.get(); }
    QVObjCAUSCONT* Causals() const { return causals_.get(); }
    QVObjCAUSCONT* GiftCausal() const { return giftCausal_.get(); }
    QVObjTIDOIVA* VatDocumentTypes() const { return vatDocumentTypes_.get(); }
    QVObjBANCHE* Banks() const { return banks_.get(); }
    QVObjMOVCOCreditLimit* CreditLimit() const { return creditLimit_.get(); }
    QVObjTABIVACodeTable* VatCodes() const { return vatCodes_.get(); }
    QVObjPROVAGEN* CommissionRows() const { return commissions_.get(); }
    QVObjINTRA* IntrastatRows() const { return intrastat_.get(); }
    QVObjSTATIEST* Countries() const { return countries_.get(); }
    bool ExtendedCoding() const { return extendedCoding_; }

private:
    void DeclareJoinedColumns();
    void CreateLookupRecords();
    void ClearJoinedColumns();
    void ClearLookupRecords(bool all);
    std::string OrderClause(bool hooks, size_t conditionLength);

    Settings settings_;
    char year_[5] = "";
    char date_[9] = "";
    char user_[9] = "";
    bool extendedDescriptions_ = false;
    bool extendedCoding_ = false;
    bool parametersRead_ = false;
    int groupLevel_ = 0;
    void* printLayout_ = nullptr;
    FILE* contab_ = nullptr;
    std::string contabPath_;

    std::unique_ptr<QVTableRecord> group_;
    std::unique_ptr<QVObjNOTE> notes_;
    std::unique_ptr<QVObjCAUSMAGA> stockCausals_;
    std::unique_ptr<QVObjTABMAGAZ> warehouses_;
    std::unique_ptr<QVObjTAGLIE> sizeTables_;
    std::unique_ptr<QVObjTABUBICA> locations_;
    std::unique_ptr<QVObjTABIVACodeTable> vatCodes_;
    std::unique_ptr<QVObjTABCAMBI> exchangeRates_;
    std::unique_ptr<QVObjTABVALUT> currencies_;
    std::unique_ptr<QVObjMOVITAG> sizeQuantities_;
    std::unique_ptr<QVObjCONTROPA> parameters_;
    std::unique_ptr<QVObjTABCONT> accountingTables_;
    std::unique_ptr<QVObjTESDOCUM> header_;
    std::unique_ptr<QVObjDESARTLI> languageDescriptions_;
    std::unique_ptr<QVObjAGENTI> agent_;
    std::unique_ptr<QVObjAGENTI> areaManager_;
    std::unique_ptr<QVObjMOVCO> journal_;
    std::unique_ptr<QVObjREGIVA> registers_;
    std::unique_ptr<QVObjESC> years_;
    std::unique_ptr<QVObjSTATIEST> countries_;
    std::unique_ptr<QVObjDITTE> company_;
    std::unique_ptr<QVObjCENTRCOS> costCentres_;
    std::unique_ptr<QVObjTMARCHI> brands_;
    std::unique_ptr<QVObjMOVCOCreditLimit> creditLimit_;
    std::unique_ptr<QVObjCAUSCONT> causals_;
    std::unique_ptr<QVObjCAUSCONT> giftCausal_;
    std::unique_ptr<QVObjTIDOIVA> vatDocumentTypes_;
    std::unique_ptr<QVObjBANCHE> banks_;
    std::unique_ptr<QVObjPROVAGEN> commissions_;
    std::unique_ptr<QVObjINTRA> intrastat_;
    std::unique_ptr<IntrastatRow> intrastatWriter_;
};
