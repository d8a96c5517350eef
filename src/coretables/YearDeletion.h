#pragma once
#include <set>
#include <string>
#include <vector>

class QVDbase;
class QVObjESC;
class SqlCondition;

// The deletion of one financial year: every row of the year in the warehouse, document, VAT,
// journal, balance, fixed-asset, withholding and inventory tables, then the year itself. It runs
// as one transaction: the first statement or selection that fails rolls everything back, so a
// year is either deleted whole or left as it was.
class YearDeletion {
public:
    YearDeletion(QVDbase* connection, QVObjESC* years);

    bool Run(const std::string& year, const std::string& vatYear);

private:
    bool Steps();
    bool Execute(const SqlCondition& statement);
    bool DeleteJournalOfPlainAccounts();
    bool DeleteSettledOpenItems();
    bool DeleteInventories();
    bool ReadYear();

    QVDbase* db_;
    QVObjESC* years_;
    std::string year_;
    std::string vatYear_;
    // The accounts kept by open items (PARTAP_SN 'S'), noted while the plain accounts are read.
    std::set<std::string> openItemAccounts_;
};
