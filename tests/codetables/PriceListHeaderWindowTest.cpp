// The price-list headers window, opened through its launcher on both databases: a list created,
// found, changed and deleted; the following list, currency and validity checks; the quantity-band
// and discount boxes against the stored price rows; and the deletion that asks before it takes
// the price rows along, in one transaction with the header, and never after a failed count.
#include "CodeTableFixture.h"

#include "articles/QVObjTABRILIS.h"
#include "codetables/QVWTableTABTELIS.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABTELIS.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjANAMAGA.h"

#include <string>

namespace {

constexpr int ListsCommand = 1017;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWTableTABTELIS;

class PriceListHeaderWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedEuroPrint_ = EuroPrint;
        EuroPrint = false;
        ASSERT_TRUE(QVObjTABTELIS(Company(), "").CreateTable(0));
        ASSERT_TRUE(QVObjTABVALUT(Common()).CreateTable(0));
        ASSERT_TRUE(QVObjANAMAGA(Company(), Common(), 30, "A", ' ', 0).CreateTable(0));
        for (const char* row : {"('EUR', 'Euro', 'S')", "('USD', 'Dollaro', 'N')"})
            Exec(Common(), std::string("INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO) VALUES ") + row);
        for (const char* row : {"('L1', 'V', 'Listino uno', 'EUR', '20260101', 'L2', 'S', 'N', 'N')",
                                "('L2', 'V', 'Listino due', 'EUR', '20260101', '', 'S', 'N', 'N')",
                                "('L3', 'V', 'Listino chiuso', 'EUR', '20260101', '', 'N', 'N', 'N')",
                                "('L4', 'A', 'Listino quattro', 'USD', '20260101', 'L3', 'S', 'N', 'N')"})
            Exec(Company(), std::string("INSERT INTO TABTELIS (CODICE, TIPO, DESCRIZION, VALUTA, DATAINVALI, "
                                        "LISTINSUCC, STATO, LIFASCE_SN, SCONTI_SN) VALUES ") + row);
    }
    void TearDown() override {
        EuroPrint = savedEuroPrint_;
        CodeTableTest::TearDown();
    }
    void CreatePriceRows() { ASSERT_TRUE(QVObjTABRILIS(Company(), Common(), "A", 30).CreateTable(0)); }
    void PriceRow(const char* list, const char* article, double price, double bandPrice) {
        char sql[256];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO TABRILIS (CODICE, ARTICOLO, DATAINVALI, PREZZO, PREZZO1, PREZZORESO) VALUES "
                      "('%s', '%s', '20260101', %.2f, %.2f, 0)",
                      list, article, price, bandPrice);
        Exec(Company(), sql);
    }
    static void Exec(QVDbase* db, const std::string& sql) {
        ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql;
        db->CommitTransaction();
    }
    W* OpenWindow() { return Open<W>(ListsCommand); }
    std::string Stored(const char* column, const char* code) {
        const std::string text =
            Trimmed(QueryText(Company(), std::string("SELECT ") + column + " FROM TABTELIS WHERE CODICE='" + code + "'"));
        return text == "<null>" ? "" : text;
    }
    long Count(const char* table, const char* code) {
        return static_cast<long>(
            QueryNumber(Company(), std::string("SELECT COUNT(*) FROM ") + table + " WHERE CODICE='" + code + "'"));
    }
    static void EnterCode(W& window, const std::string& code) {
        window.CodeField()->SetText(code);
        window.DoCommand(W::CodeFieldId, 0);
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

    bool savedEuroPrint_ = false;
};

