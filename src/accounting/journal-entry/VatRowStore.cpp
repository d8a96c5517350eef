#include "VatRowStore.h"

#include "EntryRowContext.h"
#include "JournalEntryAmounts.h"
#include "accounting/AccountRow.h"
#include "accounting/VatRow.h"
#include "warehouse/QVObjTABIVA.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The code as a row keeps it: four characters, blank padded.
std::string RowCode(const char* code)
{
    char text[5];
    std::snprintf(text, sizeof text, "%-4.4s", code != nullptr ? code : "");
    return text;
}

// The code as the VAT-code table keeps it: trailing blanks cut.
std::string TableCode(const char* code)
{
    std::string text = RowCode(code);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool IsBlank(const char* text)
{
    return text == nullptr || TableCode(text).empty();
}

// Sums that came back to nothing through additions and subtractions carry the binary noise of
// the steps; below a ten-millionth they are nothing.
bool IsZero(double value)
{
    return std::fabs(value) < 0.0000001;
}

template <size_t N>
void Put(char (&field)[N], const char* value)
{
    std::snprintf(field, N, "%s", value != nullptr ? value : "");
}

} // namespace

VatRowStore::VatRowStore(EntryRowContext& context, JournalEntryAmounts& amounts, QVObjTABIVA& vatCodes)
    : context_(context), amounts_(amounts), vatCodes_(vatCodes)
{
    for (int i = 0; i < Capacity; ++i) {
        rows_[i] = new VatRow;
        savedRows_[i] = new VatRow;
    }
}

VatRowStore::~VatRowStore()
{
    for (int i = 0; i < Capacity; ++i) {
        delete rows_[i];
        delete savedRows_[i];
    }
}

void VatRowStore::Clear()
{
    for (int i = 0; i < Capacity; ++i) {
        rows_[i]->Clear();
        savedRows_[i]->Clear();
    }
    lines_.clear();
    plafondRowAdded_ = false;
}

int VatRowStore::Find(const char* vatCode, int* firstFree) const
{
    std::string code = RowCode(vatCode);
    int i = 0;
    for (; i < Capacity && !rows_[i]->IsFree(); ++i)
        if (RowCode(rows_[i]->vatCode) == code)
            return i;
    if (firstFree != nullptr)
        *firstFree = i;
    return -1;
}

bool VatRowStore::Adds(const char* signLetter) const
{
    char letter = signLetter != nullptr ? signLetter[0] : 'N';
    bool onDebit = context_.headerOnDebit;
    if (!context_.creditNoteNumbering)
        return letter == 'N' || (letter == 'D' && !onDebit) || (letter == 'A' && onDebit);
    return !((letter == 'A' && onDebit) || (letter == 'D' && !onDebit));
}

double& VatRowStore::SideTotal()
{
    return context_.headerOnDebit ? context_.creditTotal : context_.debitTotal;
}

double VatRowStore::KindTax(const VatRow& row) const
{
    if (!amounts_.Fields().dualCurrency)
        return row.tax;
    int kind = amounts_.GetAmountKind();
    if (kind == JournalEntryAmounts::National)
        return row.taxNational;
    return kind == JournalEntryAmounts::Euro ? row.taxEuro : row.taxCurrency;
}

std::string VatRowStore::Line(const VatRow& row) const
{
    char taxable[64], tax[64], middle[64];
    std::snprintf(taxable, sizeof taxable, context_.amountFormat.c_str(), row.taxable);
    std::snprintf(middle, sizeof middle, " %-4.4s %29.29s ", row.vatCode, row.description);
    std::snprintf(tax, sizeof tax, context_.amountFormat.c_str(), row.tax);
    return std::string(taxable) + middle + tax;
}

