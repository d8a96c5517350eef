#pragma once
#include <functional>
#include <string>

// The window's state that the row stores of the journal entry read and keep: the causal's
// settings, the register, the editors' states and the running debit and credit totals. The window
// owns it; tests fill it directly.
struct EntryRowContext {
    // The causal: amounts typed VAT-inclusive (SCORIVA_SN 'S'), the header on the debit side
    // (SEGNOPERPA 'D'), credit-note numbering (TIPONUMERA 'C').
    bool grossAmounts = false;
    bool headerOnDebit = false;
    bool creditNoteNumbering = false;
    // TIPO of the entry's VAT register.
    char registerType = ' ';
    bool costCentresEnabled = false;
    // The VAT code field of the row editor is enabled (rows carry VAT).
    bool rowVatCodeEnabled = true;
    bool newEntry = true;
    // The posting parameters: the non-deductible VAT account (SOIVAINDET, key form) and whether
    // accounting rows may be spread over periods (CAUCORATEI not blank).
    std::string nonDeductibleAccount;
    bool spreadAllowed = false;
    // The cost centre of the entry's customer or supplier (CFVEN CCOSTO), "%6.6s".
    std::string partyCostCentre;
    std::string templateCode;
    // The sign of the accounting row loaded for change, empty otherwise.
    std::string accountRowOldSign;
    // The printf format of amounts ("%13.2f" at two decimals).
    std::string amountFormat = "%13.2f";
    // The gross amount typed for the row being stored.
    double rowGrossAmount = 0;
    double debitTotal = 0;
    double creditTotal = 0;
    // Shows up to three catalogue messages in one box.
    std::function<void(int, int, int)> showMessage;
};
