#include "JournalTestCompany.h"

#include "admin/QVObjEUROFIX.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "db/CodeFormat.h"
#include "db/QVDbase.h"
#include "documents/QVObjCONTROPA.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace JournalTestCompany {
namespace {

std::string lastFailure;

bool Fail(const std::string& what)
{
    lastFailure = what;
    return false;
}

template <size_t N>
void Put(char (&field)[N], const char* value)
{
    std::snprintf(field, N, "%s", value);
}

struct Account {
    const char* code;
    const char* description;
    const char* partyType;  // C customer, F supplier, A other
    const char* kind;       // C cost, R revenue, P assets, A analytic
    const char* state;
};

constexpr Account Accounts[] = {
    {Customer, "Rossi Mario Srl", "C", "P", "S"},
    {Supplier, "Bianchi Forniture Spa", "F", "P", "S"},
    {ForeignSupplier, "Schmidt GmbH", "F", "P", "S"},
    {Purchases, "Acquisti merci", "A", "C", "S"},
    {Services, "Servizi", "A", "C", "S"},
    {Revenues, "Ricavi vendite", "A", "R", "S"},
    {PurchaseVat, "IVA su acquisti", "A", "P", "S"},
    {SalesVat, "IVA su vendite", "A", "P", "S"},
    {NonDeductibleVat, "IVA indetraibile", "A", "C", "S"},
    {Bank, "Banca Popolare", "A", "P", "S"},
    {Cash, "Cassa", "A", "P", "S"},
    {Effects, "Effetti attivi", "A", "P", "S"},
    {AnalyticAccount, "Centro analitico", "A", "A", "S"},
    {InactiveAccount, "Conto chiuso", "A", "C", "N"},
};

struct Causal {
    const char* code;
    const char* description;
    const char* documentType;
    const char* vatRegister;
    const char* numbering;    // TIPONUMERA
    const char* partnerSign;  // SEGNOPERPA
    const char* kind;         // TIPOCAUSAL
    const char* state;
    const char* reverseCharge;
    const char* cashBasis;
    const char* gross;
};

constexpr Causal Causals[] = {
    {"FAA", "Fattura acquisto", "FA", "A1", "F", "A", "1", "S", "N", "N", "N"},
    {"FAV", "Fattura vendita", "FV", "V1", "F", "D", "1", "S", "N", "N", "N"},
    {"NCV", "Nota credito vend", "NC", "V1", "C", "D", "1", "S", "N", "N", "N"},
    {"PAG", "Pagamento fattura", "", "", "", "D", "2", "S", "N", "N", "N"},
    {"RCA", "Acquisto rev.ch.", "FA", "A1", "F", "A", "1", "S", "S", "N", "N"},
    {"GIR", "Giroconto", "", "", "", "D", "5", "S", "N", "N", "N"},
    {"SCO", "Acquisto lordo", "FA", "A1", "F", "A", "1", "S", "N", "N", "S"},
    {"OLD", "Causale dismessa", "FA", "A1", "F", "A", "1", "N", "N", "N", "N"},
    {"CAS", "Cassa dismessa", "FA", "A1", "F", "A", "1", "N", "N", "S", "N"},
    {"NOS", "Senza segno", "", "", "", "N", "5", "S", "N", "N", "N"},
};

struct Register {
    const char* code;
    const char* description;
    const char* type;
    const char* vatAccount;
    const char* invoices;
    const char* creditNotes;
    const char* state;
};

constexpr Register Registers[] = {
    {"A1", "Registro acquisti", "A", PurchaseVat, "01", "02", "S"},
    {"V1", "Registro vendite", "V", SalesVat, "03", "04", "S"},
    {"V2", "Vendite autofatture", "V", SalesVat, "05", "06", "S"},
    {"C1", "Corrispettivi", "C", SalesVat, "07", "", "S"},
    {"X1", "Registro chiuso", "A", PurchaseVat, "08", "", "N"},
    {"Z1", "Registro senza conto", "A", "609998", "09", "", "S"},
};

struct VatCode {
    const char* code;
    const char* description;
    double rate;
    const char* deductible;  // DETRAIBILE
    double deductionPercent;
    const char* deductibleCode;  // ALIQDETRAI
    const char* reverseCharge;
    const char* nature;
};

constexpr VatCode VatCodes[] = {
    {"22", "Aliquota 22%", 22, "S", 0, "", "N", ""},
    {"10", "Aliquota 10%", 10, "S", 0, "", "N", ""},
    {"4", "Aliquota 4%", 4, "S", 0, "", "N", ""},
    {"22I", "22% indetraibile", 22, "N", 0, "", "N", ""},
    {"22P", "22% detraibile 40%", 22, "N", 40, "22", "N", ""},
    {"RC22", "Reverse charge 22%", 22, "S", 0, "", "S", ""},
    {"N6", "Inversione contabile", 0, "S", 0, "", "N", "N6"},
};

bool AddAccounts(QVDbase* db)
{
    QVObjPIACON accounts(db, NumericAccounts, AccountWidth, "", false);
    if (!accounts.CreateTable(0))
        return Fail("table of accounts");
    for (const Account& a : Accounts) {
        accounts.ClearRecord();
        Put(accounts.SOTTOCONTO, accounts.AccountKey(a.code));
        Put(accounts.GRUPPO, std::string(a.code).substr(0, 3).c_str());
        Put(accounts.CONTO, std::string(a.code).substr(3, 3).c_str());
        Put(accounts.DESCRIZION, a.description);
        Put(accounts.TIPOCONTO, a.partyType);
        Put(accounts.TIPO, a.kind);
        Put(accounts.STATO, a.state);
        if (!accounts.Append(false))
            return Fail(std::string("account ") + a.code);
    }
    return true;
}

bool AddCausals(QVDbase* db)
{
    QVObjCAUSCONT causals(db, db);
    if (!causals.CreateTable(0))
        return Fail("table of causals");
    for (const Causal& c : Causals) {
        causals.ClearRecord();
        Put(causals.CODICE, c.code);
        Put(causals.DESCRIZION, c.description);
        Put(causals.TIPODOCIVA, c.documentType);
        Put(causals.REGISTRIVA, c.vatRegister);
        Put(causals.TIPONUMERA, c.numbering);
        Put(causals.SEGNOPERPA, c.partnerSign);
        Put(causals.TIPOCAUSAL, c.kind);
        Put(causals.STATO, c.state);
        Put(causals.REVERSE_SN, c.reverseCharge);
        Put(causals.IVAXCAS_SN, c.cashBasis);
        Put(causals.SCORIVA_SN, c.gross);
        Put(causals.SOLOANALIT, "N");
        Put(causals.IVASOSP_SN, "N");
        if (!causals.Append(false))
            return Fail(std::string("causal ") + c.code);
    }
    return true;
}

bool AddRegisters(QVDbase* db)
{
    QVObjREGIVA registers(db, NumericAccounts, AccountWidth);
    if (!registers.CreateTable(0))
        return Fail("table of registers");
    for (const Register& r : Registers) {
        registers.ClearRecord();
        Put(registers.CODICE, r.code);
        Put(registers.DESCRIZ, r.description);
        Put(registers.TIPO, r.type);
        Put(registers.CODSOTIVA, AccountKey(r.vatAccount));
        Put(registers.NUMFAT, r.invoices);
        Put(registers.NUMNDC, r.creditNotes);
        Put(registers.STATO, r.state);
        if (!registers.Append(false))
            return Fail(std::string("register ") + r.code);
    }
    return true;
}

bool AddVatCodes(QVDbase* db)
{
    QVObjTABIVA codes(db);
    if (!codes.CreateTable(0))
        return Fail("table of codes");
    for (const VatCode& v : VatCodes) {
        codes.ClearRecord();
        Put(codes.CODICE, v.code);
        Put(codes.DESCRIZION, v.description);
        codes.PERCENTIVA = v.rate;
        Put(codes.DETRAIBILE, v.deductible);
        codes.PERCDETRAZ = v.deductionPercent;
        Put(codes.ALIQDETRAI, v.deductibleCode);
        Put(codes.REV_CHARGE, v.reverseCharge);
        Put(codes.NATURA, v.nature);
        Put(codes.STATO, "S");
        Put(codes.STESSOSOTT, "N");
        Put(codes.PLAFOND, "N");
        Put(codes.TIPOINTRA, "N");
        if (!codes.Append(false))
            return Fail(std::string("VAT code ") + v.code);
    }
    return true;
}

bool AddPostingParameters(QVDbase* db)
{
    QVObjCONTROPA parameters(db);
    if (!parameters.CreateTable(0))
        return Fail("table of parameters");
    char sql[256];
    // Each key is copied: AccountKey answers in one buffer.
    std::string effects = AccountKey(Effects);
    std::string nonDeductible = AccountKey(NonDeductibleVat);
    std::snprintf(sql, sizeof sql, "UPDATE CONTROPA SET EFFETTI='%s', SOIVAINDET='%s'", effects.c_str(),
                  nonDeductible.c_str());
    return db->ExecuteDirect(sql) || Fail(sql);
}

bool AddFinancialYears(QVDbase* db)
{
    QVObjESC years(db);
    if (!years.CreateTable(0))
        return Fail("table of years");
    struct Year {
        const char* code;
        const char* begin;
        const char* end;
        const char* consolidation;
    } const rows[] = {{"2024", "20240101", "20241231", "20241231"}, {"2025", "20250101", "20251231", "        "}};
    for (const Year& y : rows) {
        years.ClearRecord();
        Put(years.CODICE, y.code);
        Put(years.INIZIOESER, y.begin);
        Put(years.FINEESER, y.end);
        Put(years.DTULTCONSO, y.consolidation);
        Put(years.EURO_SN, "S");
        if (!years.Append(false))
            return Fail(std::string("financial year ") + y.code);
    }
    return true;
}

bool AddDocumentTypes(QVDbase* db)
{
    QVObjTIDOIVA types(db);
    if (!types.CreateTable(0))
        return Fail("table of document types");
    const char* const rows[][3] = {{"FA", "Fattura acquisto", "S"}, {"FV", "Fattura vendita", "S"},
                                   {"NC", "Nota di credito", "S"}, {"XX", "Tipo dismesso", "N"}};
    for (const auto& row : rows) {
        types.ClearRecord();
        Put(types.CODICE, row[0]);
        Put(types.DESCRIZ, row[1]);
        Put(types.STATO, row[2]);
        Put(types.RIFANNPREC, "N");
        if (!types.Append(false))
            return Fail(std::string("document type ") + row[0]);
    }
    return true;
}

bool AddPaymentTerms(QVDbase* db)
{
    QVObjBOLLI stampDuty(db);
    stampDuty.CreateTable(0);
    QVObjCPG terms(db);
    if (!terms.CreateTable(0))
        return Fail("table of payment terms");
    const char* const rows[][3] = {{"RD", "Rimessa diretta", "S"}, {"B30", "Bonifico 30 giorni", "S"},
                                   {"OLD", "Termine dismesso", "N"}};
    for (const auto& row : rows) {
        terms.ClearRecord();
        Put(terms.CODICE, row[0]);
        Put(terms.DESCRIZION, row[1]);
        Put(terms.STATO, row[2]);
        Put(terms.INIZIOCAL, "D");
        Put(terms.TPRATA, "0");
        if (!terms.Append(false))
            return Fail(std::string("payment terms ") + row[0]);
    }
    return true;
}

struct Partner {
    const char* code;
    const char* type;
    const char* name;
    const char* paymentTerms;
    const char* intraCommunity;
    const char* oss;
    const char* counterpart;
};

constexpr Partner Partners[] = {
    {Customer, "C", "Rossi Mario Srl", "RD", "N", "N", Revenues},
    {Supplier, "F", "Bianchi Forniture Spa", "B30", "S", "N", Purchases},
    {ForeignSupplier, "F", "Schmidt GmbH", "B30", "N", "N", Services},
};

bool AddPartners(QVDbase* db)
{
    QVObjCLIFO partners(db, " ", NumericAccounts, AccountWidth, false);
    QVObjCFVEN data(db);
    if (!partners.CreateTable(0) || !data.CreateTable(0))
        return Fail("tables of partners");
    for (const Partner& p : Partners) {
        std::string key = AccountKey(p.code);
        partners.ClearRecord();
        Put(partners.TIPO, p.type);
        Put(partners.CODICE, key.c_str());
        Put(partners.RAGIONESOC, p.name);
        Put(partners.CODPAG, p.paymentTerms);
        Put(partners.STATOINTRA, p.intraCommunity);
        Put(partners.OSS_SN, p.oss);
        Put(partners.STATO, "S");
        if (!partners.Append(false))
            return Fail(std::string("partner ") + p.code);
        data.ClearRecord();
        Put(data.TIPO, p.type);
        Put(data.CODCF, key.c_str());
        Put(p.type[0] == 'C' ? data.SC_RICAVO : data.SC_COSTO, AccountKey(p.counterpart));
        if (!data.Append(false))
            return Fail(std::string("partner data ") + p.code);
    }
    return true;
}

bool AddEuroFixing(QVDbase* db)
{
    QVObjEUROFIX fixing(db);
    if (!fixing.CreateTable(0))
        return Fail("table of fixing");
    return db->ExecuteDirect("UPDATE EUROFIX SET DATAFIX='20020101', EUROCOD='EUR', EURORATE=1936.27") ||
           Fail("euro fixing");
}

} // namespace

const char* AccountKey(const char* code)
{
    static CodeFormat format(NumericAccounts, AccountWidth, 10);
    return format.Key(code);
}

const std::string& LastFailure()
{
    return lastFailure;
}

bool Create(QVDbase* db)
{
    lastFailure.clear();
    return AddAccounts(db) && AddCausals(db) && AddRegisters(db) && AddVatCodes(db) && AddPostingParameters(db) &&
           AddFinancialYears(db) && AddDocumentTypes(db) &&
           AddPaymentTerms(db) && AddPartners(db) && AddEuroFixing(db);
}

} // namespace JournalTestCompany
