#pragma once
#include "db/QVTableRecord.h"
#include "db/SqlCondition.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QVObjCFVEN;
class QVObjCLIFO;
class QVObjESC;
class QVFile;
class QVObjTABIVA;
class QVObjMOVCO;

// How much of a customer's (or supplier's) credit line is taken: the open receivable instalments,
// the ledger balance, the goods ordered and the goods shipped and not yet invoiced, each counted
// when its company switch is on (10078, 10077, 10075, 10076). It also keeps the customer's running
// totals of ordered and shipped goods (CFVEN.IMPMORD, IMPMSPED and their euro twins), which
// document entry feeds while a document is saved or deleted.
//
// The kind decides what the object itself reads: 0 and 4 the instalments of MOVCO, 2 nothing,
// 3 the commercial data of a range of customers with their names, for the credit print.
class QVObjMOVCOCreditLimit : public QVTableRecord {
public:
    static constexpr int ObjectId = 10252;
    // The credit limit returned for a customer whose limit is 0 (no limit).
    static constexpr double Unlimited = 9999999999999.0;

    // numericCodes and codeWidth: the program's customer code settings, which format the codes
    // as CLIFO keeps them.
    QVObjMOVCOCreditLimit(QVDbase* connection, int kind, bool openOrderMethod, bool numericCodes = false,
                          int codeWidth = 10);
    ~QVObjMOVCOCreditLimit() override;

    // "C" customer or "F" supplier; set before the look-ups below.
    void SetAccountKind(const char* kind);
    const char* GetAccountKind() const { return accountKind_; }

    bool GetExposure(const char* code, double& national, double& euro);
    bool GetResidualCredit(const char* code, double& national, double& euro);
    bool GetCreditLimit(const char* code, double& national, double& euro);

    // The two ledger components (open items and the account balance).
    bool SumOpenItems(const char* code);
    bool GetAccountBalance(const char* code);

    // Adds the amounts to the customer's running totals under a row lock, inside the caller's
    // transaction; false when the customer has no commercial data or a write failed.
    bool AddOpenAmounts(const char* code, double orderedNational, double shippedNational, double orderedEuro,
                        double shippedEuro);
    // Collects amounts to add later; zero amounts are not kept. There is no fixed limit.
    bool AddPendingAmounts(double orderedNational, double shippedNational, double orderedEuro, double shippedEuro);
    // Add the collected ordered (shipped) amounts in one update and forget them.
    bool AddOrderedAmounts(const char* code);
    bool AddShippedAmounts(const char* code);

    // The VAT on an amount at a whole-number rate: in euro mode rounded as an amount of the kind
    // (1 euro, 0 national), otherwise rounded up to the whole unit.
    double ComputeVat(double amount, int rate, int kind) const;

    // The credit print reads and shows euro amounts (2 decimals) instead of national ones.
    void SetEuroAmounts(bool on) { euroAmounts_ = on; }
    bool GetEuroAmounts() const { return euroAmounts_; }

    // The components of the last computation.
    double OpenItemsNational() const { return openItemsNational_; }
    double OpenItemsEuro() const { return openItemsEuro_; }
    double BalanceNational() const { return balanceNational_; }
    double BalanceEuro() const { return balanceEuro_; }
    double OrderedNational() const { return orderedNational_; }
    double OrderedEuro() const { return orderedEuro_; }
    double ShippedNational() const { return shippedNational_; }
    double ShippedEuro() const { return shippedEuro_; }
    QVObjCFVEN& CustomerData() { return *customerData_; }

    // Document rows (kind 1). Each selection adds its tables to the object: call one of them once
    // on a new object, then read the rows with Fetch. The code may be blank (every customer).
    bool SelectOpenOrderRows(const char* code);
    bool SelectShippedRows(const char* code);
    // Rebuilds the ordered and shipped totals of the customers in range from their rows; with
    // both document numbers given nothing is written and the last customer's euro totals are kept
    // (RangeOrderedEuro, RangeShippedEuro). False when a VAT code was missing (logged, rate 0).
    bool RecomputeCustomerTotals(const char* numberFrom, const char* numberTo, const char* customerFrom,
                                 const char* customerTo);
    // Zeroes the totals of the customers in range, then recomputes them.
    bool RebuildCustomerTotals(const char* customerFrom, const char* customerTo);
    double RangeOrderedEuro() const { return rangeOrderedEuro_; }
    double RangeShippedEuro() const { return rangeShippedEuro_; }
    // Rows belong to the invoice recipient of their document instead of the row's customer.
    void SetRecipientOption(bool on) { recipientOption_ = on; }
    // The log of the last recomputation, in the per-user data folder; empty when there is none.
    static std::string RecomputeLogPath();

    // Credit print (kind 3). The print account kind ("C" or "F") picks the rows; print state 10 is
    // the customer line, 15 its continuation; with the exclude flag print kind 0 leaves out the
    // customers without a limit.
    static constexpr int CustomerLineState = 10;
    static constexpr int ContinuationState = 15;
    void SetPrintAccountKind(const char* kind);
    void SetPrintState(int state) { printState_ = state; }
    int GetPrintState() const { return printState_; }
    void SetExcludeUnlimited(bool on) { excludeUnlimited_ = on; }

