// The municipalities: the key of state and code, the state, aggregated-municipality and office
// checks with their messages on every exit, on showing a row and in Salva's check pass, the
// conversions of the mountain list and the office codes, and the active box kept by a reset.
#include "CodeTableFixture.h"

#include "codetables/QVWMunicipalities.h"
#include "db/MessageCatalogue.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFCSERV.h"
#include "tables/QVObjUFFIMDIR.h"
#include "tables/QVObjUFFIVA.h"
#include "tables/QVObjUFFREG.h"

namespace {

TEST(MunicipalityKey, IsStateRightAlignedAndCodeLeftAligned) {
    EXPECT_EQ(QVWMunicipalities::Key(0, "A1"), "  0A1  ");
    EXPECT_EQ(QVWMunicipalities::Key(12, "ROMA"), " 12ROMA");
    EXPECT_EQ(QVWMunicipalities::Key(7, "F2055"), "  7F205");
}

class MunicipalityWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjCOMUNI>(Common());
        CreateTable<QVObjSTATIEST>(Common());
        CreateTable<QVObjUFFIMDIR>(Common());
        CreateTable<QVObjUFFIVA>(Common());
        CreateTable<QVObjUFFREG>(Common());
        CreateTable<QVObjUFFCONC>(Common());
        CreateTable<QVObjUFFCSERV>(Common());
        for (const char* sql : {
                 "INSERT INTO STATIEST (CODICE, DENOMINAZI, STATO) VALUES ('  4', 'FRANCIA', 'S')",
                 "INSERT INTO STATIEST (CODICE, DENOMINAZI, STATO) VALUES (' 13', 'VECCHIO', 'N')",
                 "INSERT INTO UFFIMDIR (CODICE, DESCRIZION, STATO) VALUES ('  7', 'DIRETTE SETTE', 'S')",
                 "INSERT INTO UFFIMDIR (CODICE, DESCRIZION, STATO) VALUES ('  8', 'DIRETTE CHIUSO', 'N')",
                 "INSERT INTO UFFIVA (CODICE, DIZIONE, STATO) VALUES ('  5', 'IVA CINQUE', 'S')",
                 "INSERT INTO UFFIVA (CODICE, DIZIONE, STATO) VALUES ('  6', 'IVA CHIUSO', 'N')",
                 "INSERT INTO UFFREG (CODICE, UFFICIO, STATO) VALUES ('R1', 'REGISTRO UNO', 'S')",
                 "INSERT INTO UFFREG (CODICE, UFFICIO, STATO) VALUES ('R2', 'REGISTRO CHIUSO', 'N')",
                 "INSERT INTO UFFCONC (CODICE, DESCRIZION, STATO) VALUES ('  3', 'CONCESSIONARIO', 'S')",
                 "INSERT INTO UFFCONC (CODICE, DESCRIZION, STATO) VALUES ('  4', 'CONC CHIUSO', 'N')",
                 "INSERT INTO UFFCSERV (CODICE, DESCRIZION, STATO) VALUES ('  2', 'CENTRO', 'S')",
                 "INSERT INTO UFFCSERV (CODICE, DESCRIZION, STATO) VALUES ('  9', 'CENTRO CHIUSO', 'N')",
                 "INSERT INTO COMUNI (STATO, COM, DENCOM, ATTIVO, TERRMON, UFFIIDD2, UFFIVA2) VALUES "
                 "('  0', 'F205', 'MILANO', 'S', '2', '  7', '  5')",
                 "INSERT INTO COMUNI (STATO, COM, DENCOM, ATTIVO, TERRMON) VALUES ('  0', 'B100', 'SPENTO', 'N', ' ')",
                 "INSERT INTO COMUNI (STATO, COM, DENCOM, ATTIVO) VALUES ('  4', 'PAR', 'PARIGI', 'S')"}) {
            ASSERT_TRUE(Common()->ExecuteDirect(sql)) << sql;
        }
        Common()->CommitTransaction();
        window = Open<QVWMunicipalities>(1025);
        ASSERT_NE(window, nullptr);
    }
    void EnterKey(double state, const std::string& code) {
        window->StateField()->SetNumber(state);
        window->DoCommand(QVWMunicipalities::StateFieldId, 0);
        window->CodeField()->SetText(code);
        window->DoCommand(QVWMunicipalities::MunicipalityFieldId, 0);
    }
    std::string Stored(const char* column, const char* state, const char* code) {
        return QueryText(Common(), std::string("SELECT ") + column + " FROM COMUNI WHERE STATO='" + state + "' AND COM='" +
                                       code + "'");
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    QVWMunicipalities* window = nullptr;
};