TEST_P(PriceListHeaderWindow, KeyboardCycleOfAList) {
    CreatePriceRows();
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2013);
    EXPECT_EQ(window->GetHelpTopic(), 2550);
    // After a reset: kind "V", today, active, the three boxes off.
    EXPECT_EQ(window->SalesRadio()->GetValue(), 1);
    EXPECT_EQ(window->PurchaseRadio()->GetValue(), 0);
    EXPECT_EQ(window->FirstDate()->GetDate(), "20260115");
    EXPECT_EQ(window->StatusBox()->GetValue(), 1);
    EXPECT_EQ(window->BandsBox()->GetValue(), 0);

    EnterCode(*window, "N1");
    EXPECT_FALSE(window->IsEditing());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(10967));
    window->DescriptionField()->SetText("Listino nuovo");
    window->FollowingField()->SetText("L2");
    window->DoCommand(W::FollowingId, 0);
    EXPECT_EQ(Trimmed(window->FollowingDescription()->GetText()), "Listino due");
    window->CurrencyField()->SetText("USD");
    window->DoCommand(W::CurrencyId, 0);
    EXPECT_EQ(Trimmed(window->CurrencyDescription()->GetText()), "Dollaro") << "an inactive currency is accepted";
    window->LastDate()->SetDate("20261231");
    window->DoCommand(W::PurchaseId, 0);
    EXPECT_EQ(window->SalesRadio()->GetValue(), 0);
    window->VatInclusiveBox()->SetValue(1);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO", "N1"), "A");
    EXPECT_EQ(Stored("LISTINSUCC", "N1"), "L2");
    EXPECT_EQ(Stored("VALUTA", "N1"), "USD");
    EXPECT_EQ(Stored("DATAINVALI", "N1"), "20260115");
    EXPECT_EQ(Stored("DATAFIVALI", "N1"), "20261231");
    EXPECT_EQ(Stored("LORDOIVA", "N1"), "S");
    EXPECT_EQ(Stored("UTENTE", "N1"), "TESTER");

    // Found, shown and changed; a blank last date is stored as blanks.
    EnterCode(*window, "N1");
    ASSERT_TRUE(window->IsEditing());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "N1");
    EXPECT_EQ(window->PurchaseRadio()->GetValue(), 1);
    EXPECT_EQ(window->LastDate()->GetDate(), "20261231");
    window->LastDate()->SetDate("");
    window->DiscountsBox()->SetValue(1);
    window->DoCommand(W::DiscountsId, 0);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("DATAFIVALI", "N1"), "");
    EXPECT_EQ(Stored("SCONTI_SN", "N1"), "S");

    // A list without price rows is deleted after the question of every deletion.
    EnterCode(*window, "N1");
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(7)));
    EXPECT_EQ(Count("TABTELIS", "N1"), 1);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("TABTELIS", "N1"), 0);
}

TEST_P(PriceListHeaderWindow, FollowingListCurrencyAndValidity) {
    struct Case {
        const char* name;
        const char* code;
        const char* following;
        const char* currency;
        const char* first;
        const char* last;
        int message;
    };
    const Case cases[] = {
        {"unknown following list", "N2", "ZZ", "EUR", "20260101", "", 10971},
        {"the list itself", "L2", "L2", "EUR", "20260101", "", 10969},
        {"inactive following list", "N2", "L3", "EUR", "20260101", "", 10968},
        {"unknown currency", "N2", "", "XYZ", "20260101", "", 10972},
        {"first date after the last", "N2", "", "EUR", "20260301", "20260201", 10978},
    };
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->DoCommand(20007, 0);
        EnterCode(*window, c.code);
        window->FollowingField()->SetText(c.following);
        window->CurrencyField()->SetText(c.currency);
        window->FirstDate()->SetDate(c.first);
        window->LastDate()->SetDate(c.last);
        const std::string before = Stored("ULT_AGG", c.code);
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(Count("TABTELIS", "N2"), 0);
        EXPECT_EQ(Stored("ULT_AGG", c.code), before);
    }
    // A blank first date with a last date passes; a blank following list clears its description.
    window->DoCommand(20007, 0);
    EnterCode(*window, "N2");
    window->FirstDate()->SetDate("");
    window->LastDate()->SetDate("20260201");
    window->FollowingField()->SetText("");
    window->DoCommand(W::FollowingId, 0);
    EXPECT_EQ(Trimmed(window->FollowingDescription()->GetText()), "");
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    window->DoCommand(Save, 0);
    EXPECT_EQ(Count("TABTELIS", "N2"), 1);
    // A stored list whose following list is inactive: the message and Salva disabled.
    EnterCode(*window, "L4");
    EXPECT_TRUE(LastBoxShows(Text(10966)));
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_EQ(window->GetCurrentField(), window->FollowingField());
    // A blank code on Salva.
    window->CodeField()->SetText("");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(10975)));
}

