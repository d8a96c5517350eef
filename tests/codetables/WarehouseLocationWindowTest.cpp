// The warehouse locations window, opened through its launcher on both databases: the layout fixed
// by the company's options (locations managed, several warehouses, the levels, the goods-group
// depth, the article codes), the key by warehouse and code, the warehouse, article and group
// checks, the deletion refused while stock movements use the code or when the plug-in vetoes it.
#include "CodeTableFixture.h"

#include "codetables/QVWTableTABUBICA.h"
#include "coretables/QVObjGRUPMERC.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/CustomisationPlugin.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVTextField.h"
#include "platform/DynamicLibrary.h"
#include "support/PluginStandIn.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjTABUBICA.h"

#include <string>
#include <vector>

namespace {

constexpr int LocationsCommand = 1011;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
using W = QVWTableTABUBICA;

int vetoedDeletion = 0;
bool DeleteHook(void*, int code) { return code != vetoedDeletion; }

class WarehouseLocationWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedManaged_ = LocationsManaged;
        SetOptions(true, true, 3, 1);
        ASSERT_TRUE(QVObjTABUBICA(Company(), true, false).CreateTable(0));
        ASSERT_TRUE(QVObjTABMAGAZ(Company(), false, false).CreateTable(0));
        ASSERT_TRUE(QVObjANAMAGA(Company(), Common(), 30, "A", ' ', 0).CreateTable(0));
        ASSERT_TRUE(QVObjGRUPMERC(Company(), true, 6, "N").CreateTable(0));
        ASSERT_TRUE(QVObjMOVIMAG(Company(), "", "", 2, 2, 2, 2, "", 0, false, false).CreateTable(0));
        for (const char* row : {"('01', 'Centrale', 'S', 'S')", "('02', 'Esterno', 'S', 'N')",
                                "('03', 'Chiuso', 'N', 'S')", "('04', 'Secondo', 'S', 'S')"})
            Exec(std::string("INSERT INTO TABMAGAZ (CODMAGAZ, DESCRMAGAZ, STATO, UBICAZ_SN) VALUES ") + row);
        for (const char* row : {"('A1', 'Vite', 'S')", "('C3', 'Dado', 'S')", "('OLD', 'Vecchio', 'N')"})
            Exec(std::string("INSERT INTO ANAMAGA (CODICE, DESCRIZION, STATO) VALUES ") + row);
        for (const char* row : {"('001', '002', '001002', 'Viteria')", "('001', '009', '001009', 'Bulloneria')"})
            Exec(std::string("INSERT INTO GRUPMERC (CODGRU, CODFAM, COMPLETO, DESCRIZION) VALUES ") + row);
    }
    void TearDown() override {
        LocationsManaged = savedManaged_;
        CodeTableTest::TearDown();
    }
    // Locations managed and several warehouses, the number of levels, the goods-group depth (0 to 3).
    void SetOptions(bool managed, bool several, long levels, int depth) {
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10008, managed);
        options.SetFlag(10001, several);
        options.SetFlag(10005, depth <= 2);
        options.SetFlag(10006, depth >= 1 && depth <= 2);
        options.SetFlag(10007, depth == 2);
        options.SetNumber(10501, static_cast<double>(levels));
        const char* captions[5] = {"Piano", "Corridoio", "Fila", "Scaffale", "Ripiano"};
        for (int i = 0; i < 5; ++i) options.SetText(10502 + i, captions[i]);
        options.SetNumber(10600, 8);
        options.SetFlag(10604, false);
        LocationsManaged = managed;
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow() { return Open<W>(LocationsCommand); }
    std::string Stored(const char* column, const std::string& where) {
        const std::string text = Trimmed(QueryText(Company(), std::string("SELECT ") + column + " FROM TABUBICA WHERE " + where));
        return text == "<null>" ? "" : text;
    }
    long Rows() { return static_cast<long>(QueryNumber(Company(), "SELECT COUNT(*) FROM TABUBICA")); }
    static void Exit(W& window, QVTextField* field, const std::string& text, int id) {
        field->SetText(text);
        window.DoCommand(id, 0);
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

    bool savedManaged_ = false;
};

