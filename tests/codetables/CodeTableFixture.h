#pragma once
// The code-table windows on a test company: the common and the company connection (separate files
// on SQLite, so that a table written on the wrong one is caught), the user, the day, the launcher
// registry with the windows registered, and the record of the plug-in's hooks.
#include "app/LauncherRegistry.h"
#include "app/LauncherTable.h"
#include "appstate/ApplicationState.h"
#include "codetables/CodeTableWindow.h"
#include "codetables/RegisterCodetablesWindows.h"
#include "db/QVObject.h"
#include "framework/FormFixture.h"
#include "framework/QVTextField.h"
#include "support/DbTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CodeTableTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        FormTest::StartWindowTest();
        if (IsPostgres()) {
            common_ = OpenConnection();
        } else {
            common_ = std::make_unique<QVDbase>(Env());
            std::string text = "DRIVER=SQLite3;DATABASE=" + WorkFolder() + "/common.db;Timeout=2000;";
            ASSERT_TRUE(common_->Connect(text.c_str()));
        }
        for (QVDbase* db : {Common(), Company()}) {
            db->EnableTransactions(true);
            db->EnableOrderBy(true);
        }
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(Common());
        state.SetCompanyConnection(Company());
        state.SetUserCode("TESTER");
        state.SetToday("20260115");
        registry_ = std::make_unique<LauncherRegistry>(StandardLauncherRows());
        RegisterCodetablesWindows(*registry_);
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        tables_.clear();
        ApplicationState::Current().Reset();
        common_.reset();
        DbTest::TearDown();
    }

    QVDbase* Common() const { return common_.get(); }
    QVDbase* Company() const { return Db(); }
    LauncherRegistry& Registry() { return *registry_; }

    // Creates a record's table on the connection and keeps the record for direct writes.
    template <class Record>
    Record* CreateTable(QVDbase* db) {
        auto record = std::make_unique<Record>(db);
        EXPECT_TRUE(record->CreateTable(0)) << record->GetTableName(0);
        Record* raw = record.get();
        tables_.push_back(std::move(record));
        return raw;
    }

    static std::string Trimmed(std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // Types a code into a window and leaves the field, as the user does.
    static void EnterCode(CodeTableWindow& window, const std::string& code) {
        window.CodeField()->SetText(code);
        window.DoCommand(CodeTableWindow::CodeFieldId, 0);
    }

    template <class Window>
    Window* Open(int command) {
        QVWindow* window = registry_->Launch(command);
        EXPECT_NE(window, nullptr) << command;
        return dynamic_cast<Window*>(window);
    }

    // The last box shown holds the text (a long text is drawn over two lines).
    static bool LastBoxShows(const std::string& text) {
        const auto& shown = ModalScript::Shown();
        if (shown.empty()) return false;
        std::string all;
        for (const auto& line : shown.back().texts) all += (all.empty() ? "" : " ") + line;
        return all.find(text) != std::string::npos;
    }

    std::unique_ptr<QVDbase> common_;
    std::unique_ptr<LauncherRegistry> registry_;
    std::vector<std::unique_ptr<QVObject>> tables_;
};
