#pragma once
// The company the journal entry tests share, on the test's database: a chart of accounts with
// customers, suppliers, costs, revenues, VAT, bank, cash and effects; the causals of a purchase
// invoice, a sales invoice, a credit note, the payment of an invoice, a reverse-charge purchase and
// a transfer; purchase, sales and linked registers with their numbering codes; the VAT codes; the
// posting parameters; two financial years; the VAT document types; payment terms; customers and
// suppliers with their commercial data; the euro fixing of the old national currency. Account codes
// are numeric, six digits shown.
#include <string>

class QVDbase;

namespace JournalTestCompany {

// Account codes as typed.
inline constexpr const char* Customer = "120001";
inline constexpr const char* Supplier = "220001";
inline constexpr const char* ForeignSupplier = "220002";
inline constexpr const char* Purchases = "601001";
inline constexpr const char* Services = "602001";
inline constexpr const char* Revenues = "701001";
inline constexpr const char* PurchaseVat = "160001";
inline constexpr const char* SalesVat = "260001";
inline constexpr const char* NonDeductibleVat = "601099";
inline constexpr const char* Bank = "180001";
inline constexpr const char* Cash = "181001";
inline constexpr const char* Effects = "150001";
inline constexpr const char* AnalyticAccount = "901001";
inline constexpr const char* InactiveAccount = "609999";

inline constexpr bool NumericAccounts = true;
inline constexpr int AccountWidth = 6;

// Builds the tables and fills them; false when a step fails, which LastFailure names.
bool Create(QVDbase* db);
const std::string& LastFailure();

// The stored form of an account code.
const char* AccountKey(const char* code);

} // namespace JournalTestCompany