TEST_P(WarehouseLocationWindow, KeyboardCycleByWarehouseAndCode) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2007);
    EXPECT_EQ(window->GetHelpTopic(), 2515);
    ASSERT_NE(window->WarehouseField(), nullptr);
    ASSERT_NE(window->GroupFrom(), nullptr);
    EXPECT_EQ(window->LevelCount(), 3);
    EXPECT_EQ(window->LevelField(3), nullptr);
    EXPECT_EQ(window->GroupFrom()->GetText(), "   .   ");

    Exit(*window, window->WarehouseField(), "01", W::WarehouseId);
    EXPECT_EQ(Trimmed(window->WarehouseDescription()->GetText()), "Centrale");
    Exit(*window, window->CodeField(), "A1", W::CodeFieldId);
    EXPECT_FALSE(window->IsEditing());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(10452));
    window->DescriptionField()->SetText("Scaffale nord");
    window->LevelField(0)->SetText("P1");
    window->LevelField(2)->SetText("F3");
    Exit(*window, window->ArticleFrom(), "A1", W::ArticleFromId);
    EXPECT_EQ(Trimmed(window->ArticleFromDescription()->GetText()), "Vite");
    Exit(*window, window->ArticleTo(), "C3", W::ArticleToId);
    Exit(*window, window->GroupFrom(), "001.002", W::GroupFromId);
    EXPECT_EQ(Trimmed(window->GroupFromDescription()->GetText()), "Viteria");
    window->LoadsBlocked()->SetValue(1);
    window->DoCommand(Save, 0);
    const std::string first = "VAVEVOZED='01' AND CODUBICA='A1'";
    EXPECT_EQ(Stored("DESCRIZION", first), "Scaffale nord");
    EXPECT_EQ(Stored("PIANO", first), "P1");
    EXPECT_EQ(Stored("FILA", first), "F3");
    EXPECT_EQ(Stored("GRUPPINI", first), "001002");
    EXPECT_EQ(Stored("GRUPPFIN", first), "");
    EXPECT_EQ(Stored("ARTINI", first), "A1");
    EXPECT_EQ(Stored("ARTFIN", first), "C3");
    EXPECT_EQ(Stored("BLOCCOCARI", first), "S");
    EXPECT_EQ(Stored("BLOCCOSCAR", first), "N");
    EXPECT_EQ(Stored("UTENTE", first), "TESTER");
    EXPECT_EQ(Trimmed(window->WarehouseField()->GetText()), "01") << "the warehouse stays for the next location";

    // The same code in another warehouse is another location.
    Exit(*window, window->WarehouseField(), "04", W::WarehouseId);
    Exit(*window, window->CodeField(), "A1", W::CodeFieldId);
    EXPECT_FALSE(window->IsEditing());
    window->DoCommand(Save, 0);
    EXPECT_EQ(Rows(), 2);

    // Found again in its warehouse, shown, changed.
    Exit(*window, window->WarehouseField(), "01", W::WarehouseId);
    Exit(*window, window->CodeField(), "A1", W::CodeFieldId);
    ASSERT_TRUE(window->IsEditing());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "A1");
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Scaffale nord");
    EXPECT_EQ(window->GroupFrom()->GetText(), "001.002");
    EXPECT_EQ(Trimmed(window->ArticleTo()->GetText()), "C3");
    EXPECT_EQ(window->LoadsBlocked()->GetValue(), 1);
    window->LevelField(1)->SetText("C2");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("CORRIDOIO", first), "C2");
    EXPECT_EQ(Stored("GRUPPINI", first), "001002");

    // Deleted after the yes: only the location of that warehouse.
    Exit(*window, window->CodeField(), "A1", W::CodeFieldId);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored("VAVEVOZED", "CODUBICA='A1'"), "04");
}

TEST_P(WarehouseLocationWindow, LayoutFollowsTheOptions) {
    struct Case {
        const char* name;
        bool managed;
        bool several;
        long levels;
        int depth;
        bool warehouse;
        bool options;
        int levelCount;
        float frameBottom;
        const char* emptyGroup;  // null: no group fields
    };
    const Case cases[] = {
        {"all off", false, false, 2, 3, false, false, 2, 10, nullptr},
        {"locations, one warehouse", true, false, 5, 0, false, true, 5, 16, "   "},
        {"locations and warehouses, sub-families", true, true, 0, 2, true, true, 0, 6, "   .   .   "},
        {"no goods groups, levels above five", true, true, 7, 3, true, true, 5, 16, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOptions(c.managed, c.several, c.levels, c.depth);
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->WarehouseField() != nullptr, c.warehouse);
        EXPECT_EQ(window->DescriptionField() != nullptr, c.managed);
        EXPECT_EQ(window->ArticleFrom() != nullptr, c.options);
        EXPECT_EQ(window->LevelCount(), c.levelCount);
        EXPECT_FLOAT_EQ(window->FrameBottom(), c.frameBottom);
        EXPECT_EQ(window->GroupFrom() != nullptr, c.emptyGroup != nullptr);
        if (c.emptyGroup != nullptr) {
            EXPECT_EQ(window->GroupFrom()->GetText(), c.emptyGroup);
        }
        window->Close();
    }
}

TEST_P(WarehouseLocationWindow, KeysWithoutSeveralWarehouses) {
    // Locations without warehouses: found by the code alone, three blanks before it in the key.
    Exec("INSERT INTO TABUBICA (CODUBICA, DESCRIZION, STATO, BLOCCOCARI, BLOCCOSCAR) "
         "VALUES ('B7', 'Banco', 'S', 'N', 'N')");
    SetOptions(true, false, 1, 3);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Exit(*window, window->CodeField(), "B7", W::CodeFieldId);
    ASSERT_TRUE(window->IsEditing());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Banco");
    window->Close();
    // Locations not managed: found by the code alone too, with the levels only.
    SetOptions(false, false, 1, 3);
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Exit(*window, window->CodeField(), "B7", W::CodeFieldId);
    ASSERT_TRUE(window->IsEditing());
    window->LevelField(0)->SetText("T");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("PIANO", "CODUBICA='B7'"), "T");
    EXPECT_EQ(Stored("DESCRIZION", "CODUBICA='B7'"), "Banco") << "the description is kept";
}