TEST_P(MunicipalityWindow, StateIsCheckedAndSwitchesTheSearches) {
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(5578));
    struct Case {
        double state;
        int message;
        const char* name;
        const char* filter;
    };
    const Case cases[] = {{0, 0, "ITALIA", ""}, {12, 5564, "", ""}, {13, 5565, "", ""}, {4, 0, "FRANCIA", "  4"}};
    auto* record = static_cast<QVObjCOMUNI*>(window->Record());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        record->StateFilter[0] = '\0';
        const size_t shown = ModalScript::Shown().size();
        window->StateField()->SetNumber(c.state);
        window->DoCommand(QVWMunicipalities::StateFieldId, 0);
        EXPECT_EQ(Trimmed(window->StateName()->GetText()), c.state == 0 ? Text(5563) : c.name);
        if (c.message) {
            EXPECT_TRUE(LastBoxShows(Text(c.message)));
            EXPECT_EQ(window->GetCurrentField(), window->StateField());
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
        }
        EXPECT_STREQ(record->StateFilter, c.filter);
    }
}

TEST_P(MunicipalityWindow, OfficesAreCheckedWithTheirMessages) {
    struct Case {
        int office;
        double number;
        const char* text;
        int message;
        const char* name;
    };
    const Case cases[] = {
        {0, 7, nullptr, 0, "DIRETTE SETTE"}, {2, 1, nullptr, 5579, ""},  {1, 8, nullptr, 5581, ""},
        {3, 5, nullptr, 0, "IVA CINQUE"},    {4, 2, nullptr, 5582, ""},  {5, 6, nullptr, 5583, ""},
        {6, 0, "R1", 0, "REGISTRO UNO"},     {6, 0, "R9", 5572, ""},     {6, 0, "R2", 5573, ""},
        {7, 3, nullptr, 0, "CONCESSIONARIO"}, {7, 1, nullptr, 5574, ""}, {7, 4, nullptr, 5575, ""},
        {8, 2, nullptr, 0, "CENTRO"},        {8, 1, nullptr, 5576, ""},  {8, 9, nullptr, 5577, ""},
        {0, 0, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.office) + " " + (c.text ? c.text : std::to_string(c.number)));
        const size_t shown = ModalScript::Shown().size();
        if (c.text)
            window->OfficeField(c.office)->SetText(c.text);
        else
            static_cast<QVNumberField*>(window->OfficeField(c.office))->SetNumber(c.number);
        window->DoCommand(QVWMunicipalities::FirstOfficeId + c.office, 0);
        EXPECT_EQ(Trimmed(window->OfficeName(c.office)->GetText()), c.name);
        if (c.message) {
            EXPECT_TRUE(LastBoxShows(Text(c.message)));
            EXPECT_EQ(window->GetCurrentField(), window->OfficeField(c.office));
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
        }
    }
}

