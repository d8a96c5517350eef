#include "EffectsAndStampDutyPrint.h"

#include "DueDateSchedulePrint.h"
#include "QVObjMOVCO.h"

#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int LineSize = 400;
constexpr unsigned short EffectNotSuspended = 25268;
constexpr size_t NumberAt = 1, NumberWidth = 7, RowAt = 9, RowWidth = 5;
}  // namespace

EffectsAndStampDutyPrint::~EffectsAndStampDutyPrint() { RollbackGroup(); }

bool EffectsAndStampDutyPrint::FormatLine(char* buffer, int kind) {
    if (record_.printState != 1) return true;
    if (kind == 2010) return StampDutyLine(buffer);
    return EffectLine(buffer, kind == 2001);
}

void EffectsAndStampDutyPrint::BeginGroup() {
    QVDbase* connection = record_.GetConnection();
    if (groupOwned_ || connection->InTransaction() || !connection->TransactionsUsable()) return;
    transactionsSwitched_ = !connection->TransactionsEnabled();
    if (transactionsSwitched_) connection->EnableTransactions(true);
    groupOwned_ = connection->BeginTransaction();
    if (!groupOwned_ && transactionsSwitched_) connection->EnableTransactions(false);
}

bool EffectsAndStampDutyPrint::CommitGroup() {
    if (!groupOwned_) return true;
    QVDbase* connection = record_.GetConnection();
    bool committed = connection->CommitTransaction();
    if (!committed) connection->RollbackTransaction();
    if (transactionsSwitched_) connection->EnableTransactions(false);
    groupOwned_ = transactionsSwitched_ = false;
    return committed;
}

void EffectsAndStampDutyPrint::RollbackGroup() {
    if (!groupOwned_) return;
    QVDbase* connection = record_.GetConnection();
    connection->RollbackTransaction();
    if (transactionsSwitched_) connection->EnableTransactions(false);
    groupOwned_ = transactionsSwitched_ = false;
}

// The due-date row of the line, found by registration number and row, leaves the balance and is
// marked suspended; a 'P' line closes the group. A row that is not found is listed only.
bool EffectsAndStampDutyPrint::Suspend(const std::string& line) {
    QVObjMOVCO& r = record_;
    char type = line.empty() ? ' ' : line[0];
    std::string padded = line;
    padded.resize(RowAt + RowWidth, ' ');
    std::string code = padded.substr(NumberAt, NumberWidth) + padded.substr(RowAt, RowWidth);
    if (r.FindByCode(code.c_str())) {
        r.SetForeignCurrencyFlag(type != 'P' && (r.TIPOCAUSAL[0] == 'A' || r.TIPOCAUSAL[0] == 'C'));
        if (type != 'P') BeginGroup();
        r.UseYear(r.ESECOMPET);
        r.Lock();
        bool suspended = r.RemoveFromAccountBalance();
        if (suspended) {
            std::snprintf(r.SOSPESO_SN, sizeof r.SOSPESO_SN, "S");
            suspended = r.Update(true);
        }
        r.Unlock();
        if (!suspended) return false;
    }
    return type != 'P' || CommitGroup();
}

bool EffectsAndStampDutyPrint::EffectLine(char* buffer, bool activate) {
    QVObjMOVCO& r = record_;
    char line[LineSize] = "";
    if (!r.workFile || !std::fgets(line, sizeof line, r.workFile)) {
        ++r.printState;
        buffer[0] = '\0';
        bool committed = CommitGroup();
        r.EndPrint();
        if (!committed) ErrorSink::Post(GetMessageText(EffectNotSuspended));
        return true;
    }
    line[std::strcspn(line, "\r\n")] = '\0';
    std::string text = DueDateSchedulePrint::EffectTypeText(line[0]) + " " + (line[0] ? line + 1 : "");
    if (activate && !Suspend(line)) {
        RollbackGroup();
        ErrorSink::Post(GetMessageText(EffectNotSuspended));
        r.printState = 2;
        r.EndPrint();
        buffer[0] = '\0';
        return true;
    }
    std::snprintf(buffer, LineSize, "%-132.132s", text.c_str());
    return false;
}

bool EffectsAndStampDutyPrint::StampDutyLine(char* buffer) {
    const QVObjMOVCO& r = record_;
    char text[LineSize];
    int length = std::snprintf(text, sizeof text, "%s %14.0f %s", "Sono state selezionate:", r.stampRegistrations,
                               "registrazioni. ");
    length += std::snprintf(text + length, sizeof text - length, "   %s %14.0f  %s  %10.2f",
                            "L'importo da pagare \xE8: ", r.stampBlocks, "X", r.stampUnitAmount);
    std::snprintf(text + length, sizeof text - length, "  %s %14.2f ", "= ", r.stampTotal);
    std::snprintf(buffer, LineSize, "%-132.132s", text);
    record_.EndPrint();
    return true;
}
