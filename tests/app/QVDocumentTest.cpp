// The document's close counts the report link's windows with the program's: a question when any is
// open, nothing closed on a no, the report windows closed on a yes; no question when nothing is open.
#include "app/QVDocument.h"

#include "framework/ReportLink.h"
#include "framework/FormFixture.h"
#include "kit/ModalScript.h"
#include "support/GuiTestApplication.h"

namespace {

int reportWindows = 0;
int reportCloses = 0;

int CountReports() { return reportWindows; }
int CloseReports() {
    ++reportCloses;
    reportWindows = 0;
    return 0;
}

class QVDocumentTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ReportLink::Entries entries;
        entries.countWindows = &CountReports;
        entries.closeAllWindows = &CloseReports;
        ReportLink::Install(entries);
    }
    void TearDown() override {
        ReportLink::Install(ReportLink::Entries{});
        FormTest::TearDown();
    }
};

TEST_F(QVDocumentTest, TheReportLinksWindowsAskBeforeTheProgramEnds) {
    struct Case {
        const char* name;
        int reports;
        int answer;  // 0: no question expected
        bool closes;
        int closedReports;
    };
    const Case cases[] = {
        {"nothing open", 0, 0, true, 0},
        {"a report window, no", 2, 20004, false, 0},
        {"a report window, yes", 2, 20003, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reportWindows = c.reports;
        reportCloses = 0;
        size_t before = ModalScript::Shown().size();
        if (c.answer) ModalScript::Answer({ModalAction::Button(c.answer)});
        EXPECT_EQ(QVDocument::Close(nullptr), c.closes);
        ASSERT_EQ(ModalScript::Shown().size() - before, c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_TRUE(ModalScript::Shown().back().Shows("Ci sono finestre attive."));
            EXPECT_TRUE(ModalScript::Shown().back().Shows("Uscire comunque?"));
        }
        EXPECT_EQ(reportCloses, c.closedReports);
        EXPECT_EQ(reportWindows, c.closedReports ? 0 : c.reports);
    }
}

}  // namespace
