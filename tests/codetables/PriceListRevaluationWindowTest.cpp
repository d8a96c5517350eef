// The price-list revaluation window, opened through its launcher on both databases: Esegui follows
// the percentage, the modes move the reference date, the ranges are checked, and a run writes the
// new rows after its question, or nothing when the new date already has rows, when that cannot be
// told, or when the user says no.
#include "CodeTableFixture.h"

#include "admin/QVCurrency.h"
#include "articles/QVObjTABRILIS.h"
#include "codetables/QVWPriceListRevaluation.h"
#include "coretables/QVObjGRUPMERC.h"
#include "db/MessageCatalogue.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVDateField.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABTELIS.h"
#include "warehouse/QVObjANAMAGA.h"

#include <string>

namespace {

constexpr int RevaluationCommand = 5004;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWPriceListRevaluation;

class PriceListRevaluationWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedCurrency_ = QVCurrency::Application();
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
        ApplicationState::Current().CompanyOptions().SetNumber(10600, 8);
        ASSERT_TRUE(QVObjANAMAGA(Company(), Common(), 30, "A", ' ', 0).CreateTable(0));
        ASSERT_TRUE(QVObjTABTELIS(Company(), "").CreateTable(0));
        ASSERT_TRUE(QVObjGRUPMERC(Company(), true, 6, "N").CreateTable(0));
        Exec("INSERT INTO ANAMAGA (CODICE, DESCRIZION, GRUPPOMERC, TIPO, STATO) VALUES ('A1', 'Vite', '001', 'P', 'S')");
        Exec("INSERT INTO GRUPMERC (CODGRU, COMPLETO, DESCRIZION, ARROTONDAM, EARROTONDA) VALUES "
             "('001', '001', 'Viteria', 0, 0)");
        Exec("INSERT INTO TABTELIS (CODICE, TIPO, DESCRIZION, VALUTA, LIFASCE_SN, SCONTI_SN, STATO) VALUES "
             "('L1', 'V', 'Listino uno', '', 'N', 'N', 'S')");
    }
    void TearDown() override {
        QVCurrency::Application() = savedCurrency_;
        CodeTableTest::TearDown();
    }
    void CreatePriceRows() {
        ASSERT_TRUE(QVObjTABRILIS(Company(), Common(), "A", 30).CreateTable(0));
        Exec("INSERT INTO TABRILIS (CODICE, ARTICOLO, DATAINVALI, PREZZO, STATO) VALUES ('L1', 'A1', '20240101', 300, 'S')");
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow(int depth) {
        ApplicationState::Current().SetGoodsGroupDepth(depth);
        return Open<W>(RevaluationCommand);
    }
    // The form of a run: the list, the latest price, ten percent, the new date.
    static void Prepare(W& window, const char* list) {
        window.ListField()->SetText(list);
        window.DoCommand(W::ListId, 0);
        window.ModeButton(3)->SetValue(1);
        window.DoCommand(W::ModeIds[3], 0);
        window.PercentField()->SetNumber(10);
        window.DoCommand(W::PercentId, 0);
        window.NewDate()->SetDate("20250101");
    }
    long CountAt(const char* date) {
        return static_cast<long>(
            QueryNumber(Company(), std::string("SELECT COUNT(*) FROM TABRILIS WHERE DATAINVALI='") + date + "'"));
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

    QVCurrency savedCurrency_;
};

TEST_P(PriceListRevaluationWindow, RunWritesTheNewRows) {
    CreatePriceRows();
    W* window = OpenWindow(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2013);
    EXPECT_EQ(window->GetHelpTopic(), 2750);
    EXPECT_FALSE(window->RunButton()->IsEnabled()) << "a percentage of 0";
    EXPECT_EQ(window->ModeButton(2)->GetValue(), 1);
    EXPECT_EQ(window->ReferenceDate()->GetDate(), "20260115");
    ASSERT_NE(window->RoundingAmount(), nullptr);
    Prepare(*window, "L1");
    EXPECT_EQ(Trimmed(window->ListDescription()->GetText()), "Listino uno");
    EXPECT_TRUE(window->RoundingAmount()->IsEnabled()) << "a list without currency takes the rounding amount";
    EXPECT_FALSE(window->ReferenceDate()->IsEnabled()) << "mode 4 needs no reference date";
    EXPECT_TRUE(window->RunButton()->IsEnabled());
    window->RoundingAmount()->SetNumber(5);

    // A no keeps everything as it is.
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(W::RunCommand, 0);
    EXPECT_EQ(CountAt("20250101"), 0);

    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(W::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows(Text(17341)));
    EXPECT_EQ(CountAt("20250101"), 1);
    EXPECT_DOUBLE_EQ(QueryNumber(Company(), "SELECT PREZZO FROM TABRILIS WHERE DATAINVALI='20250101'"), 330);
    EXPECT_FALSE(window->RunButton()->IsEnabled()) << "the form is reset";
    EXPECT_EQ(window->ModeButton(2)->GetValue(), 1);

    // The same new date again: refused, nothing written.
    Prepare(*window, "L1");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(W::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows(Text(17351)));
    EXPECT_EQ(CountAt("20250101"), 1);
    EXPECT_EQ(window->GetCurrentField(), window->NewDate());
}

TEST_P(PriceListRevaluationWindow, RefusedRuns) {
    W* window = OpenWindow(0);
    ASSERT_NE(window, nullptr);
    // Without the price rows the question about the new date fails: nothing is run.
    Prepare(*window, "L1");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(W::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows(Text(64720)));
    // All the lists after their question, and a blank new date.
    CreatePriceRows();
    Prepare(*window, "");
    EXPECT_TRUE(LastBoxShows(Text(17334)) || Trimmed(window->ListDescription()->GetText()) == Text(17334));
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(W::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows(Text(17337)));
    EXPECT_EQ(window->GetCurrentField(), window->ListField());
    window->NewDate()->SetDate("");
    window->DoCommand(W::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows(Text(17350)));
    EXPECT_EQ(CountAt("20250101"), 0);
    // An unknown list.
    window->ListField()->SetText("ZZ");
    window->DoCommand(W::ListId, 0);
    EXPECT_TRUE(LastBoxShows(Text(17335)));
}

TEST_P(PriceListRevaluationWindow, ModesAndRanges) {
    W* window = OpenWindow(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RoundingAmount(), nullptr) << "goods groups bring their own steps";
    window->ModeButton(3)->SetValue(1);
    window->DoCommand(W::ModeIds[3], 0);
    EXPECT_FALSE(window->ReferenceDate()->IsEnabled());
    EXPECT_EQ(window->GetCurrentField(), window->PercentField());
    window->ModeButton(0)->SetValue(1);
    window->DoCommand(W::ModeIds[0], 0);
    EXPECT_TRUE(window->ReferenceDate()->IsEnabled());
    EXPECT_EQ(window->ReferenceDate()->GetDate(), "20260115");
    EXPECT_EQ(window->ModeButton(3)->GetValue(), 0);
    // The button already on stays on.
    window->ModeButton(0)->SetValue(0);
    window->DoCommand(W::ModeIds[0], 0);
    EXPECT_EQ(window->ModeButton(0)->GetValue(), 1);

    window->GroupFrom()->SetText("002");
    window->GroupTo()->SetText("001");
    window->DoCommand(W::GroupFromId, 0);
    EXPECT_TRUE(LastBoxShows(Text(17330)));
    EXPECT_EQ(window->GetCurrentField(), window->GroupFrom());
    window->GroupFrom()->SetText("001");
    window->DoCommand(W::GroupFromId, 0);
    window->ArticleFrom()->SetText("B");
    window->ArticleTo()->SetText("A");
    window->DoCommand(W::ArticleToId, 0);
    EXPECT_TRUE(LastBoxShows(Text(17332)));
    EXPECT_EQ(window->GetCurrentField(), window->ArticleTo());
}

}  // namespace

TELVO_DB_TEST_SUITE(PriceListRevaluationWindow);
