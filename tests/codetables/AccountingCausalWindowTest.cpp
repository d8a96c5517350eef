// The accounting causals window, opened through its launcher on both databases: a causal kept
// through the keyboard cycle, the consistency checks of Salva in their order, the rules that keep
// suspended-VAT payment, intra-EU purchase and reverse charge apart, the copy rules of the save, and
// a deletion refused while a movement (or a failed count of them) uses the causal.
#include "CodeTableFixture.h"

#include "accounting/QVObjMOVCO.h"
#include "codetables/QVWTableCAUSCONT.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjREGIVA.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTIDOIVA.h"

#include <functional>
#include <string>

namespace {

constexpr int CausalsCommand = 5024;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
using W = QVWTableCAUSCONT;

class AccountingCausalWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjCAUSCONT(Company(), Common()).CreateTable(0));
        ASSERT_TRUE(QVObjREGIVA(Company(), true, 6).CreateTable(0));
        ASSERT_TRUE(QVObjMOVCO(Company(), "2026", "20260101", "", false, false).CreateTable(0));
        CreateTable<QVObjTIDOIVA>(Common());
        Exec(Common(), "INSERT INTO TIDOIVA (CODICE, DESCRIZ, STATO) VALUES ('FT', 'Fattura', 'S')");
        Exec(Common(), "INSERT INTO TIDOIVA (CODICE, DESCRIZ, STATO) VALUES ('XX', 'Vecchio', 'N')");
        for (const char* row : {"('V1', 'Vendite', 'V', '01', '', '', 'S')", "('A1', 'Acquisti', 'A', '02', '02', '', 'S')",
                                "('S1', 'Sospesi', 'S', '03', '', '', 'S')", "('O1', 'OSS', 'O', '04', '', '', 'S')",
                                "('N1', 'Chiuso', 'V', '05', '', '', 'N')", "('Z1', 'Senza numeri', 'A', '', '', '', 'S')"})
            Exec(Company(), std::string("INSERT INTO REGIVA (CODICE, DESCRIZ, TIPO, NUMFAT, NUMNDC, NUMNDD, STATO) VALUES ") + row);
    }
    static void Exec(QVDbase* db, const std::string& sql) {
        ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql;
        db->CommitTransaction();
    }
    W* OpenWindow() {
        auto* window = Open<W>(CausalsCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Switches a box or radio as a click does: its value flipped, then its event.
    static void Click(W& window, const char* column, int id) {
        QVCheckBox* box = window.Box(column);
        box->SetValue(box->GetValue() ? 0 : 1);
        window.DoCommand(id, 0);
    }
    static void Enter(W& window, int id, const char* code) {
        window.RegisterField(id)->SetText(code);
        window.DoCommand(id, 0);
    }
    // A VAT document on register A1 with document type FT and the sign "D".
    static void VatDocument(W& window, const char* code = "VE") {
        EnterCode(window, code);
        window.DescriptionField()->SetText("Vendite");
        Click(window, "DOCUMIVA", W::VatDocumentId);
        Enter(window, W::RegisterId, "A1");
        Enter(window, W::DocumentTypeId, "FT");
        window.SignList()->SetSelected(1);
    }
    std::string Stored(const char* column, const char* code = "VE") {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM CAUSCONT WHERE CODICE='" + code + "'");
    }
    // An empty text column reads as NULL on both databases.
    static bool Blank(const std::string& stored) { return stored == "<null>" || Trimmed(stored).empty(); }
    double Rows() { return QueryNumber(Company(), "SELECT COUNT(*) FROM CAUSCONT"); }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(AccountingCausalWindow, KeyboardCycleOfACausal) {
    ApplicationState::Current().CompanyOptions().SetFlag(10029, true);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2011);
    EXPECT_EQ(window->GetHelpTopic(), 2460);
    EXPECT_FALSE(window->RegisterField(W::RegisterId)->IsEnabled());
    EXPECT_EQ(window->Box("INCLGIO_SN")->GetValue(), 1);
    EXPECT_FALSE(window->Box("INCLGIO_SN")->IsEnabled()) << "journal switch off";

    VatDocument(*window);
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(4982));
    EXPECT_EQ(window->RegisterType(), "A");
    EXPECT_TRUE(window->NumberingList()->IsEnabled());
    Click(*window, "IVAXCAS_SN", 0);
    window->Box("IVAXCAS_SN")->SetValue(0);
    window->AccrualRadio(1)->SetValue(1);
    window->DoCommand(W::AccrualRadioId + 1, 0);
    EXPECT_EQ(window->AccrualRadio(0)->GetValue(), 0);
    EXPECT_TRUE(window->AccrualKindList()->IsEnabled());
    window->ScopeRadio(2)->SetValue(1);
    window->DoCommand(W::ScopeRadioId + 2, 0);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored("DOCUMIVA"), "S");
    EXPECT_EQ(Stored("REGISTRIVA"), "A1");
    EXPECT_EQ(Stored("TIPODOCIVA"), "FT");
    EXPECT_EQ(Stored("TIPONUMERA"), "F");
    EXPECT_EQ(Stored("SEGNOPERPA"), "D");
    EXPECT_EQ(Stored("RATEI_SN"), "S");
    EXPECT_EQ(Stored("SOLOANALIT"), "C");
    EXPECT_EQ(Stored("INCLGIO_SN"), "S");
    EXPECT_EQ(Stored("PAGAMVERSA"), "P") << "a column the window does not show keeps the cleared value";
    EXPECT_EQ(Trimmed(Stored("UTENTE")), "TESTER");

    // Found again: shown with its register and document type, changed and saved.
    EnterCode(*window, "VE");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "VE");
    EXPECT_EQ(window->Box("DOCUMIVA")->GetValue(), 1);
    EXPECT_EQ(window->RegisterField(W::RegisterId)->GetText(), "A1");
    EXPECT_EQ(window->SignList()->GetSelected(), 1);
    EXPECT_EQ(window->AccrualRadio(1)->GetValue(), 1);
    EXPECT_EQ(window->ScopeRadio(2)->GetValue(), 1);
    window->DescriptionField()->SetText("Vendite Italia");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("DESCRIZION")), "Vendite Italia");
    EXPECT_EQ(Rows(), 1);

    // A movement uses it: the deletion is refused; without it the causal goes.
    Exec(Company(), "INSERT INTO MOVCO (NUMERO, CAUSALE) VALUES ('1', 'VE ')");
    EnterCode(*window, "VE");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(5032)));
    EXPECT_EQ(Rows(), 1);
    Exec(Company(), "DELETE FROM MOVCO");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 0);
}

