#pragma once
#include <string>

class QVObjCAUSCONT;
class QVObjCONTROPA;
class QVObjPIACON;
class QVObjREGIVA;

// What the posting of a registration reads of its causal and registers: the VAT accounts with
// their party types, the numbering codes and the causal's kind.
struct RegisterSettings {
    std::string vatAccount;
    std::string linkedVatAccount;
    std::string vatPartyType;
    std::string linkedVatPartyType;
    std::string numberingCode;
    std::string linkedNumberingCode;
    std::string causalKind;
};

// The check of the causal and the VAT registers that a journal entry is opened with, before the
// window is shown: whether the entry may be typed at all, and the causal's settings the window
// takes. The record objects are the window's own; on return they stand on the causal, the
// register and the linked register (cleared when a code is blank).
class JournalEntryCausalSetup {
public:
    struct Tables {
        QVObjCAUSCONT& causals;
        QVObjREGIVA& vatRegisters;
        QVObjREGIVA& linkedVatRegisters;
        QVObjPIACON& accounts;
        QVObjCONTROPA& postingParameters;
    };
    struct Input {
        std::string causalCode;
        std::string vatRegisterCode;
        std::string linkedVatRegisterCode;
        bool openedEntry = false;
        int mode = 0;
        bool reversalEntry = false;
        std::string initialPartyType;
        std::string templateCode;
        std::string templateAccount;
        std::string initialRegistrationDate;
        bool costCentresEnabled = false;
        bool cashVatEnabled = false;
        bool vatRegisterByLinkedRegister = false;
    };
    struct Result {
        // The refusal: first and second message line (0 for none).
        int message = 0;
        int secondMessage = 0;
        // An inactive causal of VAT on a cash basis: the entry may only be looked at (messages
        // 59822 and 59823 shown, Save and Delete disabled).
        bool inactiveCausalViewOnly = false;
        bool headerOnDebit = false;
        bool grossAmounts = false;
        std::string causalVatDocType;
        bool registerIsOss = false;
        bool cashVatEntry = false;
        bool causalSuspendedVat = false;
        RegisterSettings registerSettings;
        std::string effectsAccountType;
        std::string defaultRefVatYear;
        // The enabled states the window gives its editors.
        bool rowCostCentreDisabled = false;
        bool vatEditingEnabled = true;
        bool dueDateEditingEnabled = true;
        bool rowVatCodeEnabled = true;
        bool paidCheckEnabled = false;
        bool vatDocTypeEnabled = true;
        // Registration date plus twelve months for a cash-basis entry of mode 0, else empty.
        std::string vatSettlementDate;
        bool purchaseRegister = false;
    };

    explicit JournalEntryCausalSetup(const Tables& tables) : tables_(tables) {}

    // False when the entry may not be opened: result.message names why.
    bool Apply(const Input& input, Result& result);

    static constexpr int InactiveCashCausalMessage = 59822;
    static constexpr int InactiveCashCausalMessage2 = 59823;

private:
    bool Refuse(Result& result, int message, int second = 0);
    bool CheckRegister(QVObjREGIVA& table, const std::string& code, int missing, int inactive, Result& result);
    bool CheckVatAccount(QVObjREGIVA& table, std::string& account, std::string& partyType, Result& result);
    void SetNumbering(const Input& input, Result& result);

    Tables tables_;
};
