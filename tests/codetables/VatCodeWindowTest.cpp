// The VAT codes window, opened through its launcher on both databases: a code created, found,
// changed and deleted after its two questions; the type, deduction and linked-code rules; the
// nature list with its date rules against the date of the day; the save's checks in their order,
// with option 10369 on and off; the AssoSoftware codings of a nature (one preselected, at most 199
// offered); and a company without the coding that keeps the coding another company stored.
#include "CodeTableFixture.h"

#include "WindowSnapshot.h"
#include "platform/Environment.h"

#include "codetables/QVWTableTABIVA.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "warehouse/QVObjIVAFE.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <string>

namespace {

constexpr int VatCodesCommand = 1028;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWTableTABIVA;

class VatCodeWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjTABIVA(Common()).CreateTable(0));
        ASSERT_TRUE(QVObjIVAFE(Common()).CreateTable(0));
        Common()->EnableOrderBy(true);
        Exec("INSERT INTO TABIVA (CODICE, DESCRIZION, TIPOCODICE, PERCENTIVA, DETRAIBILE, STATO, REV_CHARGE) "
             "VALUES ('10', 'IVA 10%', '0', 10, 'S', 'S', 'N')");
        Exec("INSERT INTO TABIVA (CODICE, DESCRIZION, TIPOCODICE, PERCENTIVA, DETRAIBILE, STATO, REV_CHARGE) "
             "VALUES ('IND', 'Indetraibile', '0', 22, 'N', 'S', 'N')");
        Exec("INSERT INTO TABIVA (CODICE, DESCRIZION, TIPOCODICE, PERCENTIVA, DETRAIBILE, STATO) "
             "VALUES ('OLD', 'Vecchio', '0', 20, 'S', 'N')");
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Common()->ExecuteDirect(sql.c_str())) << sql;
        Common()->CommitTransaction();
    }
    W* OpenWindow(bool coding = false) {
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(90530, coding);
        options.SetFlag(10328, coding);
        return Open<W>(VatCodesCommand);
    }
    std::string Stored(const char* column, const char* code) {
        const std::string text =
            Trimmed(QueryText(Common(), std::string("SELECT ") + column + " FROM TABIVA WHERE CODICE='" + code + "'"));
        return text == "<null>" ? "" : text;
    }
    static void Choose(W& window, QVListButton* list, int id, int entry) {
        list->SetSelected(entry);
        window.DoCommand(id, 0);
    }
    // A new code with its description, type and rate.
    static void NewCode(W& window, const char* code, int type, double rate) {
        window.DoCommand(20007, 0);
        EnterCode(window, code);
        window.DescriptionField()->SetText(std::string("Codice ") + code);
        Choose(window, window.TypeList(), W::TypeId, type);
        window.RateField()->SetNumber(rate);
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(VatCodeWindow, KeyboardCycleOfACode) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2025);
    EXPECT_EQ(window->GetHelpTopic(), 2380);
    // The new form.
    EXPECT_EQ(window->TypeList()->GetSelected(), 0);
    EXPECT_DOUBLE_EQ(window->DeductionField()->GetNumber(), 100);
    EXPECT_EQ(window->SameAccountBox()->GetValue(), 1);
    EXPECT_FALSE(window->SameAccountBox()->IsEnabled());
    EXPECT_EQ(window->StampBox()->GetValue(), 1);
    EXPECT_EQ(window->GoodsButton()->GetValue(), 1);
    EXPECT_EQ(window->VariationButton(0)->GetValue(), 1);

    NewCode(*window, "22", 0, 22);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPOCODICE", "22"), "0");
    EXPECT_DOUBLE_EQ(QueryNumber(Common(), "SELECT PERCENTIVA FROM TABIVA WHERE CODICE='22'"), 22);
    EXPECT_EQ(Stored("DETRAIBILE", "22"), "S");
    EXPECT_EQ(Stored("NATURA", "22"), "") << "a rate other than 0 has no nature";
    EXPECT_EQ(Stored("BOLLO_SN", "22"), "S");
    EXPECT_EQ(Stored("TIPOINTRA", "22"), "N");
    EXPECT_EQ(Stored("UTENTE", "22"), "TESTER");

    EnterCode(*window, "22");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_DOUBLE_EQ(window->RateField()->GetNumber(), 22);
    window->DeductionField()->SetNumber(40);
    window->DoCommand(W::DeductionId, 0);
    EXPECT_TRUE(window->DeductionCodeField()->IsEnabled());
    window->DeductionCodeField()->SetText("10");
    window->DoCommand(W::DeductionCodeId, 0);
    EXPECT_EQ(Trimmed(window->DeductionDescription()->GetText()), "IVA 10%");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("DETRAIBILE", "22"), "N");
    EXPECT_EQ(Stored("ALIQDETRAI", "22"), "10");

    // A stored code with DETRAIBILE "S" shows 100 whatever PERCDETRAZ holds.
    Exec("UPDATE TABIVA SET DETRAIBILE='S' WHERE CODICE='22'");
    EnterCode(*window, "22");
    EXPECT_DOUBLE_EQ(window->DeductionField()->GetNumber(), 100);
    EXPECT_FALSE(window->DeductionCodeField()->IsEnabled());

    // Two questions before the deletion; a no to either keeps the row.
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE", "22"), "22");
    ModalScript::Answer({ModalAction::Button(Yes)});
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE", "22"), "22");
    ModalScript::Answer({ModalAction::Button(Yes)});
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE", "22"), "<no row>");
}