TEST_P(AccountingCausalWindow, DeletionRefusedWhenMovementsCannotBeCounted) {
    Exec(Company(), "INSERT INTO CAUSCONT (CODICE, DESCRIZION, STATO) VALUES ('GI', 'Giroconto', 'S')");
    Exec(Company(), "DROP TABLE MOVCO");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "GI");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(5032)));
    EXPECT_EQ(Rows(), 1);
}

TEST_P(AccountingCausalWindow, SaveChecksInTheirOrder) {
    ApplicationState::Current().CompanyOptions().SetFlag(10253, true);
    ApplicationState::Current().CompanyOptions().SetFlag(10051, true);
    struct Case {
        const char* name;
        std::function<void(W&)> setUp;
        std::string shown;
        std::function<CView*(W&)> focus;
    };
    auto box = [](const char* column) { return [column](W& w) -> CView* { return w.Box(column); }; };
    const Case cases[] = {
        {"simulation", [](W& w) { VatDocument(w); w.Box("SIMULAZION")->SetValue(1); }, Text(5060), box("DOCUMIVA")},
        {"due dates", [](W& w) { VatDocument(w); w.Box("SCADENZAR")->SetValue(1); }, Text(5062), box("SCADENZAR")},
        {"suspended moves", [](W& w) { VatDocument(w); w.Box("MOVIMESOSP")->SetValue(1); }, Text(5064), box("MOVIMESOSP")},
        {"cash basis alone", [](W& w) { VatDocument(w); w.Box("IVAXCAS_SN")->SetValue(1); }, Text(59733), box("IVAXCAS_SN")},
        {"cash basis intra",
         [](W& w) {
             VatDocument(w);
             w.Box("IVASOSP_SN")->SetValue(1);
             Click(w, "ACQINTRACO", W::IntraPurchaseId);
             w.Box("IVAXCAS_SN")->SetValue(1);
         },
         Text(59736), box("IVAXCAS_SN")},
        {"split suspended invoice",
         [](W& w) { VatDocument(w); w.Box("IVASOSP_SN")->SetValue(1); w.Box("SPLIAC_SN")->SetValue(1); },
         "fat. in sospensione d'imposta", box("SPLIAC_SN")},
        {"split extra-EU", [](W& w) { VatDocument(w); w.Box("FEXTCEE_SN")->SetValue(1); w.Box("SPLIAC_SN")->SetValue(1); },
         "ft extracee NO IVA", box("SPLIAC_SN")},
        {"split sales register",
         [](W& w) { VatDocument(w); Enter(w, W::RegisterId, "V1"); w.Box("SPLIAC_SN")->SetValue(1); },
         "registro iva non di acquisto", box("SPLIAC_SN")},
        {"split without register", [](W& w) { EnterCode(w, "VE"); w.Box("SPLIAC_SN")->SetValue(1); },
         "registro iva non di acquisto", box("SPLIAC_SN")},
        {"OSS register",
         [](W& w) { VatDocument(w); Enter(w, W::RegisterId, "O1"); w.Box("COMPATERZI")->SetValue(1); },
         "un registro di tipo OSS!!!", [](W& w) -> CView* { return w.RegisterField(W::RegisterId); }},
        {"numbering",
         [](W& w) { VatDocument(w); Enter(w, W::RegisterId, "A1"); w.NumberingList()->SetSelected(2); }, Text(5020),
         [](W& w) -> CView* { return w.NumberingList(); }},
        {"accrual kind",
         [](W& w) {
             VatDocument(w);
             w.AccrualRadio(2)->SetValue(1);
             w.DoCommand(W::AccrualRadioId + 2, 0);
             w.AccrualKindList()->SetSelected(1);
         },
         Text(5093), [](W& w) -> CView* { return w.AccrualKindList(); }},
        {"blank code", [](W& w) { w.CodeField()->SetText(""); w.SaveButton()->Enable(); }, Text(5021),
         [](W& w) -> CView* { return w.CodeField(); }},
        {"unknown register in the check pass",
         [](W& w) { VatDocument(w); w.RegisterField(W::RegisterId)->SetText("QQ"); }, Text(4986),
         [](W& w) -> CView* { return w.NumberingList(); }},
        {"no document type", [](W& w) { VatDocument(w); w.RegisterField(W::DocumentTypeId)->SetText(""); }, Text(5022),
         [](W& w) -> CView* { return w.DocumentTypeField(); }},
        {"no sign", [](W& w) { VatDocument(w); w.SignList()->SetSelected(0); }, Text(5025),
         [](W& w) -> CView* { return w.SignList(); }},
        {"no intra register",
         [](W& w) { VatDocument(w); Click(w, "ACQINTRACO", W::IntraPurchaseId); }, Text(5031),
         [](W& w) -> CView* { return w.RegisterField(W::IntraRegisterId); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        c.setUp(*window);
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(c.shown));
        EXPECT_EQ(window->GetCurrentField(), c.focus(*window));
        EXPECT_EQ(Rows(), 0);
        window->SetModified(0);
        window->DoCommand(20006, 0);
    }
}

TEST_P(AccountingCausalWindow, ClosedCashBasisRegimeRefusesAndDeactivates) {
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    options.SetFlag(10253, true);
    options.SetText(12001, "20251231");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    VatDocument(*window);
    Click(*window, "PAGIVASOSP", W::SuspendedPaymentId);
    Enter(*window, W::SuspendedRegisterId, "S1");
    window->Box("IVAXCAS_SN")->SetValue(1);
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows("Causale creata non attiva"));
    EXPECT_EQ(window->StatusBox()->GetValue(), 0);
    EXPECT_FALSE(window->StatusBox()->IsEnabled());
    EXPECT_EQ(Rows(), 0);
    window->Box("IVAXCAS_SN")->SetValue(0);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("STATO"), "N");
    EXPECT_EQ(Stored("PAGIVASOSP"), "S");
    EXPECT_EQ(Stored("REGIVASOSP"), "S1");
}

