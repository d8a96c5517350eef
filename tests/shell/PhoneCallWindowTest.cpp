// The incoming and transferred phone-call window over exchange-file fixtures, with stand-in windows
// under the menu commands of the functions.
#include "CApplication.h"
#include "CDesktop.h"
#include "ShellWindowFixture.h"
#include "admin-apps/QVObjCFGTELEF.h"
#include "admin-apps/QVWCreditExposurePanel.h"
#include "appstate/CompanyParameters.h"
#include "appstate/PhoneCallFunctions.h"
#include "coretables/QVObjDIRITTI.h"
#include "db/MessageCatalogue.h"
#include "framework/QVCharRect.h"
#include "framework/QVColumnList.h"
#include "ModalScript.h"
#include "shell/PhoneCallTarget.h"
#include "shell/QVWPhoneCall.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"
#include "accounting/QVObjMOVCO.h"
#include "coretables/QVObjESC.h"
#include "tables/QVObjTASALSOT.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A program window standing in for a function's window: it records what the phone call gave it and
// can open a companion window as its search would.
class StandIn : public QVWindow, public PhoneCallTarget {
public:
    explicit StandIn(int command, bool withCompanion)
        : QVWindow(QVCharRect(1, 1, 40, 10), "stand-in", 147, ProgramWindowType, ProgramMenuBar),
          command_(command), withCompanion_(withCompanion) {
        Show();
    }
    void TakeCaller(int actionCode, char kind, const std::string& code) override {
        taken.push_back(std::to_string(actionCode) + " " + kind + " " + code);
        if (withCompanion_) companion = new StandIn(-command_, false);
    }
    QVWindow* CompanionWindow() override { return companion; }
    std::vector<std::string> taken;
    StandIn* companion = nullptr;

private:
    int command_;
    bool withCompanion_;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}

class PhoneCallWindowTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        if (HasFatalFailure()) return;
        const char* saved = std::getenv("TMPDIR");
        hadTemp_ = saved != nullptr;
        savedTemp_ = saved ? saved : "";
        setenv("TMPDIR", scratch_.Path().c_str(), 1);
        std::filesystem::create_directories(scratch_.File("shared"));
        std::filesystem::create_directories(scratch_.File("local"));
        CompanyParameters::Current().OfficeFilesFolder = scratch_.File("shared");
        CompanyParameters::Current().AccountCodeLength = 10;
        ApplicationState::Current().SetCompanyCode("DITTA");
        Db()->EnableOrderBy(true);
        QVObjCFGTELEF configuration(Db());
        ASSERT_TRUE(configuration.CreateTable(0));
        QVObjCLIFO customers(Db(), "C", false, 10, false);
        ASSERT_TRUE(customers.CreateTable(0));
        AddCustomer("C001", "ROSSI SPA", "S");
        AddCustomer("P002", "VERDI SRL", "N");
        PhoneCallFunctions::Current().Reset();
        QVWPhoneCall::SetCommandOpener([this](int command) -> QVWindow* {
            auto* window = new StandIn(command, command == 4504 || command == 3518);
            opened_[command].push_back(window);
            return window;
        });
    }
    void TearDown() override {
        QVWPhoneCall::SetCommandOpener(nullptr);
        PhoneCallFunctions::Current().Reset();
        CompanyParameters::Current().ResetAll();
        if (hadTemp_) setenv("TMPDIR", savedTemp_.c_str(), 1);
        else unsetenv("TMPDIR");
        ShellWindowTest::TearDown();
    }
    void AddCustomer(const char* code, const char* name, const char* central) {
        QVObjCLIFO customers(Db(), "C", false, 10, false);
        customers.ClearRecord();
        std::snprintf(customers.CODICE, sizeof customers.CODICE, "%s", customers.FormatCodeKey(code));
        std::snprintf(customers.RAGIONESOC, sizeof customers.RAGIONESOC, "%s", name);
        std::snprintf(customers.TP_CENTRAL, sizeof customers.TP_CENTRAL, "%s", central);
        ASSERT_TRUE(customers.Append(false));
    }
    std::string Private() const { return scratch_.File("telvo-" + std::to_string(getuid())); }
    void WriteExchange(const char* name, const std::string& text) {
        std::filesystem::create_directories(Private());
        std::filesystem::permissions(Private(), std::filesystem::perms::owner_all);
        std::ofstream(Private() + "/" + name, std::ios::binary) << text;
    }
    QVWPhoneCall* Incoming(const char* customer = "C001") {
        WriteExchange(QVWPhoneCall::IncomingFile, std::string("0301234\r\nDITTA\r\nROSSI\r\n") + customer + "\r\n");
        return new QVWPhoneCall(nullptr, QVWPhoneCall::Incoming);
    }
    void SetAutomatic(const char* codes) {
        ASSERT_TRUE(Db()->ExecuteDirect((std::string("UPDATE CFGTELEF SET AUTOMAT_SN='S' WHERE CODICE IN (") + codes + ")").c_str()));
    }
    StandIn* Only(int command) {
        EXPECT_EQ(opened_[command].size(), 1u) << command;
        return opened_[command].empty() ? nullptr : opened_[command].back();
    }
    static bool IsOpen(const QVWindow* window) {
        for (QVWindow* open : OpenWindowList) {
            if (!open) break;
            if (open == window) return true;
        }
        return false;
    }

    ScratchFolder scratch_;
    std::string savedTemp_;
    bool hadTemp_ = false;
    std::map<int, std::vector<StandIn*>> opened_;
};

