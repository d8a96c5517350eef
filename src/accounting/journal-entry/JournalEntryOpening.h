#pragma once
#include "JournalEntryOptions.h"

#include <string>

class QVWindow;

// What an opener gives the journal entry window, in the order the window takes it: the entry to
// open (none for a new one), its case, dates, party type, causal and registers, the code format
// of the company's accounts, the option bytes, the template and the communication-check mode.
struct JournalEntryOpening {
    QVWindow* parent = nullptr;
    // Receives "S" when the window closes itself while it opens; may be null.
    char* closedAtOnceOut = nullptr;
    std::string entryNumber;
    bool callerNotify = false;
    unsigned char* callerNotifyTarget = nullptr;
    std::string competenceYear;
    std::string protocolNumber;
    // The entry case as MOVCO.CASO keeps it, 0 to 7.
    int entryCase = 0;
    std::string accrualDate;
    std::string registrationDate;
    std::string partyType;
    std::string causalCode;
    std::string vatRegisterCode;
    std::string linkedVatRegisterCode;
    bool numericPartnerCodes = false;
    int accountCodeWidth = 0;
    JournalEntryOptions options;
    std::string templateCode;
    int xmlCheckMode = 0;

    // The case the window works: 6 and 7 are worked as 1 and remembered apart.
    struct WorkedCase {
        int mode = 0;
        int givenCase = 0;
        bool modeVariant6 = false;
        bool reversalEntry = false;
    };
    static WorkedCase Fold(int entryCase)
    {
        WorkedCase worked;
        worked.givenCase = entryCase;
        worked.modeVariant6 = entryCase == 6;
        worked.reversalEntry = entryCase == 7;
        worked.mode = entryCase == 6 || entryCase == 7 ? 1 : entryCase;
        return worked;
    }
};
