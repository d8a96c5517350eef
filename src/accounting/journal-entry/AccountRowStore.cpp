#include "AccountRowStore.h"

#include "EntryText.h"
#include "EntryRowContext.h"
#include "JournalEntryAmounts.h"
#include "VatRowStore.h"
#include "accounting/AccountRow.h"
#include "admin/QVCurrency.h"
#include "coretables/QVObjPIACON.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <cstring>

AccountRowStore::AccountRowStore(EntryRowContext& context, JournalEntryAmounts& amounts, VatRowStore& vatRows,
                                 QVObjTABIVA& vatCodes, QVObjPIACON& accounts)
    : context_(context), amounts_(amounts), vatRows_(vatRows), vatCodes_(vatCodes), accounts_(accounts)
{
    for (AccountRow*& row : rows_)
        row = new AccountRow;
}

AccountRowStore::~AccountRowStore()
{
    for (AccountRow* row : rows_)
        delete row;
}

void AccountRowStore::Clear()
{
    for (AccountRow* row : rows_)
        row->Clear();
    lines_.clear();
}

std::string AccountRowStore::Line(const Values& values, double amount) const
{
    char text[160];
    if (context_.costCentresEnabled)
        std::snprintf(text, sizeof text, "%-10.10s %-20.20s %-6.6s   %1.1s  %-4.4s  ", values.account.c_str(),
                      values.accountName.c_str(), values.costCentre.c_str(), values.sign.c_str(),
                      values.vatCode.c_str());
    else
        std::snprintf(text, sizeof text, "%-10.10s %-27.27s  %1.1s  %-4.4s  ", values.account.c_str(),
                      values.accountName.c_str(), values.sign.c_str(), values.vatCode.c_str());
    char number[64];
    std::snprintf(number, sizeof number, context_.amountFormat.c_str(), amount);
    return std::string(text) + number;
}

double AccountRowStore::RateOf(const std::string& vatCode, bool* found)
{
    bool known = !EntryText::IsBlank(vatCode) && vatCodes_.FindByCode(EntryText::TrimRight(vatCode).c_str());
    if (found != nullptr)
        *found = known;
    return known ? vatCodes_.PERCENTIVA : 0;
}

bool AccountRowStore::AddAccountRow(const Values& values, bool buildVatRow, const char* storedRowNumber,
                                    bool splitNonDeductible)
{
    PendingSplit split;
    return AddRow(values, buildVatRow, storedRowNumber, splitNonDeductible, split);
}

void AccountRowStore::StartSplit(const Values& values, double& amount, PendingSplit& split)
{
    int decimals = amounts_.EntryDecimals();
    double rate = vatCodes_.PERCENTIVA;
    if (vatCodes_.PERCDETRAZ != 0) {
        split.share = QVCurrency::Round(vatCodes_.PERCDETRAZ * amount * 0.01, decimals);
        amount -= split.share;
        split.shareCode = EntryText::TrimRight(vatCodes_.ALIQDETRAI);
    } else {
        split.stage = 1;
    }
    split.pending = true;
    split.tax = QVCurrency::Round(amount * rate / 100, decimals);
    bool sameAccount = vatCodes_.STESSOSOTT[0] == 'S';
    if (sameAccount || accounts_.IsEmptyAccount(context_.nonDeductibleAccount.c_str()))
        split.taxAccount = values.account;
    else
        split.taxAccount = accounts_.NormalizeAccount(context_.nonDeductibleAccount.c_str());
    if (sameAccount)
        split.taxCostCentre = context_.costCentresEnabled ? values.costCentre : std::string();
    else if (!context_.costCentresEnabled)
        split.taxCostCentre.clear();
    else if (!EntryText::IsBlank(context_.partyCostCentre))
        split.taxCostCentre = context_.partyCostCentre;
    else
        split.taxCostCentre = values.costCentre;
}