TEST_P(PhoneCallWindowTest, FourLinesShowTheCallerAndTheGeneralFunctionsBySequence) {
    QVWPhoneCall* window = Incoming();
    ASSERT_TRUE(window->IsKept());
    EXPECT_TRUE(PhoneCallFunctions::Current().windowOpen);
    EXPECT_FALSE(std::filesystem::exists(Private() + "/" + QVWPhoneCall::IncomingFile));
    EXPECT_EQ(window->GetTitle(), GetMessageText(58550) + std::string(" N.Telefono 0301234"));
    EXPECT_EQ(window->CustomerCode(), "C001");
    EXPECT_EQ(window->CustomerName(), "ROSSI SPA");
    ASSERT_EQ(window->List().GetCount(), 10);
    const char* codes[] = {"00339", "00178", "00421", "00191", "00116", "00327", "00174", "00252", "00404", "00287"};
    QVObjDIRITTI rights(Db());
    for (int row = 0; row < 10; ++row) {
        const std::string text = window->List().GetItemText(row);
        ASSERT_EQ(text.size(), 55u);
        EXPECT_EQ(text.substr(50), codes[row]);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%-50.30s", rights.GetRightName(std::atoi(codes[row])));
        EXPECT_EQ(text.substr(0, 50), expected);
        EXPECT_FALSE(window->IsRowAutomatic(row));
    }
    EXPECT_TRUE(opened_.empty()) << "no function is automatic";
}