    int GetKeyCount() override { return 0; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool FindByCode(const char*) override;
    const char* GetBrowseTitle() override { return ""; }
    bool BrowseFrom(const char*, int) override { return kind_ == 3; }
    bool FormatBrowseLine(char*, int) override { return kind_ == 3; }
    // Kind 3: the customers of the print, each key 12 characters (code 10, zone 2); n must be 0.
    bool BrowseRange(const char* from, const char* to, int n) override;
    // Print kind 0 every customer, 1 those over their limit: true when the next row is to be
    // fetched, false when the engine is to call again for the same row.
    bool FormatPrintLine(char* line, int printKind) override;
    void ClearRecord() override;

    // MOVCO columns (kinds 0 and 4).
    char SOTTOCONTO[11];
    char ATT_PASSIV[2];
    char SOSPESO_SN[2];
    char SCADENZ_SN[2];
    char DATAMATURA[9];
    char DATASCAD[9];
    double IMPORTO;
    double EIMPORTO;

    // MOVIMAG columns (kind 1) and those of the tables its selections add.
    char CLI_FOR[11];
    char TIPOEFFET[2];
    char C_F[2];
    char CODIVA[5];
    char OMAGGIO_SN[2];
    double QUANTITA;
    double EVASO;
    double EPRNETTO;
    double PRNETTO;
    char ORDCLI[2];
    char ORDFORN[2];
    char NUMERO[8];
    char IVAOMAGGI[2];
    char DESTINATAR[11];
    char FATTURATA[2];
    char NUMEPROTOC[8];
    char TIPOPROTOC[3];
    char DATAPROTOC[9];
    char NUMEDOCUME[8];
    char DATADOCUME[9];
    char CICLOPASSN[2];

    // CFVEN and CLIFO columns (kind 3).
    char CODCF[11];
    double FIDO;
    double EFIDO;
    double IMPMORD;
    double IMPMSPED;
    double EIMPMORD;
    double EIMPMSPED;
    char TIPO[2];
    char RAGIONESOC[51];

private:
    struct Pending {
        std::vector<double> orderedNational, shippedNational, orderedEuro, shippedEuro;
    };
    bool FindCustomerData(const char* key);
    void ClearCustomerData(bool keepKind);
    // Adds one year's balance of the account to the balance totals.
    void AddYearBalance(const char* year, const char* key);

    // Recomputation helpers.
    struct Totals {
        double national = 0, euro = 0;
    };
    void AddDocumentTable(bool allColumns);
    void AddDocumentTypeTable(bool withColumn);
    void AddRowRanges(SqlCondition& condition, const char* numberColumn, const char* numberFrom, const char* numberTo,
                      const char* customerFrom, const char* customerTo) const;
    void AddRowOrder(SqlCondition& condition) const;
    const char* RowCustomer() const;
    void LoadVatRates();
    int RowVatRate(bool& missing) const;
    Totals RowValue(bool shipped, int rate) const;
    double RowSign(bool shipped) const;
    bool SumRows(bool shipped, bool numberRange);
    void WriteCustomerTotals(const std::string& kind, const std::string& code, const Totals& totals, bool shipped,
                             bool numberRange);
    bool FormatLogLine(char* line);

    // Credit print helpers.
    struct PrintFigures {
        double limit, balance, ordered, shipped, openBills;
    };
    PrintFigures PrintAmounts() const;
    void AddOpenBillsOfRow();
    void ComputeRowExposure();
    bool IsRowPrinted(int printKind) const;
    bool ShowsUnlimited(int printKind) const;
    void PrepareCreditReport();
    void WriteCreditReportRow(int printKind);
    void FormatPrintAmount(double value, char* out) const;
    bool FormatCustomerLine(char* line, int printKind);
    bool FormatContinuationLine(char* line, int printKind);

    int kind_;
    bool openOrderMethod_;
    bool dualCurrency_;
    bool euroMode_;
    bool euroAmounts_ = false;
    char accountKind_[2] = "C";
    char year_[5] = "";
    double openItemsNational_ = 0, openItemsEuro_ = 0;
    double balanceNational_ = 0, balanceEuro_ = 0;
    double orderedNational_ = 0, orderedEuro_ = 0;
    double shippedNational_ = 0, shippedEuro_ = 0;
    Pending pending_;
    std::unique_ptr<QVObjCFVEN> customerData_;
    std::unique_ptr<QVObjESC> years_;
    std::unique_ptr<QVObjCLIFO> customers_;
    std::unique_ptr<QVObjMOVCO> bills_;
    std::unique_ptr<QVFile> logReader_;

    bool recipientOption_ = false;
    std::vector<std::pair<std::string, int>> vatRates_;
    double rangeOrderedEuro_ = 0, rangeShippedEuro_ = 0;

    char printAccountKind_[2] = "C";
    bool excludeUnlimited_ = true;
    int printState_ = CustomerLineState;
    bool billsSelected_ = false;
    double exposure_ = 0, residual_ = 0, openBills_ = 0;
    int componentCount_ = 0;
    int firstLineColumns_ = 0;  // columns (of balance, ordered, shipped, open bills, exposure) on the first line
};
