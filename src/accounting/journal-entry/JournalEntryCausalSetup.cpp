#include "JournalEntryCausalSetup.h"

#include "EntryText.h"
#include "admin/DateFunctions.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "documents/QVObjCONTROPA.h"

#include <cstdio>

bool JournalEntryCausalSetup::Refuse(Result& result, int message, int second)
{
    result.message = message;
    result.secondMessage = second;
    return false;
}

bool JournalEntryCausalSetup::Apply(const Input& input, Result& result)
{
    QVObjCAUSCONT& causal = tables_.causals;
    if (EntryText::IsBlank(input.causalCode) || !causal.FindByCode(input.causalCode.c_str()))
        return Refuse(result, 24976);
    bool cashCausal = causal.IVAXCAS_SN[0] == 'S';
    if (causal.STATO[0] != 'S') {
        if (!cashCausal)
            return Refuse(result, 24977);
        result.inactiveCausalViewOnly = true;
    }
    if (causal.SEGNOPERPA[0] == 'N')
        return Refuse(result, 24978);
    if (input.costCentresEnabled && causal.SOLOANALIT[0] == 'C')
        result.rowCostCentreDisabled = true;
    result.registerSettings.causalKind = causal.TIPOCAUSAL;
    result.causalVatDocType = causal.TIPODOCIVA;
    result.headerOnDebit = causal.SEGNOPERPA[0] == 'D';
    result.grossAmounts = causal.SCORIVA_SN[0] == 'S';

    if (!CheckRegister(tables_.vatRegisters, input.vatRegisterCode, 24979, 24980, result))
        return false;
    result.registerIsOss = !EntryText::IsBlank(input.vatRegisterCode) && tables_.vatRegisters.TIPO[0] == 'O';
    if (!CheckRegister(tables_.linkedVatRegisters, input.linkedVatRegisterCode, 24981, 24982, result))
        return false;
    if (!CheckVatAccount(tables_.vatRegisters, result.registerSettings.vatAccount,
                         result.registerSettings.vatPartyType, result) ||
        !CheckVatAccount(tables_.linkedVatRegisters, result.registerSettings.linkedVatAccount,
                         result.registerSettings.linkedVatPartyType, result))
        return false;
    const char* effects = tables_.postingParameters.EFFETTI;
    if (!tables_.accounts.FindByCode(tables_.accounts.AccountKey(effects)))
        return Refuse(result, 24987);
    result.effectsAccountType = tables_.accounts.TIPOCONTO;
    SetNumbering(input, result);

    if (input.mode == 1 && !input.reversalEntry && input.initialPartyType.substr(0, 1) != "F" &&
        EntryText::IsBlank(input.templateCode) && EntryText::IsBlank(input.templateAccount))
        return Refuse(result, 24990, 24991);
    char registerType = EntryText::IsBlank(input.vatRegisterCode) ? ' ' : tables_.vatRegisters.TIPO[0];
    if (input.mode == 2) {
        result.defaultRefVatYear = input.initialRegistrationDate.substr(0, 4);
        result.rowVatCodeEnabled = false;
        result.dueDateEditingEnabled = false;
        result.paidCheckEnabled = true;
    } else {
        result.vatEditingEnabled = true;
        result.dueDateEditingEnabled = !(input.mode == 0 && registerType == 'C');
    }
    result.cashVatEntry = cashCausal;
    result.causalSuspendedVat = causal.IVASOSP_SN[0] == 'S';
    if (input.vatRegisterByLinkedRegister && input.cashVatEnabled && result.cashVatEntry)
        result.paidCheckEnabled = false;
    if (input.cashVatEnabled && input.mode == 0 && result.cashVatEntry) {
        char date[16];
        std::snprintf(date, sizeof date, "%.8s", input.initialRegistrationDate.c_str());
        AddMonthsToDate(date, 12);
        result.vatSettlementDate = date;
    }
    result.purchaseRegister = registerType == 'A';
    if (input.mode == 5) {
        result.vatDocTypeEnabled = false;
        result.rowVatCodeEnabled = false;
        result.vatEditingEnabled = false;
    }
    return true;
}

bool JournalEntryCausalSetup::CheckRegister(QVObjREGIVA& table, const std::string& code, int missing, int inactive,
                                            Result& result)
{
    if (EntryText::IsBlank(code)) {
        table.ClearRecord();
        return true;
    }
    if (!table.FindByCode(code.c_str()))
        return Refuse(result, missing);
    if (table.STATO[0] != 'S')
        return Refuse(result, inactive);
    return true;
}

bool JournalEntryCausalSetup::CheckVatAccount(QVObjREGIVA& table, std::string& account, std::string& partyType,
                                              Result& result)
{
    account = table.CODSOTIVA;
    if (EntryText::IsBlank(account.c_str()))
        return true;
    if (!tables_.accounts.FindByCode(tables_.accounts.AccountKey(account.c_str())))
        return Refuse(result, 24985, 24986);
    partyType = tables_.accounts.TIPOCONTO;
    return true;
}

void JournalEntryCausalSetup::SetNumbering(const Input& input, Result& result)
{
    auto numbering = [&](QVObjREGIVA& table) -> std::string {
        const char* code = "";
        switch (tables_.causals.TIPONUMERA[0]) {
        case 'F':
            code = table.NUMFAT;
            break;
        case 'C':
            code = table.NUMNDC;
            break;
        case 'D':
            code = table.NUMNDD;
            break;
        default:
            return std::string();
        }
        char text[3];
        std::snprintf(text, sizeof text, "%2.2s", code);
        return text;
    };
    if (!EntryText::IsBlank(input.vatRegisterCode))
        result.registerSettings.numberingCode = numbering(tables_.vatRegisters);
    if (!EntryText::IsBlank(input.linkedVatRegisterCode))
        result.registerSettings.linkedNumberingCode = numbering(tables_.linkedVatRegisters);
}