TEST_P(VatCodeWindow, TypeAndDeductionRules) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "V1");
    window->DescriptionField()->SetText("Ventilazione");
    // Type 1: rate 0 and disabled, the status box takes the focus.
    window->RateField()->SetNumber(5);
    Choose(*window, window->TypeList(), W::TypeId, 1);
    EXPECT_DOUBLE_EQ(window->RateField()->GetNumber(), 0);
    EXPECT_FALSE(window->RateField()->IsEnabled());
    EXPECT_EQ(window->GetCurrentField(), window->StatusBox());
    // Type 5: the linked code takes the code being edited.
    Choose(*window, window->TypeList(), W::TypeId, 5);
    EXPECT_TRUE(window->LinkedCodeField()->IsEnabled());
    EXPECT_EQ(Trimmed(window->LinkedCodeField()->GetText()), "V1");
    EXPECT_EQ(Trimmed(window->LinkedDescription()->GetText()), "Ventilazione");
    window->LinkedCodeField()->SetText("");
    window->RateField()->SetNumber(10);
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(11255)));
    EXPECT_EQ(window->GetCurrentField(), window->LinkedCodeField());
    // Another type empties and disables it.
    Choose(*window, window->TypeList(), W::TypeId, 0);
    EXPECT_FALSE(window->LinkedCodeField()->IsEnabled());

    struct Case {
        const char* name;
        double deduction;
        const char* code;
        int message;
    };
    const Case cases[] = {
        {"above 100", 150, "", 11266},
        {"the code itself", 50, "V1", 11268},
        {"unknown code", 50, "ZZ", 11252},
        {"inactive code", 50, "OLD", 11253},
        {"code not deductible", 50, "IND", 11271},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->DeductionField()->SetNumber(c.deduction);
        if (c.deduction <= 100) window->DoCommand(W::DeductionId, 0);
        window->DeductionCodeField()->SetText(c.code);
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(Stored("CODICE", "V1"), "<no row>");
    }
    // 100 turns the box on, disables it and empties the deduction code.
    window->DeductionField()->SetNumber(100);
    window->DoCommand(W::DeductionId, 0);
    EXPECT_EQ(window->SameAccountBox()->GetValue(), 1);
    EXPECT_FALSE(window->DeductionCodeField()->IsEnabled());
    EXPECT_EQ(Trimmed(window->DeductionCodeField()->GetText()), "");
}

