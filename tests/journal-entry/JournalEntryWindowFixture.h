#pragma once
// The journal entry window on the shared test company: both connections on the test's database,
// the user and the day, a customisation plug-in stand-in that records the hook codes, the scripted
// boxes, and a purchase invoice to open.
#include "QVWJournalEntry.h"

#include "app/LauncherRegistry.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "framework/FormFixture.h"
#include "support/DbTest.h"
#include "support/JournalTestCompany.h"
#include "support/PluginStandIn.h"

#include <string>
#include <vector>

namespace company = JournalTestCompany;
inline constexpr int Yes = 20003;
inline constexpr int No = 20004;

inline std::vector<int> hookCodes;
inline bool hookAnswer = true;
inline bool RecordHook(void*, int code)
{
    hookCodes.push_back(code);
    return hookAnswer;
}

class JournalEntryWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        FormTest::StartWindowTest();
        ASSERT_TRUE(company::Create(Db())) << company::LastFailure();
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(Db());
        state.SetCompanyConnection(Db());
        state.SetUserCode("TESTER");
        state.SetToday("20250320");
        hookCodes.clear();
        hookAnswer = true;
        // A company that keeps its accounts in euro: amounts at two decimals.
        savedNationalDecimals_ = NationalDecimals;
        NationalDecimals = 2;
        ASSERT_TRUE(LoadPluginStandIn(&RecordHook));
    }
    void TearDown() override
    {
        FormTest::EndWindowTest();
        UnloadPluginStandIn();
        NationalDecimals = savedNationalDecimals_;
        ApplicationState::Current().Reset();
        DbTest::TearDown();
    }

    static JournalEntryOpening PurchaseInvoice()
    {
        JournalEntryOpening opening;
        opening.closedAtOnceOut = closedOut;
        opening.entryCase = 0;
        opening.accrualDate = "20250310";
        opening.registrationDate = "20250310";
        opening.partyType = "F";
        opening.causalCode = "FAA";
        opening.vatRegisterCode = "A1";
        opening.numericPartnerCodes = company::NumericAccounts;
        opening.accountCodeWidth = company::AccountWidth;
        return opening;
    }
    static std::string ShownTexts()
    {
        std::string all;
        for (const ShownModal& modal : ModalScript::Shown())
            for (const std::string& text : modal.texts)
                all += "[" + text + "]";
        return all;
    }
    // A box showed the text, wrapped over its lines or not.
    static bool Shown(const std::string& text)
    {
        for (const ShownModal& modal : ModalScript::Shown()) {
            std::string joined;
            for (const std::string& line : modal.texts)
                joined += (joined.empty() ? "" : " ") + line;
            if (joined.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    static bool Shown(int message) { return Shown(std::string(GetMessageText(static_cast<unsigned short>(message)))); }

    static inline char closedOut[2] = "N";
    int savedNationalDecimals_ = 2;
};