TEST_P(PhoneCallWindowTest, CallsThatAreNotShownCloseAndDeleteTheExchangeFile) {
    struct Case {
        const char* what;
        int mode;
        const char* file;
        std::string text;
        bool message;
    };
    const Case cases[] = {
        {"five lines", QVWPhoneCall::Incoming, QVWPhoneCall::IncomingFile, "0301234\nDITTA\nROSSI\nC001\nX\n", false},
        {"three lines", QVWPhoneCall::Incoming, QVWPhoneCall::IncomingFile, "0301234\nDITTA\nROSSI\n", false},
        {"unknown customer", QVWPhoneCall::Incoming, QVWPhoneCall::IncomingFile, "0301234\nDITTA\nROSSI\nC999\n",
         false},
        {"missing transfer file", QVWPhoneCall::Transferred, QVWPhoneCall::TransferredFile, "TRASF.TXT\nDITTA\nROSSI\n",
         false},
        {"transfer file outside the folder", QVWPhoneCall::Transferred, QVWPhoneCall::TransferredFile,
         "../TRASF.TXT\nDITTA\nROSSI\n", false},
        {"empty file", QVWPhoneCall::Incoming, QVWPhoneCall::IncomingFile, "", true},
    };
    // A transfer file one folder up must not be read or deleted.
    std::ofstream(scratch_.File("TRASF.TXT")) << "DITTA\r\nC001       ROSSI SPA\r\n0116\r\n";
    for (const Case& c : cases) {
        WriteExchange(c.file, c.text);
        const size_t shown = ModalScript::Shown().size();
        const int open = OpenWindowCount;
        // A call that is not shown closes its window at once: the pointer is not used again.
        new QVWPhoneCall(nullptr, c.mode);
        CApplication::ProcessEvents();
        EXPECT_EQ(OpenWindowCount, open) << c.what;
        EXPECT_FALSE(PhoneCallFunctions::Current().windowOpen) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Private() + "/" + c.file)) << c.what;
        EXPECT_EQ(ModalScript::Shown().size(), shown + (c.message ? 1 : 0)) << c.what;
    }
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(59303)));
    EXPECT_TRUE(std::filesystem::exists(scratch_.File("TRASF.TXT")));
    EXPECT_TRUE(opened_.empty());
}

TEST_P(PhoneCallWindowTest, ACustomerWithoutPhoneFunctionsStaysWithAnEmptyList) {
    SetAutomatic("'00116'");
    QVWPhoneCall* window = Incoming("P002");
    EXPECT_TRUE(window->IsKept());
    EXPECT_EQ(window->CustomerName(), "VERDI SRL");
    EXPECT_EQ(window->List().GetCount(), 0);
    EXPECT_TRUE(opened_.empty());
}

TEST_P(PhoneCallWindowTest, AutomaticFunctionsOpenAtOnceInACascade) {
    SetAutomatic("'00116','00339'");
    QVWPhoneCall* window = Incoming();
    ASSERT_TRUE(window->IsKept());
    EXPECT_TRUE(window->IsRowAutomatic(0));  // 339 comes first by sequence
    EXPECT_TRUE(window->IsRowAutomatic(4));
    EXPECT_FALSE(window->IsRowAutomatic(1));
    StandIn* navigator = Only(5204);
    StandIn* master = Only(5022);
    ASSERT_TRUE(navigator && master);
    EXPECT_EQ(navigator->taken, std::vector<std::string>{"339 C C001"});
    EXPECT_EQ(master->taken, std::vector<std::string>{"116 C C001"});
    // The first opened moves one cell, the second three: two cells further than the first.
    EXPECT_EQ(navigator->GetFrame().left, QVCharRect(1, 4, 80, 25).left);
    EXPECT_EQ(navigator->GetFrame().top, QVCharRect(1, 4, 80, 25).top);
    EXPECT_EQ(master->GetFrame().left, QVCharRect(4, 5, 102, 35).left);
    EXPECT_EQ(master->GetFrame().top, QVCharRect(4, 5, 102, 35).top);
    EXPECT_TRUE(PhoneCallFunctions::Current().functionsOpen);

    // Choosing an open function only brings it to the front.
    window->List().SetSelection(0);
    window->DoCommand(QVWPhoneCall::OkCommand, 0);
    EXPECT_EQ(opened_[5204].size(), 1u);
    EXPECT_EQ(CDesktop::FrontWindow(), navigator);
}

TEST_P(PhoneCallWindowTest, TheEleventhOpenedFunctionStartsTheCascadeAgain) {
    QVWPhoneCall* window = Incoming();
    // The user closes the master each time; choosing it again opens a new one further down.
    for (int i = 0; i < 11; ++i) {
        window->OpenFunction(116);
        StandIn* master = opened_[5022].back();
        const float step = static_cast<float>((i % 10) * 2 + 1);
        EXPECT_EQ(master->GetFrame().left, QVCharRect(1 + step, 2 + step, 99 + step, 32 + step).left) << i;
        if (i < 10) {
            master->Close();
            CApplication::ProcessEvents();
        }
    }
    EXPECT_EQ(opened_[5022].size(), 11u);
}