TEST_P(VatCodeWindow, NatureDateRules) {
    struct Case {
        const char* today;
        int entry;
        bool accepted;
        const char* line;  // the second line of the refusal
    };
    const Case cases[] = {
        {"20200930", 3, false, "utilizzabili solo dal "}, {"20200930", 2, true, ""},
        {"20201001", 3, true, ""},                       {"20201001", 14, true, ""},
        {"20210101", 2, false, "non pi\xF9 utilizzabili dal "}, {"20210101", 14, false, "non pi\xF9 utilizzabili dal "},
        {"20210101", 23, true, ""},                      {"20210101", 24, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.today) + " entry " + std::to_string(c.entry));
        ApplicationState::Current().SetToday(c.today);
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        const size_t shown = ModalScript::Shown().size();
        Choose(*window, window->NatureList(), W::NatureId, c.entry);
        EXPECT_EQ(window->NatureList()->GetSelected(), c.accepted ? c.entry : 0);
        if (c.accepted) {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
        } else {
            EXPECT_TRUE(LastBoxShows(c.line));
        }
        EXPECT_EQ(window->ReverseInvoiceBox()->IsEnabled(), c.entry == 3) << "the box follows the entry chosen";
        window->Close();
    }
    // A stored row keeps its nature whatever the day.
    Exec("INSERT INTO TABIVA (CODICE, DESCRIZION, TIPOCODICE, PERCENTIVA, DETRAIBILE, STATO, NATURA, NATURAEX) "
         "VALUES ('N2', 'Non soggetto', '4', 0, 'S', 'S', 'N2', 'N2')");
    Exec("INSERT INTO TABIVA (CODICE, DESCRIZION, TIPOCODICE, PERCENTIVA, DETRAIBILE, STATO, NATURA, NATURAEX) "
         "VALUES ('N32', 'Intra', '3', 0, 'S', 'S', 'N3', 'N3.2')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "N2");
    EXPECT_EQ(window->NatureList()->GetSelected(), 2);
    EnterCode(*window, "N32");
    EXPECT_EQ(window->NatureList()->GetSelected(), 7);
}

TEST_P(VatCodeWindow, SaveChecksAtRateZero) {
    struct Case {
        const char* name;
        bool agreement;  // option 10369
        int type;
        int nature;
        std::vector<int> answers;  // the answers to the questions asked, in order
        std::vector<std::string> asked;
        bool saved;
    };
    const Case cases[] = {
        {"no nature, option off, no", false, 2, 0, {No}, {"Il valore dell'aliquota iva \xE8"}, false},
        {"no nature, option off, yes", false, 2, 0, {Yes}, {"Il valore dell'aliquota iva \xE8"}, true},
        {"a nature, option off", false, 2, 12, {}, {}, true},
        {"type 2 with N4, option on", true, 2, 12, {}, {}, true},
        {"type 2 with N3.1, option on, no", true, 2, 6, {No}, {Text(11333)}, false},
        {"type 3 with N3.1, option on", true, 3, 6, {}, {}, true},
        {"type 0 with N2.1, option on, yes to both", true, 0, 3, {Yes, Yes}, {Text(11284), Text(11333)}, true},
        {"type 0, no to the rate question", true, 0, 3, {No}, {Text(11284)}, false},
    };
    ApplicationState::Current().SetToday("20260115");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationState::Current().CompanyOptions().SetFlag(10369, c.agreement);
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        const std::string code = "Z" + std::to_string(++n);
        NewCode(*window, code.c_str(), c.type, 0);
        Choose(*window, window->NatureList(), W::NatureId, c.nature);
        for (int answer : c.answers) ModalScript::Answer({ModalAction::Button(answer)});
        const size_t shown = ModalScript::Shown().size();
        window->DoCommand(Save, 0);
        ASSERT_EQ(ModalScript::Shown().size(), shown + c.asked.size());
        for (size_t i = 0; i < c.asked.size(); ++i) {
            std::string all;
            for (const auto& line : ModalScript::Shown()[shown + i].texts) all += line + " ";
            EXPECT_NE(all.find(c.asked[i]), std::string::npos) << all;
        }
        EXPECT_EQ(Stored("CODICE", code.c_str()) != "<no row>", c.saved);
        if (!c.saved) {
            EXPECT_EQ(window->GetCurrentField(), c.type == 0 && c.answers.size() == 1 && c.asked[0] == Text(11284)
                                                     ? static_cast<CView*>(window->RateField())
                                                     : window->NatureList());
        }
        window->Close();
    }
    EXPECT_EQ(Stored("NATURA", "Z2"), "N1") << "no nature at rate 0 writes N1";
    EXPECT_EQ(Stored("NATURAEX", "Z3"), "N4");
}

