#pragma once
#include <string>
#include <utility>
#include <vector>

class QVObjDocumentEngine;
class QVObjMOVCO;

// Takes back what the posting of an invoice wrote: the VAT rows and journal rows of its invoice
// registration (their amounts off the account balances) and the due-date and gift registrations
// that refer to it. One transaction, the caller's or its own: the rows are read first and deleted
// afterwards, every deletion is looked at, and the first failure leaves everything as it was.
class InvoicePostingDeletion {
public:
    explicit InvoicePostingDeletion(QVObjDocumentEngine& engine);
    // The invoice's Intrastat rows and commissions (when the document's commission flags are on), then its
    // registration NUMERO with what refers to it; a blank registration: only the commissions.
    bool Run(const char* protocolType, const char* invoiceNumber, const char* invoiceDate, const char* registration,
             const char* registrationDate);

private:
    using RowKey = std::pair<std::string, std::string>;
    // The rows of a selection of the journal record (kind 3101 by number, 33 by reference).
    bool ReadRows(const char* number, int kind, std::vector<RowKey>& rows);
    bool DeleteRows(const std::vector<RowKey>& rows);
    bool RemoveFromDataWarehouse(const char* registration);
    bool Fail(const char* registration);

    QVObjDocumentEngine& engine_;
    QVObjMOVCO& journal_;
    std::vector<std::string> warehouseNumbers_;
};
