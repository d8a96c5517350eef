#pragma once
#include "QVObjPLAFOND.h"
#include "QVObjREGINT.h"

#include "db/QVTableRecord.h"

#include <memory>
#include <string>

// The VAT rows of the special regimes summed by VAT code (read only, over MOVIVA): intra-EU and
// reverse-charge purchases, purchases registered late, suspended VAT, intra-EU purchases by supplier
// and nation, sales to customers subject or not subject to VAT, and the plafond used by month.
//
// Layout types and their selection modes (BrowseRange):
//   1  modes 0 (intra-EU purchases), 10 (VAT self-charged), 11 and 13 (reverse charge without and
//      with the sectors' own rule), 12 (every reverse charge) - joins MOVCO, CAUSCONT, REGIVA;
//   2  mode 1 (purchases registered late) - REGIVA;
//   3  mode 2 (suspended VAT by register kind, code and split payment) - REGIVA;
//   4  mode 3 (plafond used by month, from = year, to = last month) - REGIVA, MOVCO, the PLAFOND row;
//   5  mode 4 (intra-EU purchases by supplier and nation) - MOVCO, CAUSCONT, REGIVA, CLIFO;
//   6  modes 5 and 6 (sales to customers not subject / subject to VAT) - CLIFO, REGIVA;
//   7  modes 33 (the plafond used by every customer or every supplier of a year) and 333 (by one
//      account) - REGIVA, MOVCO, CFVEN, the PLAFOND row; owns the register of letters of intent.
class QVObjMOVIVASpecialRegime : public QVTableRecord {
public:
    static constexpr int ObjectId = 10172;
    // The application option that takes a customer's ceiling from its sales data (CFVEN.EIMPPLAFON)
    // instead of its letters of intent; each object copies it when it is built.
    static bool PlafondFromSalesDataSetting;

    QVObjMOVIVASpecialRegime(QVDbase* connection, int layoutType, bool euroColumns);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    // key: NUMERO (7) followed by RIGA.
    bool FindByCode(const char* key) override;
    // Runs the selection of the mode over the period from-to; true when a row was fetched. A mode
    // the object does not serve runs nothing and answers false.
    bool BrowseRange(const char* from, const char* to, int mode) override;
    void ClearRecord() override;

    void SetIgnoreSettlementState(bool on) { IgnoreSettlementState = on; }
    // The condition BrowseRange runs for the mode; empty for a mode it does not serve.
    std::string SelectionCondition(const char* from, const char* to, int mode) const;

    int LayoutType = 0;
    bool EuroColumns = false;
    double AmountDecimals = 0;
    char SettlementCode[2] = "";
    bool ByRegistrationDate = true;
    char RegistrationDateLimit[9] = "";
    bool IgnoreSettlementState = false;
    bool SettledRows = false;

    // Settings of the plafond modes by customer or supplier (layout 7).
    char PlafondYear[5] = "";
    bool IncludeDocuments = false;
    // Mode 333 reads the purchases from a supplier instead of the sales to a customer.
    bool SupplierSide = false;
    bool PlafondFromSalesData = false;

    // Results of the plafond modes.
    double PlafondAmount = 0;
    char PlafondFromYear[5] = "";
    char PlafondToMonth[3] = "";
    // Mode 33: 'F' for the suppliers, else the customers.
    char CustomerSide[2] = "";
    std::unique_ptr<QVObjPLAFOND> Plafond;
    std::unique_ptr<QVObjREGINT> IntentLetters;

    // Bound columns.
    double Taxable;
    char VatCode[5];
    double Tax;
    char SplitPayment[2];
    char RegisterKind[2];
    char PlafondMonth[3];
    char Account[11];
    char NationCode[4];
    double SalesPlafond;
    char SalesStatus[2];
    char SalesEndDate[9];

private:
    void AddPeriod(SqlCondition& condition, const char* from, const char* to, bool opens) const;
    void AddCompetence(SqlCondition& condition, const char* from, const char* to) const;
    void AddLimit(SqlCondition& condition) const;
    void AddCode(SqlCondition& condition) const;
    void AddState(SqlCondition& condition) const;
    void PurchasesByCausal(SqlCondition& condition, const char* from, const char* to, int mode) const;
    void PlafondUsed(SqlCondition& condition, const char* to) const;
    // The plafond used by customer or supplier (modes 33 and 333).
    void PlafondUsedByPartner(SqlCondition& condition, const char* from, const char* to, int mode) const;
    void ReadPlafond(const char* year);
};
