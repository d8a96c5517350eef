// The offers: a discount or a quantity offered for another quantity, never both, checked on each
// field and again by the save; the code looked up again on every exit of its field.
#include "CodeTableFixture.h"

#include "codetables/QVWTableOFFERTE.h"
#include "db/MessageCatalogue.h"
#include "framework/QVNumberField.h"
#include "tables/QVObjOFFERTE.h"

namespace {

class OfferWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjOFFERTE>(Company());
        window = Open<QVWTableOFFERTE>(1015);
        ASSERT_NE(window, nullptr);
    }
    QVWTableOFFERTE* window = nullptr;
};

struct OfferCase {
    const char* name;
    double discount, quantity, per;
    int field;
    int message;
    bool saved;
};

TEST_P(OfferWindow, CrossChecksOfDiscountAndQuantities) {
    const OfferCase cases[] = {
        {"discount with quantity", 5, 3, 0, QVWTableOFFERTE::QuantityId, 11362, false},
        {"quantity without per", 0, 3, 0, QVWTableOFFERTE::PerId, 11363, false},
        {"per without quantity", 0, 0, 2, QVWTableOFFERTE::QuantityId, 11363, false},
        {"discount with per", 5, 0, 2, QVWTableOFFERTE::DiscountId, 11362, false},
        {"discount only", 5, 0, 0, QVWTableOFFERTE::DiscountId, 0, true},
        {"quantity offer", 0, 3, 2, QVWTableOFFERTE::PerId, 0, true},
        {"nothing", 0, 0, 0, QVWTableOFFERTE::QuantityId, 0, true},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Company()->ExecuteDirect("DELETE FROM OFFERTE"));
        Company()->CommitTransaction();
        EnterCode(*window, "A");
        window->DiscountField()->SetNumber(c.discount);
        window->QuantityField()->SetNumber(c.quantity);
        window->PerField()->SetNumber(c.per);
        size_t boxes = ModalScript::Shown().size();
        window->SetCurrentField(nullptr);
        window->DoCommand(c.field, 0);
        if (c.message) {
            EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.message))));
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), boxes);
        }
        window->DoCommand(20009, 0);
        EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM OFFERTE"), c.saved ? 1 : 0);
        if (!c.saved) window->ResetForm();
    }
}

TEST_P(OfferWindow, LeavingTheCodeAgainReloadsTheStoredRow) {
    ASSERT_TRUE(Company()->ExecuteDirect(
        "INSERT INTO OFFERTE (CODOFFERTA, DESOFFERTA, SCONTOFFE, QUANTIOFFE, PEROFFE, STATO) VALUES ('A', 'TRE PER DUE', 0, 3, 2, 'S')"));
    Company()->CommitTransaction();
    EnterCode(*window, "A");
    EXPECT_EQ(window->QuantityField()->GetNumber(), 3);
    window->QuantityField()->SetNumber(9);
    EnterCode(*window, "A");
    EXPECT_EQ(window->QuantityField()->GetNumber(), 3) << "the stored row again";
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT PEROFFE FROM OFFERTE"), 2);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace

TELVO_DB_TEST_SUITE(OfferWindow);