TEST_P(PhoneCallWindowTest, NoFunctionOpensOnceTheTableOfOpenedFunctionsIsFull) {
    QVWPhoneCall* window = Incoming();
    for (int i = 0; i < PhoneCallFunctions::Capacity; ++i) {
        window->OpenFunction(116);
        opened_[5022].back()->Close();
        CApplication::ProcessEvents();
    }
    window->OpenFunction(116);
    EXPECT_EQ(opened_[5022].size(), static_cast<size_t>(PhoneCallFunctions::Capacity));
    window->DoCommand(QVWPhoneCall::AnnullaCommand, QVWPhoneCall::HangUpArgument);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, 0);
}

TEST_P(PhoneCallWindowTest, ATransferWritesTheCallerAndTheFunctionsButNoCompanions) {
    QVWPhoneCall* window = Incoming();
    window->OpenFunction(116);
    window->OpenFunction(178);  // opens a companion
    window->OpenFunction(339);
    StandIn* statistics = Only(4504);
    ASSERT_TRUE(statistics && statistics->companion);
    EXPECT_TRUE(statistics->IsVisible());
    EXPECT_EQ(PhoneCallFunctions::Current().At(2).code, PhoneCallFunctions::Companion);
    WriteExchange(QVWPhoneCall::TransferTargetFile, scratch_.File("local") + "\r\nTRASF.TXT\r\n");

    window->DoCommand(QVWPhoneCall::AnnullaCommand, QVWPhoneCall::TransferArgument);
    CApplication::ProcessEvents();
    const std::string expected = "DITTA\r\nC001       ROSSI SPA\r\n0116\r\n0178\r\n0339\r\n";
    EXPECT_EQ(Slurp(scratch_.File("local/TRASF.TXT")), expected);
    EXPECT_EQ(Slurp(scratch_.File("shared/TRASF.TXT")), expected);
    EXPECT_FALSE(std::filesystem::exists(Private() + "/" + QVWPhoneCall::TransferTargetFile));
    EXPECT_EQ(OpenWindowCount, 0) << "the call, its functions and the companion are closed";
    EXPECT_FALSE(PhoneCallFunctions::Current().windowOpen);
    EXPECT_FALSE(PhoneCallFunctions::Current().functionsOpen);
    EXPECT_EQ(PhoneCallFunctions::Current().At(0).code, PhoneCallFunctions::FreeCode);
}

TEST_P(PhoneCallWindowTest, ATransferTargetOutsideItsFolderWritesNothing) {
    for (const char* name : {"../x", "", "."}) {
        QVWPhoneCall* window = Incoming();
        window->OpenFunction(116);
        WriteExchange(QVWPhoneCall::TransferTargetFile, scratch_.File("local") + "\r\n" + name + "\r\n");
        window->DoCommand(QVWPhoneCall::AnnullaCommand, QVWPhoneCall::TransferArgument);
        CApplication::ProcessEvents();
        EXPECT_EQ(OpenWindowCount, 0) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch_.File("x")));
    EXPECT_TRUE(std::filesystem::is_empty(scratch_.File("local")));
    EXPECT_TRUE(std::filesystem::is_empty(scratch_.File("shared")));
}