double VatRowStore::ApplyGrossSplit(VatRow& row, double gross, bool add)
{
    JournalEntryAmounts::GrossSplit split;
    amounts_.SplitGrossIntoColumns(gross, row.rate, split);
    double sign = add ? 1 : -1;
    row.taxable += sign * split.taxable;
    row.tax += sign * split.vat;
    row.taxableNational += sign * split.taxableNational;
    row.taxNational += sign * split.vatNational;
    row.taxableEuro += sign * split.taxableEuro;
    row.taxEuro += sign * split.vatEuro;
    row.taxableCurrency += sign * split.taxableCurrency;
    row.taxCurrency += sign * split.vatCurrency;
    return split.vat;
}

int VatRowStore::AddVatRow(double amount, const char* vatCode, bool gross, const char* storedRowNumber, double* taxOut,
                           const char* signLetter, double tax, bool taxGiven)
{
    int firstFree = Capacity;
    int i = Find(vatCode, &firstFree);
    bool found = i >= 0;
    VatRow fresh;
    if (!found) {
        if (firstFree >= Capacity || !vatCodes_.FindByCode(TableCode(vatCode).c_str()))
            return -1;
        i = firstFree;
        Put(fresh.vatCode, RowCode(vatCode).c_str());
        Put(fresh.description, vatCodes_.DESCRIZION);
        fresh.rate = vatCodes_.PERCENTIVA;
        fresh.plafond = vatCodes_.PLAFOND[0] == 'S';
        fresh.reverseCharge = vatCodes_.REV_CHARGE[0] == 'S';
        fresh.intraKind = std::strcmp(vatCodes_.TIPOINTRA, "S") == 0;
        char type = context_.registerType;
        fresh.deductible = vatCodes_.DETRAIBILE[0] == 'S' || type == 'V' || type == 'C' || type == 'S' || type == 'O';
        Put(fresh.storedRowNumber, storedRowNumber);
        if (context_.registerType == 'A' && fresh.plafond)
            plafondRowAdded_ = true;
    }
    VatRow& row = *rows_[i];
    double rate = found ? row.rate : fresh.rate;
    double grossAmount = amount;
    if (taxGiven) {
        if (gross)
            amount -= tax;
    } else if (gross) {
        double ignored = 0;
        double net = amounts_.SplitGrossAmount(amount, rate, ignored);
        tax = amount - net;
        amount = net;
    } else {
        tax = amounts_.ComputeVatTax(amount, rate);
    }
    bool add = Adds(signLetter);
    bool dual = amounts_.Fields().dualCurrency;
    if (!found)
        row = fresh;
    if (gross && dual) {
        tax = ApplyGrossSplit(row, grossAmount, add);
    } else if (found) {
        row.taxable += add ? amount : -amount;
        row.tax += add ? tax : -tax;
        if (dual) {
            amounts_.SetVatRowTaxable(amount, add ? '+' : '-', row);
            amounts_.ComputeVatRowTax(row);
        }
    } else {
        row.taxable = add ? amount : -amount;
        row.tax = add ? tax : -tax;
        if (dual) {
            amounts_.SetVatRowTaxable(row.taxable, ' ', row);
            amounts_.ComputeVatRowTax(row);
        }
    }
    if (found)
        lines_[i] = Line(row);
    else
        lines_.push_back(Line(row));
    SideTotal() += tax;
    if (taxOut != nullptr)
        *taxOut = tax;
    return i;
}

bool VatRowStore::TakeFromVatRow(double amount, const char* vatCode, bool fromAccountRow, const AccountRow* accountRow,
                                 const char* signLetter, bool removeIfZero)
{
    int i = Find(vatCode);
    if (i < 0)
        return false;
    VatRow& row = *rows_[i];
    bool dual = amounts_.Fields().dualCurrency;
    double tax = 0;
    if (!fromAccountRow || accountRow == nullptr) {
        tax = amounts_.ComputeVatTax(amount, row.rate);
    } else if (!dual) {
        tax = accountRow->grossAmount - accountRow->amount;
    } else {
        int kind = amounts_.GetAmountKind();
        if (kind == JournalEntryAmounts::National)
            tax = accountRow->nationalGross - accountRow->nationalNet;
        else if (kind == JournalEntryAmounts::Euro)
            tax = accountRow->euroGross - accountRow->euroNet;
        else
            tax = accountRow->currencyGross - accountRow->currencyNet;
    }
    bool take = !Adds(signLetter);  // the reverse of the adding rule
    if (fromAccountRow && accountRow != nullptr && dual) {
        ApplyGrossSplit(row, accountRow->grossAmount, take);
    } else {
        row.taxable += take ? amount : -amount;
        row.tax += take ? tax : -tax;
        if (dual) {
            amounts_.SetVatRowTaxable(amount, take ? '+' : '-', row);
            amounts_.ComputeVatRowTax(row);
        }
    }
    if (removeIfZero && IsZero(row.taxable) && IsZero(row.tax)) {
        lines_.erase(lines_.begin() + i);
        CompactVatRows(i);
    } else {
        lines_[i] = Line(row);
    }
    SideTotal() -= tax;
    return true;
}

