// The credit exposure panel: which rows it shows, in which currency, the total and the residual.
#include "CreditFixture.h"
#include "CApplication.h"
#include "admin-apps/QVObjMOVCOCreditLimit.h"
#include "admin-apps/QVWCreditExposurePanel.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "support/GuiTestApplication.h"

#include <string>

using Panel = QVWCreditExposurePanel;

class CreditExposurePanelTest : public CreditFixture {
protected:
    void TearDown() override {
        for (Panel* panel : panels_) panel->Close();
        CApplication::ProcessEvents();
        calculator_.reset();  // before its connection closes
        CreditFixture::TearDown();
    }
    Panel* Open(const char* kind, const Panel::Switches& switches, bool euroYear) {
        calculator_ = std::make_unique<QVObjMOVCOCreditLimit>(Db(), 0, false);
        panels_.push_back(new Panel(nullptr, kind, Customer, "ROSSI SPA", *calculator_, switches, euroYear));
        return panels_.back();
    }
    static std::string Figure(const char* text) { return std::string(18 - std::string(text).size(), ' ') + text; }
    static std::string Message(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    static std::string Residual(const std::string& text) { return " " + Message(39107) + "           " + text; }
    void SwitchOn(const Panel::Switches& switches) {
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10075, switches.ordered);
        options.SetFlag(10076, switches.shipped);
        options.SetFlag(10077, switches.balance);
        options.SetFlag(10078, switches.openItems);
    }

    std::unique_ptr<QVObjMOVCOCreditLimit> calculator_;
    std::vector<Panel*> panels_;
};

TEST_P(CreditExposurePanelTest, EuroFiguresOfADualCurrencyCustomer) {
    DualCurrencyMode = true;
    AddCustomer(2323500, 1936270, 484067, 1000, 250);
    Exec("UPDATE CFVEN SET EFIDO=1200");
    AddBalance("2026", 300, 0);
    AddYear("2026", "S");
    Panel::Switches switches{true, true, false, true};
    SwitchOn(switches);
    Panel* panel = Open("C", switches, false);
    EXPECT_EQ(panel->RowText(Panel::LimitRow), Figure("1,200.00"));
    EXPECT_EQ(panel->RowText(Panel::OrderedRow), Figure("1,000.00"));
    EXPECT_EQ(panel->RowText(Panel::ShippedRow), Figure("250.00"));
    EXPECT_FALSE(panel->IsRowShown(Panel::OpenItemsRow));
    EXPECT_EQ(panel->RowText(Panel::BalanceRow), Figure("300.00"));
    EXPECT_EQ(panel->RowText(Panel::TotalRow), Figure("1,550.00"));
    EXPECT_EQ(panel->ResidualText(), Residual(Figure("-350.00")));
    EXPECT_EQ(panel->GetTitle(), Message(39100) + ": ROSSI SPA");
}

TEST_P(CreditExposurePanelTest, RowsFollowTheSwitchesAndTheAccountKind) {
    NationalDecimals = 2;
    struct Case {
        const char* kind;
        Panel::Switches switches;
        double limit;
        const char* total;
        const char* residual;
    } cases[] = {
        // A supplier never shows open items, whatever the switch.
        {"F", {true, false, true, false}, 500, "100.00", "400.00"},
        {"C", {false, false, false, false}, 500, "0.00", "500.00"},
        {"C", {false, false, true, false}, 500, "230.00", "270.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.total);
        Exec("DELETE FROM CFVEN");
        Exec("DELETE FROM MOVCO");
        AddCustomer(c.limit, 100, 50, 0, 0, c.kind);
        AddInstalment("0000001", "20270110", nullptr, 230);
        SwitchOn(c.switches);
        Panel* panel = Open(c.kind, c.switches, false);  // one currency: the national amounts
        EXPECT_EQ(panel->IsRowShown(Panel::OrderedRow), c.switches.ordered);
        EXPECT_FALSE(panel->IsRowShown(Panel::ShippedRow));
        EXPECT_EQ(panel->IsRowShown(Panel::OpenItemsRow), c.kind[0] == 'C' && c.switches.openItems);
        EXPECT_FALSE(panel->IsRowShown(Panel::BalanceRow));
        EXPECT_EQ(panel->RowText(Panel::TotalRow), Figure(c.total));
        EXPECT_EQ(panel->ResidualText(), Residual(Figure(c.residual)));
    }
}

TEST_P(CreditExposurePanelTest, UnlimitedCreditShowsTextsAndOkAloneCloses) {
    AddCustomer(0, 75, 0);
    Panel::Switches switches{true, false, false, false};
    SwitchOn(switches);
    Panel* panel = Open("C", switches, true);
    EXPECT_EQ(panel->RowText(Panel::LimitRow), Message(39108));
    EXPECT_EQ(panel->RowText(Panel::TotalRow), Figure("75"));
    EXPECT_EQ(panel->ResidualText(), Residual(Message(39109)));
    const int open = OpenWindowCount;
    for (int id : {20002, 20010, 20054}) panel->DoCommand(id, 0);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, open);
    panel->DoCommand(Panel::OkCommand, 0);
    panels_.clear();
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, open - 1);
}

TELVO_DB_TEST_SUITE(CreditExposurePanelTest);
