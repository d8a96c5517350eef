#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <vector>

class QVObjCFVEN;
class QVObjCLIFO;
class QVObjESC;

// How much of a customer's (or supplier's) credit line is taken: the open receivable instalments,
// the ledger balance, the goods ordered and the goods shipped and not yet invoiced, each counted
// when its company switch is on (10078, 10077, 10075, 10076). It also keeps the customer's running
// totals of ordered and shipped goods (CFVEN.IMPMORD, IMPMSPED and their euro twins), which
// document entry feeds while a document is saved or deleted.
//
// The kind decides what the object itself reads: 0 and 4 the instalments of MOVCO, 2 nothing.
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

    bool FindByCode(const char*) override { return false; }
    const char* GetBrowseTitle() override { return ""; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    bool FormatPrintLine(char*, int) override { return false; }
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

private:
    struct Pending {
        std::vector<double> orderedNational, shippedNational, orderedEuro, shippedEuro;
    };
    bool FindCustomerData(const char* key);
    void ClearCustomerData(bool keepKind);
    // Adds one year's balance of the account to the balance totals.
    void AddYearBalance(const char* year, const char* key);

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
};