TEST_P(MunicipalityWindow, RowIsShownAndSavedWithItsConversions) {
    EnterKey(0, "F205");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->MountainList()->GetSelected(), 2);
    EXPECT_EQ(static_cast<QVNumberField*>(window->OfficeField(1))->GetNumber(), 7);
    EXPECT_EQ(Trimmed(window->OfficeName(1)->GetText()), "DIRETTE SETTE");
    EXPECT_EQ(static_cast<QVNumberField*>(window->OfficeField(0))->GetNumber(), 0);
    window->OfficeField(6)->SetText("R1");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("TERRMON", "  0", "F205"), "2");
    EXPECT_EQ(Stored("UFFIIDD2", "  0", "F205"), "  7");
    EXPECT_EQ(Stored("UFFIIDD1", "  0", "F205"), "  0") << "no office is stored as 0";
    EXPECT_EQ(Trimmed(Stored("UFFREG", "  0", "F205")), "R1");
    EXPECT_EQ(Stored("ATTIVO", "  0", "F205"), "S");
    EXPECT_EQ(Stored("UTENTE", "  0", "F205").substr(0, 6), "TESTER");
    // A blank mountain class is shown as the first item and saved as 0; the row of another state
    // under a similar code is left alone.
    EnterKey(0, "B100");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->MountainList()->GetSelected(), 0);
    EXPECT_EQ(window->StatusBox()->GetValue(), 0);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("TERRMON", "  0", "B100"), "0");
    EXPECT_EQ(window->StatusBox()->GetValue(), 0) << "the reset keeps the active box";
    EXPECT_EQ(Trimmed(Stored("DENCOM", "  4", "PAR")), "PARIGI");
    EnterKey(4, "PAR");
    EXPECT_TRUE(window->IsModifyMode()) << "found under its own state";
}

TEST_P(MunicipalityWindow, SaveStopsAtAFailedCheckAndWritesNothing) {
    // A shown row whose second VAT office has been closed: shown with its message, and Salva's
    // check pass stops there.
    ASSERT_TRUE(Common()->ExecuteDirect("UPDATE UFFIVA SET STATO='N' WHERE CODICE='  5'"));
    Common()->CommitTransaction();
    EnterKey(0, "F205");
    EXPECT_TRUE(LastBoxShows(Text(5583)));
    window->DescriptionField()->SetText("MILANO NUOVA");
    window->DoCommand(20009, 0);
    EXPECT_EQ(window->GetCurrentField(), window->OfficeField(4));
    EXPECT_EQ(Trimmed(Stored("DENCOM", "  0", "F205")), "MILANO");
    // The aggregated municipality may not be the municipality itself.
    static_cast<QVNumberField*>(window->OfficeField(4))->SetNumber(0);
    window->AggregatedField()->SetText("F205");
    window->DoCommand(QVWMunicipalities::AggregatedFieldId, 0);
    EXPECT_TRUE(LastBoxShows(Text(5571)));
    window->DoCommand(20009, 0);
    EXPECT_EQ(Trimmed(Stored("DENCOM", "  0", "F205")), "MILANO");
    // Another, inactive one; then an active one that is saved.
    window->AggregatedField()->SetText("B100");
    window->DoCommand(QVWMunicipalities::AggregatedFieldId, 0);
    EXPECT_TRUE(LastBoxShows(Text(5569)));
    window->AggregatedField()->SetText("ZZZ");
    window->DoCommand(QVWMunicipalities::AggregatedFieldId, 0);
    EXPECT_TRUE(LastBoxShows(Text(5568)));
    window->AggregatedField()->SetText("");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Trimmed(Stored("DENCOM", "  0", "F205")), "MILANO NUOVA");
    EXPECT_EQ(Stored("UFFIVA2", "  0", "F205"), "  0");
}

TEST_P(MunicipalityWindow, ChangingOnlyTheStateLooksTheKeyUpAgain) {
    EnterKey(0, "F205");
    ASSERT_TRUE(window->IsModifyMode());
    window->StateField()->SetNumber(4);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Trimmed(Stored("DENCOM", "  4", "F205")), "MILANO") << "a new row under the new state";
    EXPECT_EQ(Trimmed(Stored("DENCOM", "  0", "F205")), "MILANO") << "the row shown before is kept";
}

}  // namespace

TELVO_DB_TEST_SUITE(MunicipalityWindow);