TEST_P(AccountingCausalWindow, FlagRulesKeepOneOfTheThreeOptions) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Without a VAT document neither intra-EU purchase nor reverse charge is accepted.
    EnterCode(*window, "AC");
    Click(*window, "ACQINTRACO", W::IntraPurchaseId);
    EXPECT_TRUE(LastBoxShows(Text(5006)));
    EXPECT_EQ(window->Box("ACQINTRACO")->GetValue(), 0);
    Click(*window, "REVERSE_SN", W::ReverseChargeId);
    EXPECT_TRUE(LastBoxShows(Text(59730)));
    EXPECT_EQ(window->Box("REVERSE_SN")->GetValue(), 0);

    VatDocument(*window, "AC");
    Click(*window, "ACQINTRACO", W::IntraPurchaseId);
    EXPECT_TRUE(window->RegisterField(W::IntraRegisterId)->IsEnabled());
    Enter(*window, W::IntraRegisterId, "O1");
    EXPECT_EQ(Trimmed(window->RegisterField(W::IntraRegisterId)->GetText()), "O1") << "O accepted for intra-EU";
    // Reverse charge switched on wins over intra-EU purchase.
    Click(*window, "REVERSE_SN", W::ReverseChargeId);
    EXPECT_TRUE(LastBoxShows(Text(5077)));
    EXPECT_EQ(window->Box("ACQINTRACO")->GetValue(), 0);
    EXPECT_TRUE(Blank(window->RegisterField(W::IntraRegisterId)->GetText()));
    EXPECT_TRUE(window->RegisterField(W::ReverseRegisterId)->IsEnabled());
    EXPECT_EQ(window->GetCurrentField(), window->RegisterField(W::ReverseRegisterId));
    // The reverse-charge register accepts only sales registers.
    Enter(*window, W::ReverseRegisterId, "O1");
    EXPECT_TRUE(LastBoxShows(Text(5010)));
    Enter(*window, W::ReverseRegisterId, "V1");
    // Suspended-VAT payment switched on wins over reverse charge.
    Click(*window, "PAGIVASOSP", W::SuspendedPaymentId);
    EXPECT_TRUE(LastBoxShows(Text(5082)));
    EXPECT_EQ(window->Box("REVERSE_SN")->GetValue(), 0);
    // Suspended register of type A refused with the suspended-invoice switch off.
    Enter(*window, W::SuspendedRegisterId, "A1");
    EXPECT_TRUE(LastBoxShows(Text(4999)));
    Enter(*window, W::SuspendedRegisterId, "S1");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("PAGIVASOSP", "AC"), "S");
    EXPECT_EQ(Stored("ACQINTRACO", "AC"), "N");
    EXPECT_EQ(Stored("REVERSE_SN", "AC"), "N");
    EXPECT_TRUE(Blank(Stored("REGIVAVEND", "AC")));

    // Reverse charge saved: QVFLAG1 "0" and the sales register from its field.
    VatDocument(*window, "RC");
    Click(*window, "REVERSE_SN", W::ReverseChargeId);
    Enter(*window, W::ReverseRegisterId, "V1");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("REVERSE_SN", "RC"), "S");
    EXPECT_EQ(Stored("QVFLAG1", "RC"), "0");
    EXPECT_EQ(Stored("REGIVAVEND", "RC"), "V1");

    // The VAT document switched off saves the three as off, though the box still shows on.
    EnterCode(*window, "RC");
    Click(*window, "DOCUMIVA", W::VatDocumentId);
    EXPECT_EQ(window->Box("REVERSE_SN")->GetValue(), 1);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("REVERSE_SN", "RC"), "N");
    EXPECT_EQ(Stored("DOCUMIVA", "RC"), "N");
    EXPECT_TRUE(Blank(Stored("SEGNOPERPA", "RC")));
    EXPECT_TRUE(Blank(Stored("REGIVAVEND", "RC")));
}

TEST_P(AccountingCausalWindow, StoredFlagsShownAndKept) {
    Exec(Company(), "INSERT INTO CAUSCONT (CODICE, DESCRIZION, DOCUMIVA, ACQINTRACO, SOLOANALIT, IVASOSP_SN, RIVA_AF_SN, "
                    "STATO) VALUES ('AF', 'Autofattura', 'N', 'S', 'C', 'S', 'S', 'S')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "AF");
    EXPECT_TRUE(LastBoxShows(Text(59731)));
    EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "shown, never saved";
    EXPECT_EQ(window->Box("ACQINTRACO")->GetValue(), 0) << "intra-EU needs a VAT document";
    EXPECT_EQ(window->Box("IVASOSP_SN")->GetValue(), 0) << "suspended-invoice switch off";
    // Saved anyway through the button's command: the analytic scope becomes "N", the
    // suspended-invoice flag keeps its stored value.
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("SOLOANALIT", "AF"), "N");
    EXPECT_EQ(Stored("IVASOSP_SN", "AF"), "S");
    EXPECT_TRUE(Blank(Stored("COMPTER_SN", "AF")));
}

}  // namespace

TELVO_DB_TEST_SUITE(AccountingCausalWindow);