TEST_P(WarehouseLocationWindow, FieldRefusals) {
    struct Case {
        const char* name;
        const char* warehouse;
        const char* articleFrom;
        const char* articleTo;
        const char* groupFrom;
        const char* groupTo;
        std::string message;
        int focus;  // 0 warehouse, 1 article from, 2 article to, 3 group from, 4 group to
    };
    const Case cases[] = {
        {"blank warehouse", "", "", "", "", "", Text(10468), 0},
        {"unknown warehouse", "09", "", "", "", "", Text(10467), 0},
        {"warehouse without locations", "02", "", "", "", "", "Vavevozed non gestito a ubicazioni", 0},
        {"inactive warehouse", "03", "", "", "", "", Text(10466), 0},
        {"unknown article from", "01", "ZZ", "", "", "", Text(10475), 1},
        {"unknown article to", "01", "", "ZZ", "", "", Text(10480), 2},
        {"inactive article", "01", "OLD", "", "", "", Text(10476), 1},
        {"reversed article range", "01", "C3", "A1", "", "", Text(10472), 1},
        {"reversed group range (the last field is checked first)", "01", "", "", "001.009", "001.002", Text(10469), 4},
    };
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->DoCommand(20007, 0);
        window->WarehouseField()->SetText(c.warehouse);
        window->CodeField()->SetText("X1");
        window->ArticleFrom()->SetText(c.articleFrom);
        window->ArticleTo()->SetText(c.articleTo);
        window->GroupFrom()->SetText(c.groupFrom);
        window->GroupTo()->SetText(c.groupTo);
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(c.message));
        CView* const fields[] = {window->WarehouseField(), window->ArticleFrom(), window->ArticleTo(),
                                 window->GroupFrom(), window->GroupTo()};
        EXPECT_EQ(window->GetCurrentField(), fields[c.focus]);
        EXPECT_EQ(Rows(), 0);
    }
    // A reversed range found at the article-to field sends the focus to the article-from field.
    window->DoCommand(20007, 0);
    window->ArticleFrom()->SetText("C3");
    Exit(*window, window->ArticleTo(), "A1", W::ArticleToId);
    EXPECT_TRUE(LastBoxShows(Text(10477)));
    EXPECT_EQ(window->GetCurrentField(), window->ArticleFrom());
    // A blank code refuses the save first.
    window->CodeField()->SetText("");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(10453)));
    EXPECT_EQ(window->GetCurrentField(), window->CodeField());
}

TEST_P(WarehouseLocationWindow, DeletionRefusedWhileMovementsUseTheCode) {
    Exec("INSERT INTO TABUBICA (CODUBICA, VAVEVOZED, STATO, BLOCCOCARI, BLOCCOSCAR) VALUES ('M1', '01', 'S', 'N', 'N')");
    Exec("INSERT INTO TABUBICA (CODUBICA, VAVEVOZED, STATO, BLOCCOCARI, BLOCCOSCAR) VALUES ('M2', '01', 'S', 'N', 'N')");
    Exec("INSERT INTO MOVIMAG (UBICAZIONE) VALUES ('M1        ')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Exit(*window, window->WarehouseField(), "01", W::WarehouseId);
    Exit(*window, window->CodeField(), "M1", W::CodeFieldId);
    ASSERT_TRUE(window->IsEditing());
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows("Esistono movimenti di zodareino con questa ubicazione. Impossibile cancellare."));
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(window->IsEditing()) << "the record stays open";


    // Without locations managed the same deletion goes through.
    window->Close();
    SetOptions(false, false, 1, 3);
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Exit(*window, window->CodeField(), "M1", W::CodeFieldId);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored("CODUBICA", "1=1"), "M2");
}

TEST_P(WarehouseLocationWindow, PluginVetoKeepsTheLocation) {
    ASSERT_TRUE(LoadPluginStandIn(&plugin_stand_in::Accept, &DeleteHook));
    Exec("INSERT INTO TABUBICA (CODUBICA, VAVEVOZED, STATO, BLOCCOCARI, BLOCCOSCAR) VALUES ('V1', '01', 'S', 'N', 'N')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Exit(*window, window->WarehouseField(), "01", W::WarehouseId);
    Exit(*window, window->CodeField(), "V1", W::CodeFieldId);
    vetoedDeletion = 303;
    const size_t shown = ModalScript::Shown().size();
    window->DoCommand(Delete, 0);
    EXPECT_EQ(ModalScript::Shown().size(), shown) << "nothing is asked";
    EXPECT_EQ(Rows(), 1);
    vetoedDeletion = 0;
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 0);
    window->Close();
    UnloadPluginStandIn();
}

}  // namespace

TELVO_DB_TEST_SUITE(WarehouseLocationWindow);
