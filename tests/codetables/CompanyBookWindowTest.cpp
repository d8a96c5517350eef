// The company books: the code stored "%2.0f", the document stem drawn once from the documents
// counter (on the first office button or Salva of a new book) and never from a failed draw, the
// office buttons by their switches with their indicators, and the keyboard cycle of a book.
#include "CodeTableFixture.h"

#include "Bell.h"
#include "Key.h"
#include "ProcessLauncher.h"
#include "ProgramFolders.h"
#include "TestInput.h"
#include "admin/QVObjQVCONFIG.h"
#include "codetables/QVWTableLIBRISOC.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "framework/RecordDocuments.h"
#include "tables/QVObjLIBRISOC.h"

#include <algorithm>
#include <fstream>
#include <vector>
#include <sys/stat.h>

namespace {

using Switches = QVWTableLIBRISOC::Switches;

class CompanyBookWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjLIBRISOC>(Common());
        ProgramFolder = WorkFolder() + "/programma";
        DocumentFolder = WorkFolder() + "/documenti";
        mkdir(ProgramFolder.c_str(), 0700);
        mkdir(DocumentFolder.c_str(), 0700);
        std::ofstream(ProgramFolder + "/VOID.DOC") << "modello";
        ProcessLauncher::SetDesktopOpener("true");
    }
    void TearDown() override {
        ProcessLauncher::SetDesktopOpener("xdg-open");
        ProgramFolder.clear();
        DocumentFolder.clear();
        CodeTableTest::TearDown();
    }
    void CreateCounter(long next) {
        CreateTable<QVObjQVCONFIG>(Company());
        ASSERT_TRUE(Company()->ExecuteDirect("DELETE FROM QVCONFIG WHERE CODICE=90000"));
        const std::string sql = "INSERT INTO QVCONFIG (CODICE, NDATA, STATO) VALUES (90000, " + std::to_string(next) + ", ' ')";
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str()));
        Company()->CommitTransaction();
    }
    QVWTableLIBRISOC* OpenBooks(const Switches& switches) {
        auto* window = new QVWTableLIBRISOC(switches);
        return window;
    }
    static void EnterNumber(QVWTableLIBRISOC& window, double code) {
        window.CodeNumberField()->SetNumber(code);
        window.DoCommand(CodeTableWindow::CodeFieldId, 0);
    }
    std::string Stored(const char* column, const char* code) {
        return QueryText(Common(), std::string("SELECT ") + column + " FROM LIBRISOC WHERE CODICE='" + code + "'");
    }
    static Switches AllOn() { return {true, true, true, true, true, true, true}; }
};

TEST_P(CompanyBookWindow, CodesAreStoredRightAlignedInTwoCharacters) {
    CreateCounter(1);
    QVWTableLIBRISOC* window = OpenBooks(AllOn());
    const std::pair<double, const char*> cases[] = {{5, " 5"}, {12, "12"}};
    for (const auto& c : cases) {
        EnterNumber(*window, c.first);
        EXPECT_FALSE(window->IsModifyMode());
        window->DescriptionField()->SetText("LIBRO GIORNALE");
        window->DoCommand(20009, 0);
        EXPECT_EQ(Stored("DESCRIZION", c.second).substr(0, 14), "LIBRO GIORNALE") << c.second;
        EnterNumber(*window, c.first);
        EXPECT_TRUE(window->IsModifyMode()) << "found again under " << c.second;
        EXPECT_EQ(window->GetTitle(), window->BaseTitle() + c.second);
        window->ResetForm();
    }
}

TEST_P(CompanyBookWindow, StemIsDrawnOnceOnTheFirstOfficeButtonAndKeptBySalva) {
    CreateCounter(123);
    QVWTableLIBRISOC* window = OpenBooks(AllOn());
    EnterNumber(*window, 3);
    window->DoCommand(20015, 0);  // Word
    EXPECT_EQ(window->Stem(), "00000123");
    EXPECT_TRUE(FileExists(DocumentFolder + "/00000123.DOC")) << "made from the template";
    EXPECT_EQ(window->OfficeButton(QVWTableLIBRISOC::Word)->GetIndicator(), 1);
    window->DoCommand(20015, 0);
    window->DescriptionField()->SetText("VERBALI");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("FILE1", " 3"), "00000123") << "one number for the book";
    EXPECT_EQ(QueryNumber(Company(), "SELECT NDATA FROM QVCONFIG WHERE CODICE=90000"), 124);
    // Found again: its stem and its indicator; a save draws nothing more.
    EnterNumber(*window, 3);
    EXPECT_EQ(window->Stem(), "00000123");
    EXPECT_EQ(window->OfficeButton(QVWTableLIBRISOC::Word)->GetIndicator(), 1);
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT NDATA FROM QVCONFIG WHERE CODICE=90000"), 124);
    EXPECT_EQ(window->OfficeButton(QVWTableLIBRISOC::Word)->GetIndicator(), 0) << "the reset clears the indicators";
}