TEST_P(VatCodeWindow, AssoSoftwareCodings) {
    W* window = OpenWindow(true);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CodingList(), nullptr);
    EXPECT_FALSE(window->CodingList()->IsEnabled());
    ASSERT_EQ(window->CodingList()->Count(), 1);
    EXPECT_EQ(window->CodingList()->GetItem(0), "NON IMPOSTATA");
    NewCode(*window, "E7", 2, 0);
    // The type's default nature (N4) fills the list: twelve codings after "NON IMPOSTATA".
    EXPECT_EQ(window->NatureList()->GetSelected(), 12);
    EXPECT_EQ(window->CodingList()->Count(), 13);
    EXPECT_EQ(window->CodingList()->GetSelected(), 0);
    // A nature with one coding preselects it.
    Choose(*window, window->NatureList(), W::NatureId, 24);
    EXPECT_EQ(window->CodingList()->Count(), 2);
    EXPECT_EQ(window->CodingList()->GetSelected(), 1);
    ApplicationState::Current().CompanyOptions().SetFlag(10369, false);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("CODIVAASSO", "E7"), "N070101");
    EXPECT_EQ(Stored("NATURAEX", "E7"), "N7");
    // Shown again: the stored coding is selected.
    EnterCode(*window, "E7");
    EXPECT_EQ(window->CodingList()->GetSelected(), 1);
    window->Close();

    // At most 199 codings are offered.
    Common()->BeginTransaction();
    for (int i = 0; i < 250; ++i) {
        char sql[200];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO IVAFE (CODICE, DESCRIZION, NATURA, NATURAEX, STATO) VALUES ('X%06d', 'Margine %03d', "
                      "'N5', 'N5', 'S')",
                      i, i);
        ASSERT_TRUE(Common()->ExecuteDirect(sql));
    }
    Common()->CommitTransaction();
    window = OpenWindow(true);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "M5");
    Choose(*window, window->NatureList(), W::NatureId, 13);
    EXPECT_EQ(window->CodingList()->Count(), 200);
    EXPECT_EQ(window->GetCurrentField(), window->CodingList()) << "the user's choice moves the focus to the list";
}

TEST_P(VatCodeWindow, CodingAlreadyOnTwoCodesAsks) {
    for (const char* code : {"X1", "X2"})
        Exec(std::string("INSERT INTO TABIVA (CODICE, DESCRIZION, TIPOCODICE, PERCENTIVA, DETRAIBILE, STATO, NATURA, "
                         "NATURAEX, CODIVAASSO) VALUES ('") +
             code + "', 'Intra', '3', 0, 'S', 'S', 'N7', 'N7', 'N070101')");
    ApplicationState::Current().CompanyOptions().SetFlag(10369, false);
    W* window = OpenWindow(true);
    ASSERT_NE(window, nullptr);
    NewCode(*window, "X3", 3, 0);
    Choose(*window, window->NatureList(), W::NatureId, 24);
    ASSERT_EQ(window->CodingList()->GetSelected(), 1);
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows("Esiste pi\xF9 di un codice iva per"));
    EXPECT_EQ(Stored("CODICE", "X3"), "<no row>");
    EXPECT_EQ(window->GetCurrentField(), window->CodingList());
    // "NON IMPOSTATA" chosen on an enabled list asks whether to go on without a coding.
    window->CodingList()->SetSelected(0);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows("campo non assegnato"));
    EXPECT_EQ(Stored("CODIVAASSO", "X3"), "");
}

TEST_P(VatCodeWindow, CompanyWithoutCodingKeepsTheStoredCoding) {
    Exec("INSERT INTO TABIVA (CODICE, DESCRIZION, TIPOCODICE, PERCENTIVA, DETRAIBILE, STATO, NATURA, NATURAEX, "
         "CODIVAASSO) VALUES ('ES', 'Esente', '2', 0, 'S', 'S', 'N4', 'N4', 'N040101')");
    W* window = OpenWindow(false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CodingList(), nullptr);
    EnterCode(*window, "ES");
    window->DescriptionField()->SetText("Esente art. 10");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("DESCRIZION", "ES"), "Esente art. 10");
    EXPECT_EQ(Stored("CODIVAASSO", "ES"), "N040101");
}

// The window with a stored code shown, saved as PNG where TELVO_SNAPSHOTS names a folder (under
// Xvfb for the docs).
TEST_P(VatCodeWindow, SnapshotWithACodeShown) {
    if (IsPostgres()) GTEST_SKIP() << "the picture does not depend on the database";
    W* window = OpenWindow(true);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "10");
    ASSERT_TRUE(window->IsModifyMode());
    if (!Environment::IsSet("TELVO_SNAPSHOTS")) GTEST_SKIP() << "no snapshot folder named";
    EXPECT_TRUE(WindowSnapshot::Save(*window, "code-table-vat-codes"));
}

}  // namespace

TELVO_DB_TEST_SUITE(VatCodeWindow);
