#pragma once
#include <string>

// The title of the journal entry window from the keys of its entry: new or changed entry, causal,
// register and protocol, linked register and protocol, the year and the settlement reference.
class JournalEntryTitle {
public:
    struct Keys {
        std::string openedEntryNumber;
        std::string causalCode;
        std::string vatRegisterCode;
        std::string protocolNumber;
        std::string linkedVatRegisterCode;
        std::string linkedProtocolNumber;
        std::string yearCode;
        std::string settlementReference;
    };
    // Texts from the message catalogue; a text whose conversions do not match stands as it is.
    static std::string Build(const Keys& keys);

    static constexpr int NewEntry = 24950;
    static constexpr int OpenedEntry = 24951;
    static constexpr int Causal = 24952;
    static constexpr int Register = 24953;
    static constexpr int LinkedRegister = 24954;
    static constexpr int SettlementReference = 44365;
};
