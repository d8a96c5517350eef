// The VAT registers window, opened through its launcher on both databases: the type list, the VAT
// account mandatory and checked in the chart of accounts, the numberings of the current year only,
// the settlement type a digit, and a new register typed over a shown one that takes nothing of it.
#include "CodeTableFixture.h"

#include "codetables/QVWTableREGIVA.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjNUMERAT.h"

#include <cstdio>
#include <string>

namespace {

constexpr int RegistersCommand = 5016;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
using W = QVWTableREGIVA;

class VatRegisterWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ApplicationState& state = ApplicationState::Current();
        state.SetYear(2026);
        state.CompanyOptions().SetFlag(10800, true);
        state.CompanyOptions().SetNumber(10801, 6);
        ASSERT_TRUE(QVObjREGIVA(Company(), true, 6).CreateTable(0));
        ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
        ASSERT_TRUE(QVObjNUMERAT(Company(), "2026").CreateTable(0));
        AddAccount("2110", "IVA su vendite", "S");
        AddAccount("2120", "IVA chiusa", "N");
        for (const char* row : {"('2026', 'FV', 'Fatture vendita', 'S')", "('2026', 'NC', 'Note credito', 'S')",
                                "('2026', 'XX', 'Chiuso', 'N')", "('2025', 'OL', 'Anno scorso', 'S')"})
            Exec(std::string("INSERT INTO NUMERAT (ESERCIZIO, CODICE, DESCRIZION, STATO) VALUES ") + row);
        Exec("INSERT INTO REGIVA (CODICE, DESCRIZ, TIPO, CODSOTIVA, NUMFAT, DATAULTST, STATO, SPEXML_SN) VALUES "
             "('V1', 'Vendite', 'V', '      2110', 'FV', '20251231', 'S', 'S')");
    }
    void AddAccount(const char* number, const char* description, const char* status) {
        QVObjPIACON row(Company(), true, 6, "", false);
        std::snprintf(row.GRUPPO, sizeof row.GRUPPO, "002");
        std::snprintf(row.CONTO, sizeof row.CONTO, "001");
        std::snprintf(row.GCONTO, sizeof row.GCONTO, "002.001");
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", row.AccountKey(number));
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.STATO, sizeof row.STATO, "%s", status);
        ASSERT_TRUE(row.Append(false));
        Company()->CommitTransaction();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow() {
        auto* window = Open<W>(RegistersCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    std::string Stored(const char* column, const char* code) {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM REGIVA WHERE CODICE='" + code + "'");
    }
    static bool Blank(const std::string& stored) { return stored == "<null>" || Trimmed(stored).empty(); }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(VatRegisterWindow, KeyboardCycleOfARegister) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2111);
    EXPECT_EQ(window->GetHelpTopic(), 2010);
    EXPECT_FALSE(window->AccountField()->IsEnabled()) << "details wait for a code";

    // A stored register is shown with its account and numbering.
    EnterCode(*window, "V1");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_TRUE(window->AccountField()->IsEnabled());
    EXPECT_EQ(window->TypeList()->GetSelected(), 1);
    EXPECT_EQ(window->AccountField()->GetText(), "  2110");
    EXPECT_EQ(Trimmed(window->AccountDescription()->GetText()), "IVA su vendite");
    EXPECT_EQ(Trimmed(window->NumberingDescription(0)->GetText()), "Fatture vendita");
    window->NumberingField(1)->SetText("NC");
    window->SettlementField()->SetText("2");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("NUMNDC", "V1"), "NC");
    EXPECT_EQ(Stored("TIPO_LIQ", "V1"), "2");
    EXPECT_EQ(Stored("DATAULTST", "V1"), "20251231") << "the last print date is kept";

    // A new register typed over the shown one: written with a blank last print date.
    EnterCode(*window, "V1");
    window->CodeField()->SetText("V2");
    window->DoCommand(CodeTableWindow::CodeFieldId, 0);
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(9868));
    window->TypeList()->SetSelected(5);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO", "V2"), "O");
    EXPECT_EQ(Stored("CODSOTIVA", "V2"), "      2110");
    EXPECT_EQ(Stored("NUMFAT", "V2"), "FV");
    EXPECT_TRUE(Blank(Stored("DATAULTST", "V2")));

    // Deleted after the yes, with nothing else.
    EnterCode(*window, "V2");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE", "V2"), "<no row>");
    EXPECT_EQ(Stored("CODICE", "V1"), "V1");
}

TEST_P(VatRegisterWindow, SaveRefusals) {
    struct Case {
        const char* name;
        const char* account;
        const char* numbering[3];
        const char* settlement;
        int message;
        int focusField;  // 0 account, 1..3 numbering, 4 settlement, 5 code
    };
    const Case cases[] = {
        {"empty account", "", {"", "", ""}, "", 9878, 0},
        {"unknown account", "999", {"", "", ""}, "", 9870, 0},
        {"inactive account", "2120", {"", "", ""}, "", 9869, 0},
        {"numbering of another year", "2110", {"OL", "", ""}, "", 9872, 1},
        {"inactive invoice numbering", "2110", {"XX", "", ""}, "", 9871, 1},
        {"unknown credit-note numbering", "2110", {"", "ZZ", ""}, "", 9875, 2},
        {"inactive debit-note numbering", "2110", {"", "", "XX"}, "", 9873, 3},
        {"settlement not a digit", "2110", {"", "", ""}, "A", 9881, 4},
    };
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterCode(*window, "A9");
        window->AccountField()->SetText(c.account);
        for (int i = 0; i < 3; ++i) window->NumberingField(i)->SetText(c.numbering[i]);
        window->SettlementField()->SetText(c.settlement);
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        CView* expected = c.focusField == 0   ? static_cast<CView*>(window->AccountField())
                          : c.focusField == 4 ? static_cast<CView*>(window->SettlementField())
                                              : window->NumberingField(c.focusField - 1);
        EXPECT_EQ(window->GetCurrentField(), expected);
        EXPECT_EQ(Stored("CODICE", "A9"), "<no row>");
    }
    // Blank and the ten digits are accepted as settlement types.
    window->AccountField()->SetText("2110");
    for (int i = 0; i < 3; ++i) window->NumberingField(i)->SetText("");
    window->SettlementField()->SetText("9");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO_LIQ", "A9"), "9");
    // A blank code is refused first.
    window->CodeField()->SetText("");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(9877)));
}

}  // namespace

TELVO_DB_TEST_SUITE(VatRegisterWindow);