bool AccountRowStore::AddRow(const Values& values, bool buildVatRow, const char* storedRowNumber,
                             bool splitNonDeductible, PendingSplit& split)
{
    int n = Count();
    if (n >= Capacity)
        return false;
    double amount = values.amount;
    bool dual = amounts_.Fields().dualCurrency;
    bool codeFound = false;
    double rate = RateOf(values.vatCode, &codeFound);
    char type = context_.registerType;
    if (codeFound && rate != 0 && splitNonDeductible && type != 'V' && type != 'C' && type != 'S') {
        bool deductible = vatCodes_.DETRAIBILE[0] == 'S';
        if (context_.grossAmounts) {
            if (!deductible && context_.showMessage)
                context_.showMessage(33774, 33775, 33776);
        } else if (split.stage == 0 && !deductible) {
            StartSplit(values, amount, split);
        }
    }
    double tax = 0;
    if (context_.rowVatCodeEnabled && !EntryText::IsBlank(values.vatCode) && buildVatRow) {
        double vatAmount = context_.grossAmounts ? context_.rowGrossAmount : amount;
        if (vatRows_.AddVatRow(vatAmount, values.vatCode.c_str(), context_.grossAmounts, storedRowNumber, &tax,
                               values.sign.c_str(), 0, false) == -1)
            return false;
    }
    AccountRow& row = *rows_[n];
    row.Clear();
    StoreTexts(row, values);
    row.amount = amount;
    SetPeriod(row, values);
    if (dual)
        amounts_.SetRowAmount(row, amount);
    if (!buildVatRow) {
        tax = amounts_.ComputeVatTax(amount, rate);
        if (dual)
            amounts_.ComputeRowVat(row, tax, rate);
        if (context_.grossAmounts) {
            double ignored = 0;
            tax = context_.rowGrossAmount - amounts_.SplitGrossAmount(context_.rowGrossAmount, rate, ignored);
        }
    }
    row.tax = tax;
    if (dual)
        amounts_.ComputeRowVat(row, tax, rate);
    if (context_.grossAmounts)
        row.grossAmount = rate == 0 && !context_.rowVatCodeEnabled ? amount : context_.rowGrossAmount;
    if (dual)
        amounts_.SetRowSecondAmount(row, row.grossAmount);
    EntryText::Put(row.vatCode, values.vatCode);
    EntryText::Put(row.storedRowNumber, storedRowNumber != nullptr ? storedRowNumber : "");
    row.vatRate = rate;
    if (dual && context_.grossAmounts)
        amounts_.SplitAccountRowGross(row, context_.rowGrossAmount, rate);
    SetSpread(row, values);
    lines_.push_back(Line(values, dual && context_.grossAmounts ? row.amount : amount));
    if (split.pending && !context_.grossAmounts)
        return EndSplit(values, split);
    return true;
}

bool AccountRowStore::EndSplit(const Values& values, PendingSplit& split)
{
    if (split.stage == 0) {
        split.stage = 1;
        Values share = values;
        share.amount = split.share;
        share.vatCode = split.shareCode;
        // The nested call adds the share's row and then ends the split with the tax row.
        return AddRow(share, true, "", true, split);
    }
    PendingSplit done = split;
    split = PendingSplit();
    Values taxRow = values;
    if (accounts_.FindByCode(accounts_.AccountKey(done.taxAccount.c_str()))) {
        taxRow.accountType = accounts_.TIPOCONTO;
        taxRow.accountName = accounts_.DESCRIZION;
    } else {
        accounts_.ClearRecord();
        taxRow.accountType.clear();
        taxRow.accountName.clear();
    }
    taxRow.account = done.taxAccount;
    taxRow.costCentre = done.taxCostCentre;
    taxRow.amount = done.tax;
    taxRow.vatCode.clear();
    return AddRow(taxRow, true, "", true, split);
}

void AccountRowStore::StoreTexts(AccountRow& row, const Values& values) const
{
    EntryText::Put(row.account, values.account);
    EntryText::Put(row.accountType, values.accountType);
    EntryText::Put(row.description, values.description);
    EntryText::Put(row.exclusionFlag, values.exclusionFlag);
    EntryText::Put(row.languageDescription, values.languageDescription);
    EntryText::Put(row.sign, values.sign);
    EntryText::Put(row.costCentre, context_.costCentresEnabled ? values.costCentre : std::string());
}

