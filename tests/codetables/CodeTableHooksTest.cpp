// What the code-table windows tell the customisation plug-in (a stand-in library that notes its
// calls): the save and delete hooks with the window's object code after a write that happened,
// none after a refused one, and the brands' veto 463 before a deletion. And what the launchers add
// to a window: the extra commands whose right and condition hold.
#include "CodeTableFixture.h"

#include "DynamicLibrary.h"
#include "coretables/QVObjDIRITTI.h"
#include "framework/CustomisationPlugin.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "codetables/QVWTableASPEBENI.h"
#include "codetables/QVWTableTMARCHI.h"
#include "tables/QVObjASPEBENI.h"
#include "tables/QVObjTMARCHI.h"
#include "tables/QVObjSTATIEST.h"

namespace {

std::vector<std::string> calls;
int vetoed = 0;

bool PluginSave(void*, int code) {
    calls.push_back("save " + std::to_string(code));
    return code != vetoed;
}
bool PluginDelete(void*, int code) {
    calls.push_back("delete " + std::to_string(code));
    return true;
}
bool PluginOther(...) { return false; }
void PluginNothing(...) {}
bool PluginMenu(int) { return true; }

DynamicLibrary::Entries PluginEntries() {
    return {{"KORMAPLUSSaveObject", reinterpret_cast<void*>(&PluginSave)},
            {"KORMAPLUSDeleteObject", reinterpret_cast<void*>(&PluginDelete)},
            {"KORMAPLUSSetSconti", reinterpret_cast<void*>(&PluginOther)},
            {"KORMAPLUSSetPrezzo", reinterpret_cast<void*>(&PluginOther)},
            {"KORMAPLUSSetProvvigioni", reinterpret_cast<void*>(&PluginOther)},
            {"KORMAPLUSStart", reinterpret_cast<void*>(&PluginNothing)},
            {"KORMAPLUSStop", reinterpret_cast<void*>(&PluginNothing)},
            {"KORMAPLUSInit", reinterpret_cast<void*>(&PluginNothing)},
            {"KORMAPLUSDoMenuCommand", reinterpret_cast<void*>(&PluginMenu)}};
}

class CodeTableHooks : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        calls.clear();
        vetoed = 0;
        DynamicLibrary::RegisterStandIn("kormaplusdll", PluginEntries());
        ASSERT_TRUE(CustomisationPlugin::Load());
    }
    void TearDown() override {
        CustomisationPlugin::Unload();
        DynamicLibrary::RemoveStandIn("kormaplusdll");
        CodeTableTest::TearDown();
    }
};

TEST_P(CodeTableHooks, SaveAndDeleteAreToldWithTheObjectCodeOnlyWhenWritten) {
    CreateTable<QVObjASPEBENI>(Common());
    auto* window = Open<QVWTableASPEBENI>(3305);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "K1");
    window->DoCommand(20009, 0);
    EnterCode(*window, "K1");
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"save 49", "delete 49"}));
    // A write refused by the database: no hook.
    calls.clear();
    EnterCode(*window, "K2");
    Common()->RollbackTransaction();
    ASSERT_TRUE(Common()->ExecuteDirect("DROP TABLE ASPEBENI"));
    Common()->CommitTransaction();
    window->DoCommand(20009, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Errors().empty());
}

TEST_P(CodeTableHooks, TheBrandsVetoRefusesTheDeletion) {
    CreateTable<QVObjTMARCHI>(Company());
    ASSERT_TRUE(Company()->ExecuteDirect("INSERT INTO TMARCHI (MARCHIO, DESCRIZION, STATO) VALUES ('ACME', 'A', 'S')"));
    Company()->CommitTransaction();
    auto* window = Open<QVWTableTMARCHI>(5018);
    ASSERT_NE(window, nullptr);
    vetoed = 463;
    EnterCode(*window, "ACME");
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"save 463"}));
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TMARCHI"), 1);
    EXPECT_TRUE(window->IsModifyMode()) << "nothing else changes";
    vetoed = 0;
    calls.clear();
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"save 463", "delete 72"}));
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TMARCHI"), 0);
}

TEST_P(CodeTableHooks, TheForeignStatesVetoRefusesTheDeletion) {
    CreateTable<QVObjSTATIEST>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO STATIEST (CODICE, DENOMINAZI, STATO) VALUES ('  7', 'SETTE', 'S')"));
    Common()->CommitTransaction();
    QVWindow* opened = Registry().Launch(1027);
    auto* window = dynamic_cast<CodeTableWindow*>(opened);
    ASSERT_NE(window, nullptr);
    vetoed = 462;
    window->CodeNumberField()->SetNumber(7);
    window->DoCommand(CodeTableWindow::CodeFieldId, 0);
    ASSERT_TRUE(window->IsModifyMode());
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"save 462"}));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM STATIEST"), 1);
    vetoed = 0;
    calls.clear();
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"save 462", "delete 93"}));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM STATIEST"), 0);
}

// The extra commands of the customs codes' launcher: message 275 with command 3001 under right 120,
// message 1784 with command 1035 under right 21.
TEST_P(CodeTableHooks, ExtraCommandsNeedTheirRightAndCondition) {
    QVObjDIRITTI rights(Company());
    ApplicationState::Current().SetRights(&rights);
    struct Case {
        std::vector<int> granted;
        std::vector<int> commands;
    };
    const Case cases[] = {{{}, {}}, {{120}, {3001}}, {{21}, {1035}}, {{120, 21}, {3001, 1035}}};
    for (const Case& c : cases) {
        rights.ClearRecord();
        for (int right : c.granted) rights.SetRight(right, true);
        QVWindow* window = Registry().Launch(1020);
        ASSERT_NE(window, nullptr);
        std::vector<int> commands;
        for (const auto& extra : window->GetExtraCommands()) commands.push_back(extra.command);
        EXPECT_EQ(commands, c.commands);
        window->Close();
    }
    // A condition that does not hold keeps the command out whatever the right.
    rights.SetRight(116, true);
    rights.SetRight(57, true);
    QVWindow* contracts = Registry().Launch(5005);
    ASSERT_NE(contracts, nullptr);
    ASSERT_EQ(contracts->GetExtraCommands().size(), 1u);
    EXPECT_EQ(contracts->GetExtraCommands()[0].command, 5022);
    // A row whose window has no factory yet opens nothing.
    LauncherRegistry unbuilt({LauncherRow{4242, "QVWNotBuiltYet", 2025, 0, {}, {}}});
    RegisterCodetablesWindows(unbuilt);
    EXPECT_FALSE(unbuilt.IsBuilt(4242)) << "a window not built yet";
    EXPECT_EQ(unbuilt.Launch(4242), nullptr);
    ApplicationState::Current().SetRights(nullptr);
}

}  // namespace

TELVO_DB_TEST_SUITE(CodeTableHooks);
