// The balance-sheet classification items: the opposite-section item is allowed for types A and P
// only, and must be an item of the other section; an unknown stored type is written back.
#include "CodeTableFixture.h"

#include "Bell.h"
#include "codetables/QVWTableTABCLABI.h"
#include "db/MessageCatalogue.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABCLABI.h"

namespace {

class ClassificationItemWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjTABCLABI>(Common());
        Exec("INSERT INTO TABCLABI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('ATT1', 'CREDITI', 'A', 'S')");
        Exec("INSERT INTO TABCLABI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('PAS1', 'FONDI', 'P', 'S')");
        Exec("INSERT INTO TABCLABI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('COS1', 'COSTI', 'C', 'S')");
        Exec("INSERT INTO TABCLABI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('STR1', 'STRANA', 'Z', 'S')");
        window = Open<QVWTableTABCLABI>(5014);
        ASSERT_NE(window, nullptr);
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Common()->ExecuteDirect(sql.c_str())) << sql;
        Common()->CommitTransaction();
    }
    void EnterCode(const std::string& code) { CodeTableTest::EnterCode(*window, code); }
    QVWTableTABCLABI* window = nullptr;
};

struct OppositeCase {
    const char* name;
    int type;
    const char* opposite;
    int message;  // 0: accepted; -1: refused with a beep
    const char* description;
};

TEST_P(ClassificationItemWindow, TheOppositeItemBelongsToTheOtherSection) {
    const OppositeCase cases[] = {
        {"asset faces liability", 0, "PAS1", 0, "FONDI"},
        {"liability faces asset", 1, "ATT1", 0, "CREDITI"},
        {"asset faces asset", 0, "ATT1", 10620, "CREDITI"},
        {"liability faces liability", 1, "PAS1", 10620, "FONDI"},
        {"other types accepted", 0, "COS1", 0, "COSTI"},
        {"costs have no opposite", 2, "PAS1", 10616, ""},
        {"missing item", 0, "NONE", -1, ""},
        {"blank", 0, "", 0, ""},
    };
    EnterCode("NEW1");
    for (const OppositeCase& c : cases) {
        SCOPED_TRACE(c.name);
        window->TypeList()->SetSelected(c.type);
        window->OppositeField()->SetText(c.opposite);
        window->SetCurrentField(nullptr);
        size_t boxes = ModalScript::Shown().size();
        int bells = Bell::Count();
        window->DoCommand(QVWTableTABCLABI::OppositeFieldId, 0);
        EXPECT_EQ(Trimmed(window->OppositeDescriptionField()->GetText()), c.description);
        if (c.message > 0) {
            EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.message))));
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), boxes);
        }
        if (c.message == -1) {
            EXPECT_EQ(Bell::Count() - bells, 1) << "a beep, no box";
        }
        EXPECT_EQ(window->GetCurrentField() == window->OppositeField(), c.message != 0);
    }
}

TEST_P(ClassificationItemWindow, SavesTheOppositeItemAndKeepsAnUnknownType) {
    EnterCode("NEW1");
    window->TypeList()->SetSelected(0);
    window->OppositeField()->SetText("NONE");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM TABCLABI"), 4) << "a missing opposite item stops the save";
    window->OppositeField()->SetText("PAS1");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText(Common(), "SELECT SEZOPPOST FROM TABCLABI WHERE CODICE='NEW1'").substr(0, 4), "PAS1");
    EXPECT_EQ(QueryText(Common(), "SELECT TIPO FROM TABCLABI WHERE CODICE='NEW1'"), "A");
    EnterCode("NEW1");
    EXPECT_EQ(Trimmed(window->OppositeDescriptionField()->GetText()), "FONDI");
    window->TypeList()->SetSelected(3);
    window->DoCommand(QVWTableTABCLABI::TypeListId, 0);
    EXPECT_EQ(Trimmed(window->OppositeField()->GetText()), "") << "a type without opposite section empties it";
    EnterCode("STR1");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText(Common(), "SELECT TIPO FROM TABCLABI WHERE CODICE='STR1'"), "Z");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace

TELVO_DB_TEST_SUITE(ClassificationItemWindow);