TEST_P(PhoneCallWindowTest, AHangUpClosesTheFunctionsWithoutATransferFile) {
    QVWPhoneCall* window = Incoming();
    window->OpenFunction(421);
    StandIn* navigator = Only(3518);
    ASSERT_TRUE(navigator && navigator->companion);
    EXPECT_FALSE(navigator->IsVisible()) << "the navigator stays hidden behind its companion";
    EXPECT_EQ(navigator->companion->GetFrame().left, QVCharRect(2, 2, 99, 32).left);
    window->OpenFunction(421);
    EXPECT_EQ(CDesktop::FrontWindow(), navigator->companion);
    WriteExchange(QVWPhoneCall::TransferTargetFile, scratch_.File("local") + "\r\nTRASF.TXT\r\n");
    window->DoCommand(QVWPhoneCall::AnnullaCommand, QVWPhoneCall::HangUpArgument);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, 0);
    EXPECT_TRUE(std::filesystem::is_empty(scratch_.File("local")));
    EXPECT_TRUE(std::filesystem::exists(Private() + "/" + QVWPhoneCall::TransferTargetFile));
}

TEST_P(PhoneCallWindowTest, ATransferredCallOpensTheHandedFunctionsAndDeletesTheTransferFile) {
    std::ofstream(scratch_.File("shared/TRASF.TXT")) << "DITTA\r\nC001       ROSSI SPA\r\n0116\r\n0339\r\n";
    WriteExchange(QVWPhoneCall::TransferredFile, "TRASF.TXT\r\nDITTA\r\nROSSI\r\n");
    auto* window = new QVWPhoneCall(nullptr, QVWPhoneCall::Transferred);
    ASSERT_TRUE(window->IsKept());
    EXPECT_EQ(window->GetTitle(), GetMessageText(58550) + std::string(" N.Telefono TRASF.TXT"));
    EXPECT_EQ(window->CustomerCode(), "C001");
    ASSERT_TRUE(Only(5022) && Only(5204));
    EXPECT_EQ(Only(5022)->taken, std::vector<std::string>{"116 C C001"});
    EXPECT_FALSE(std::filesystem::exists(scratch_.File("shared/TRASF.TXT")));
    EXPECT_FALSE(std::filesystem::exists(Private() + "/" + QVWPhoneCall::TransferredFile));
}

TEST_P(PhoneCallWindowTest, UnderUserLoginOnlyTheFunctionsOfTheUsersRightsAreListed) {
    QVObjDIRITTI rights(Db());
    rights.SetRight(116, true);
    rights.SetRight(327, true);
    ApplicationState::Current().SetRights(&rights);
    ApplicationState::Current().ApplicationOptions().SetFlag(15001, true);
    QVWPhoneCall* window = Incoming();
    ASSERT_EQ(window->List().GetCount(), 2);
    EXPECT_EQ(window->List().GetItemText(0).substr(50), "00116");
    EXPECT_EQ(window->List().GetItemText(1).substr(50), "00327");
    window->Close();
    CApplication::ProcessEvents();
    ApplicationState::Current().SetRights(nullptr);
}

TEST_P(PhoneCallWindowTest, TheCreditFunctionOpensTheCallersCreditPanelOnce) {
    QVObjCFVEN cfven(Db());
    QVObjESC years(Db());
    QVObjTASALSOT balances(Db(), "2026");
    QVObjMOVCO movements(Db(), "2026", "20261218", "TEST", false, false);
    ASSERT_TRUE(cfven.CreateTable(0) && years.CreateTable(0) && balances.CreateTable(0) && movements.CreateTable(0));
    QVWPhoneCall* window = Incoming();
    window->OpenFunction(327);
    auto* panel = dynamic_cast<QVWCreditExposurePanel*>(PhoneCallFunctions::Current().At(0).window);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTitle(), GetMessageText(39100) + std::string(": ROSSI SPA"));
    EXPECT_EQ(panel->GetFrame().left, QVCharRect(1, 3, 58, 24).left);
    window->OpenFunction(327);
    EXPECT_EQ(PhoneCallFunctions::Current().At(1).code, PhoneCallFunctions::FreeCode);
    EXPECT_EQ(CDesktop::FrontWindow(), panel);
    window->DoCommand(QVWPhoneCall::AnnullaCommand, QVWPhoneCall::HangUpArgument);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, 0);
}

TELVO_DB_TEST_SUITE(PhoneCallWindowTest);
