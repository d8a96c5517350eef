// The withholding payee types: percentages from 0 to 100, the INPS taxable shares with four
// decimals, and the tax payment code checked in TATRIB.
#include "CodeTableFixture.h"

#include "codetables/QVWTableTPAS770.h"
#include "db/MessageCatalogue.h"
#include "framework/QVNumberField.h"
#include "tables/QVObjTATRIB.h"
#include "tables/QVObjTPAS770.h"

namespace {

class PayeeTypeWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjTPAS770>(Company());
        CreateTable<QVObjTATRIB>(Company());
        Exec("INSERT INTO TATRIB (CODTRIB, DESCRTRIB, STATO) VALUES ('1040', 'RITENUTE', 'S')");
        Exec("INSERT INTO TATRIB (CODTRIB, DESCRTRIB, STATO) VALUES ('1038', 'VECCHIO', 'N')");
        window = Open<QVWTableTPAS770>(5012);
        ASSERT_NE(window, nullptr);
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    QVWTableTPAS770* window = nullptr;
};

TEST_P(PayeeTypeWindow, PercentagesAreBetweenZeroAndAHundred) {
    EnterCode(*window, "P");
    EXPECT_EQ(window->PercentField(QVWTableTPAS770::FirstPercentId)->GetNumber(), 100) << "a new type's taxable share";
    EXPECT_EQ(window->PercentField(QVWTableTPAS770::FirstPercentId + 1)->GetNumber(), 0) << "and rate";
    const std::pair<double, bool> cases[] = {{0, true}, {100, true}, {12.5, true}, {100.01, false}, {-0.01, false}};
    for (const auto& c : cases) {
        for (int id = QVWTableTPAS770::FirstPercentId; id <= QVWTableTPAS770::LastPercentId; id += 5) {
            window->PercentField(id)->SetNumber(c.first);
            window->SetCurrentField(nullptr);
            size_t boxes = ModalScript::Shown().size();
            window->DoCommand(id, 0);
            EXPECT_EQ(ModalScript::Shown().size(), boxes + (c.second ? 0 : 1)) << c.first << " in " << id;
            EXPECT_EQ(window->GetCurrentField() == window->PercentField(id), !c.second) << c.first;
            window->PercentField(id)->SetNumber(1);
        }
    }
    window->PercentField(QVWTableTPAS770::FirstPercentId + 6)->SetNumber(66.6667);
    window->PercentField(QVWTableTPAS770::FirstPercentId + 3)->SetNumber(250);
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(16984)));
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TPAS770"), 0) << "the check pass refuses the save";
    window->PercentField(QVWTableTPAS770::FirstPercentId + 3)->SetNumber(20);
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT IMP_INPSD FROM TPAS770"), 66.6667);
    EXPECT_EQ(QueryNumber(Company(), "SELECT PERC_ENASD FROM TPAS770"), 20);
}

TEST_P(PayeeTypeWindow, TheTaxPaymentCodeMustBeActive) {
    EnterCode(*window, "P");
    struct Case {
        const char* code;
        int message;
        const char* description;
    };
    const Case cases[] = {{"1040", 0, "RITENUTE"}, {"1038", 16981, ""}, {"9999", 16982, ""}, {"", 0, ""}};
    for (const Case& c : cases) {
        window->TaxCodeField()->SetText(c.code);
        window->TaxDescriptionField()->SetText("");
        size_t boxes = ModalScript::Shown().size();
        window->DoCommand(QVWTableTPAS770::TaxCodeId, 0);
        if (c.message) {
            EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.message)))) << c.code;
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), boxes) << c.code;
        }
        EXPECT_EQ(Trimmed(window->TaxDescriptionField()->GetText()), c.description) << c.code;
    }
    window->TaxCodeField()->SetText("1038");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TPAS770"), 0);
    window->TaxCodeField()->SetText("1040");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText(Company(), "SELECT CODTRIB FROM TPAS770"), "1040");
    EnterCode(*window, "P");
    EXPECT_EQ(Trimmed(window->TaxDescriptionField()->GetText()), "RITENUTE");
}

}  // namespace

TELVO_DB_TEST_SUITE(PayeeTypeWindow);