TEST_P(PriceListHeaderWindow, BandAndDiscountBoxesAgainstPriceRows) {
    CreatePriceRows();
    PriceRow("L1", "A1", 10, 0);
    PriceRow("L2", "A1", 0, 8);
    struct Case {
        const char* list;
        short bandsBefore;
        short bandsAfter;  // once the user switched it
        int message;       // 0: none
    };
    const Case cases[] = {
        {"L1", 0, 0, 11626},  // bands on while single-price rows exist: back off
        {"L2", 1, 1, 11628},  // bands off while band-price rows exist: back on
        {"L3", 0, 1, 0},      // no rows: switched
    };
    Exec(Company(), "UPDATE TABTELIS SET LIFASCE_SN='S' WHERE CODICE='L2'");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EnterCode(*window, c.list);
        ASSERT_EQ(window->BandsBox()->GetValue(), c.bandsBefore);
        const size_t shown = ModalScript::Shown().size();
        window->BandsBox()->SetValue(c.bandsBefore ? 0 : 1);
        window->DoCommand(W::BandsId, 0);
        EXPECT_EQ(window->BandsBox()->GetValue(), c.bandsAfter);
        if (c.message != 0) {
            EXPECT_TRUE(LastBoxShows(Text(c.message)));
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
        }
        window->DoCommand(20007, 0);
    }
    // Bands on turn discounts off, discounts on turn bands off.
    EnterCode(*window, "L3");
    window->DiscountsBox()->SetValue(1);
    window->DoCommand(W::DiscountsId, 0);
    window->BandsBox()->SetValue(1);
    window->DoCommand(W::BandsId, 0);
    EXPECT_EQ(window->DiscountsBox()->GetValue(), 0);
    window->DiscountsBox()->SetValue(1);
    window->DoCommand(W::DiscountsId, 0);
    EXPECT_EQ(window->BandsBox()->GetValue(), 0);
}

TEST_P(PriceListHeaderWindow, DeletionTakesThePriceRowsOfThatListOnly) {
    CreatePriceRows();
    PriceRow("L1", "A1", 10, 0);
    PriceRow("L1", "B2", 11, 0);
    PriceRow("L2", "A1", 12, 0);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "L1");
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(10980)));
    EXPECT_EQ(Count("TABTELIS", "L1"), 1) << "a no keeps everything";
    EXPECT_EQ(Count("TABRILIS", "L1"), 2);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("TABTELIS", "L1"), 0);
    EXPECT_EQ(Count("TABRILIS", "L1"), 0);
    EXPECT_EQ(Count("TABRILIS", "L2"), 1);
}

TEST_P(PriceListHeaderWindow, FailedDeletionKeepsHeaderAndRows) {
    // Price rows that refuse to be deleted: the header's deletion is rolled back with them.
    CreatePriceRows();
    PriceRow("L1", "A1", 10, 0);
    const char* trigger =
        IsPostgres() ? "CREATE FUNCTION keep_rows() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'kept'; END $$ "
                       "LANGUAGE plpgsql"
                     : "CREATE TRIGGER keep_rows BEFORE DELETE ON TABRILIS BEGIN SELECT RAISE(ABORT, 'kept'); END";
    Exec(Company(), trigger);
    if (IsPostgres())
        Exec(Company(), "CREATE TRIGGER keep_rows BEFORE DELETE ON TABRILIS FOR EACH ROW EXECUTE FUNCTION keep_rows()");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "L1");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("TABTELIS", "L1"), 1);
    EXPECT_EQ(Count("TABRILIS", "L1"), 1);
    EXPECT_TRUE(window->IsEditing());
}

TEST_P(PriceListHeaderWindow, FailedCountRefusesTheDeletion) {
    // No price-row table: the count fails, and nothing is asked or deleted.
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "L1");
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(64710)));
    EXPECT_EQ(Count("TABTELIS", "L1"), 1);
}

}  // namespace

TELVO_DB_TEST_SUITE(PriceListHeaderWindow);