TEST_P(CompanyBookWindow, FailedDrawNeverBecomesAStem) {
    QVWTableLIBRISOC* window = OpenBooks(AllOn());  // no counter table: the draw fails
    EnterNumber(*window, 4);
    window->DoCommand(20015, 0);
    EXPECT_EQ(window->Stem(), "");
    EXPECT_TRUE(LastBoxShows(GetMessageText(24156)));
    window->DescriptionField()->SetText("SOCI");
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(24156)));
    EXPECT_EQ(Stored("FILE1", " 4"), "<no row>") << "nothing written without a stem";
    EXPECT_FALSE(FileExists(DocumentFolder + "/-0000001.DOC"));
    Errors().clear();
}

TEST_P(CompanyBookWindow, NumberBeyondEightDigitsIsNoStem) {
    CreateCounter(100000000);
    QVWTableLIBRISOC* window = OpenBooks(AllOn());
    EnterNumber(*window, 4);
    window->DescriptionField()->SetText("SOCI");
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(24156)));
    EXPECT_EQ(window->Stem(), "");
    EXPECT_EQ(Stored("FILE1", " 4"), "<no row>");
}

TEST_P(CompanyBookWindow, OfficeButtonsFollowTheirSwitchesAndCodeZeroOnlyBeeps) {
    CreateCounter(1);
    Switches switches = AllOn();
    switches[QVWTableLIBRISOC::Scan] = false;
    switches[QVWTableLIBRISOC::Viewer] = false;
    QVWTableLIBRISOC* window = OpenBooks(switches);
    for (int i = 0; i < QVWTableLIBRISOC::OfficeCount; ++i) {
        const bool on = i != QVWTableLIBRISOC::Scan && i != QVWTableLIBRISOC::Viewer;
        EXPECT_EQ(window->OfficeButton(static_cast<QVWTableLIBRISOC::Office>(i))->IsEnabled(), on) << i;
    }
    Bell::ResetCount();
    window->DoCommand(20015, 0);
    EXPECT_EQ(Bell::Count(), 1);
    EXPECT_EQ(window->Stem(), "");
    EXPECT_EQ(QueryNumber(Company(), "SELECT NDATA FROM QVCONFIG WHERE CODICE=90000"), 1) << "nothing drawn";
}

// Opened by its menu command, the window's office buttons follow the application's office
// switches; Scan and Viewer both follow the scanner's.
TEST_P(CompanyBookWindow, LauncherEnablesTheOfficeButtonsByTheOfficeSwitches) {
    using P = ApplicationState::OfficeProgram;
    using W = QVWTableLIBRISOC;
    struct Case {
        std::vector<P> on;
        std::vector<W::Office> enabled;
    };
    const Case cases[] = {
        {{}, {}},
        {{P::WordPad, P::Paint, P::Word, P::Excel, P::Scanner, P::Sounds},
         {W::WordPad, W::Paint, W::Word, W::Excel, W::Scan, W::Viewer, W::Sounds}},
        {{P::Scanner}, {W::Scan, W::Viewer}},
        {{P::WordPad, P::Excel}, {W::WordPad, W::Excel}},
        {{P::Paint, P::Word, P::Sounds}, {W::Paint, W::Word, W::Sounds}},
    };
    ApplicationState& state = ApplicationState::Current();
    for (const Case& c : cases) {
        for (int p = 0; p < static_cast<int>(P::Count); ++p) state.SetOfficeSwitch(static_cast<P>(p), false);
        for (P p : c.on) state.SetOfficeSwitch(p, true);
        state.SetHelpContext(0);
        auto* window = Open<W>(1034);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(state.HelpContext(), 2025);
        EXPECT_EQ(window->GetHelpTopic(), 2315);
        for (int i = 0; i < W::OfficeCount; ++i) {
            const bool enabled = std::find(c.enabled.begin(), c.enabled.end(), i) != c.enabled.end();
            EXPECT_EQ(window->OfficeButton(static_cast<W::Office>(i))->IsEnabled(), enabled) << i;
        }
        window->DoCommand(20006, 0);
        ASSERT_EQ(OpenWindowList[0], nullptr);
    }
}

TEST_P(CompanyBookWindow, SaveWithCodeZeroShowsItsMessage) {
    CreateCounter(1);
    QVWTableLIBRISOC* window = OpenBooks(AllOn());
    EnterNumber(*window, 7);
    window->DescriptionField()->SetText("X");
    window->CodeNumberField()->SetNumber(0);
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(24155)));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM LIBRISOC"), 0);
}

}  // namespace

TELVO_DB_TEST_SUITE(CompanyBookWindow);
