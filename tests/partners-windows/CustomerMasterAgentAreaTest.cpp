// The agent of a partner chosen by a restricted agent's user who is exempt as an area manager: his
// own agent and the agents of his area are taken, any other agent is refused.
#include "CustomerMasterFixture.h"

#include "ModalScript.h"
#include "coretables/QVObjDIRITTI.h"

namespace {

struct AgentCase {
    const char* name;
    const char* code;
    bool taken;
};

const AgentCase AgentCases[] = {
    {"OwnAgent", "A1", true},
    {"AgentOfTheArea", "A2", true},
    {"AgentOfAnotherArea", "A3", false},
    {"UnknownAgent", "ZZ", false},
};

class CustomerMasterAgentAreaTest : public CustomerMasterTest {
protected:
    void Restrict(bool exempt) {
        for (const char* sql :
             {"INSERT INTO AGENTI (CODICE, CODCAPOZON, STATO) VALUES ('A1', '', 'S')",
              "INSERT INTO AGENTI (CODICE, CODCAPOZON, STATO) VALUES ('A2', 'A1', 'S')",
              "INSERT INTO AGENTI (CODICE, CODCAPOZON, STATO) VALUES ('A3', 'B9', 'S')"})
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        Db()->CommitTransaction();
        rights_ = std::make_unique<QVObjDIRITTI>(Db());
        rights_->ClearRecord();
        rights_->SetRight(419, true);
        ApplicationState& state = ApplicationState::Current();
        state.SetRights(rights_.get());
        state.ApplicationOptions().SetFlag(15001, true);
        state.CompanyOptions().SetFlag(10022, true);
        state.Binding().agentCode = "A1";
        state.Binding().areaManager = exempt;
    }
    void TearDown() override {
        if (window) window->Close();
        window = nullptr;
        ApplicationState::Current().SetRights(nullptr);
        rights_.reset();  // the record goes before the connection it stands on
        CustomerMasterTest::TearDown();
    }
    std::unique_ptr<QVObjDIRITTI> rights_;
};

TEST_P(CustomerMasterAgentAreaTest, AnAreaManagerNamesOnlyTheAgentsOfHisArea) {
    Restrict(true);
    if (HasFatalFailure()) return;
    Open();
    ASSERT_TRUE(window->Field("CODAG")->IsEnabled()) << "the exempt user chooses the agent";
    Enter("Code", "7");
    for (const AgentCase& c : AgentCases) {
        SCOPED_TRACE(c.name);
        ModalScript::Begin();
        Enter("CODAG", c.code);
        EXPECT_EQ(LastBoxShows(Text(49169)), !c.taken) << Boxes();
        EXPECT_EQ(Trimmed(window->Field("CODAG")->GetText()), c.code) << "the typed code stays";
        if (c.taken) continue;
        EXPECT_TRUE(Trimmed(window->Field("CODAGDesc")->GetText()).empty());
        EXPECT_EQ(window->GetCurrentField(), window->Control("CODAG"));
    }
}

TEST_P(CustomerMasterAgentAreaTest, WithoutTheExemptionTheAgentIsNotChosen) {
    Restrict(false);
    if (HasFatalFailure()) return;
    Open();
    EXPECT_FALSE(window->Field("CODAG")->IsEnabled());
}

}  // namespace

TELVO_DB_TEST_SUITE(CustomerMasterAgentAreaTest);