bool VatRowStore::MoveAccountRowVat(double newAmount, const char* newCode, double oldAmount, const char* oldCode,
                                    bool fromAccountRow, const AccountRow* accountRow, double* taxOut,
                                    const char* signLetter, bool force)
{
    if (taxOut != nullptr)
        *taxOut = 0;
    if (!IsBlank(oldCode)) {
        bool removeIfZero = RowCode(oldCode) != RowCode(newCode) || force;
        bool taken = TakeFromVatRow(oldAmount, oldCode, fromAccountRow, accountRow,
                                    context_.accountRowOldSign.c_str(), removeIfZero);
        if (!taken) {
            if (context_.templateCode.find_first_not_of(' ') == std::string::npos)
                return false;
            if (removeIfZero) {
                AddVatRow(newAmount, newCode, fromAccountRow, "", taxOut, signLetter, 0, false);
                return true;
            }
        }
    }
    if (newAmount != 0 && !IsBlank(newCode))
        return AddVatRow(newAmount, newCode, fromAccountRow, "", taxOut, signLetter, 0, false) != -1;
    return true;
}

int VatRowStore::ChangeVatRow(int i, double taxable, const char* vatCode, double rate, double tax,
                              bool fromAccountRow, const AccountRow* accountRow)
{
    if (i < 0 || i >= Count())
        return -1;
    VatRow& row = *rows_[i];
    SideTotal() += tax - KindTax(row);
    if (RowCode(row.vatCode) == RowCode(vatCode)) {
        row.taxable = taxable;
        row.tax = tax;
        row.rate = rate;
        if (amounts_.Fields().dualCurrency) {
            amounts_.SetVatRowTaxable(taxable, ' ', row);
            amounts_.ComputeVatRowTax(row);
        }
        lines_[i] = Line(row);
        return i;
    }
    // The running total is made again by the two steps below.
    SideTotal() -= tax - KindTax(row);
    std::string oldCode = row.vatCode;
    if (!TakeFromVatRow(row.taxable, oldCode.c_str(), fromAccountRow, accountRow, "N", true))
        return -1;
    return AddVatRow(taxable, vatCode, false, "", nullptr, "N", 0, false);
}

bool VatRowStore::RemoveVatRow(int i)
{
    if (i < 0 || i >= Count())
        return false;
    SideTotal() -= KindTax(*rows_[i]);
    lines_.erase(lines_.begin() + i);
    return CompactVatRows(i);
}

bool VatRowStore::CompactVatRows(int i)
{
    if (i < 0 || i >= Capacity)
        return true;
    VatRow* dropped = rows_[i];
    VatRow* droppedSaved = savedRows_[i];
    for (int k = i; k + 1 < Capacity; ++k) {
        rows_[k] = rows_[k + 1];
        savedRows_[k] = savedRows_[k + 1];
    }
    dropped->Clear();
    droppedSaved->Clear();
    rows_[Capacity - 1] = dropped;
    savedRows_[Capacity - 1] = droppedSaved;
    return true;
}

int VatRowStore::CanStoreVatRow(bool vatCodeValid) const
{
    if (Count() >= Capacity)
        return 24959;
    if (!vatCodeValid)
        return 24940;
    return 0;
}