void AccountRowStore::SetPeriod(AccountRow& row, const Values& values)
{
    const char* key = accounts_.AccountKey(values.account.c_str());
    bool positioned = std::strcmp(accounts_.SOTTOCONTO, key) == 0 && key[0] != '\0';
    if (!positioned && !accounts_.FindByCode(key))
        accounts_.ClearRecord();
    bool costOrRevenue = accounts_.TIPO[0] == 'C' || accounts_.TIPO[0] == 'R';
    if (costOrRevenue) {
        EntryText::Put(row.periodFrom, values.periodFrom);
        EntryText::Put(row.periodTo, values.periodTo);
        EntryText::Put(row.accrualKind, values.accrualKind);
    } else {
        row.periodFrom[0] = '\0';
        row.periodTo[0] = '\0';
        EntryText::Put(row.accrualKind, std::string("N"));
    }
}

void AccountRowStore::SetSpread(AccountRow& row, const Values& values) const
{
    if (context_.newEntry && context_.costCentresEnabled && context_.spreadAllowed) {
        row.spreadCount = values.spreadCount;
        EntryText::Put(row.spreadDate, values.spreadDate);
    } else {
        row.spreadCount = 0;
        EntryText::Put(row.spreadDate, std::string(8, ' '));
    }
}

bool AccountRowStore::ChangeAccountRow(int i, const Values& values)
{
    if (i < 0 || i >= Count())
        return false;
    AccountRow& row = *rows_[i];
    bool dual = amounts_.Fields().dualCurrency;
    double tax = 0;
    if (context_.rowVatCodeEnabled && (!EntryText::IsBlank(row.vatCode) || !EntryText::IsBlank(values.vatCode))) {
        double oldAmount = row.amount;
        if (dual) {
            int kind = amounts_.GetAmountKind();
            oldAmount = kind == JournalEntryAmounts::National ? row.nationalNet
                        : kind == JournalEntryAmounts::Euro   ? row.euroNet
                                                              : row.currencyNet;
        }
        std::string oldCode = row.vatCode;
        if (context_.grossAmounts)
            vatRows_.MoveAccountRowVat(context_.rowGrossAmount, values.vatCode.c_str(), oldAmount, oldCode.c_str(),
                                       true, &row, &tax, values.sign.c_str(), false);
        else
            vatRows_.MoveAccountRowVat(values.amount, values.vatCode.c_str(), oldAmount, oldCode.c_str(), false,
                                       nullptr, &tax, values.sign.c_str(), false);
    }
    lines_[i] = Line(values, values.amount);
    double rate = RateOf(values.vatCode);
    StoreTexts(row, values);
    row.amount = values.amount;
    row.tax = tax;
    SetPeriod(row, values);
    EntryText::Put(row.vatCode, values.vatCode);
    // A changed row takes the rate of its new code, so that its amounts are worked at that rate.
    row.vatRate = rate;
    if (!dual) {
        if (context_.grossAmounts)
            row.grossAmount = context_.rowGrossAmount != 0 ? context_.rowGrossAmount : values.amount;
        else
            row.grossAmount = 0;
    } else if (context_.grossAmounts && !EntryText::IsBlank(values.vatCode)) {
        amounts_.SplitAccountRowGross(row, context_.rowGrossAmount, rate);
    } else {
        amounts_.SetRowAmount(row, values.amount);
        amounts_.ComputeRowVat(row, tax, rate);
        row.grossAmount = 0;
        amounts_.SetRowSecondAmount(row, 0);
    }
    SetSpread(row, values);
    return true;
}

void AccountRowStore::RemoveAccountRow(int i, const char* vatCode, bool gross, int accountRowIndex,
                                       const char* signLetter)
{
    if (i < 0 || i >= Count())
        return;
    AccountRow& row = *rows_[i];
    if (context_.rowVatCodeEnabled && !EntryText::IsBlank(row.vatCode)) {
        std::string oldCode = row.vatCode;
        const AccountRow* source = accountRowIndex >= 0 && accountRowIndex < Capacity ? rows_[accountRowIndex] : nullptr;
        vatRows_.MoveAccountRowVat(0, vatCode, row.amount, oldCode.c_str(), gross, source, nullptr, signLetter, true);
    }
    lines_.erase(lines_.begin() + i);
    CompactAccountRows(i);
}

void AccountRowStore::CompactAccountRows(int i)
{
    if (i < 0 || i >= Capacity)
        return;
    AccountRow* removed = rows_[i];
    for (int k = i; k + 1 < Capacity; ++k)
        rows_[k] = rows_[k + 1];
    removed->Clear();
    rows_[Capacity - 1] = removed;
}
