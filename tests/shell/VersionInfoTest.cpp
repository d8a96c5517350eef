// The version window: the modules of a fixture folder with their versions, the merged runs of the
// suite's libraries, rows cut at 57 characters, and Copia Tutto's text on the clipboard.
#include "CApplication.h"
#include "Clipboard.h"
#include "ModalScript.h"
#include "framework/FormFixture.h"
#include "framework/QVColumnList.h"
#include "shell/ModuleVersions.h"
#include "shell/QVWVersionInfo.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
std::string Row(const char* version, const std::string& name) {
    char text[600];
    std::snprintf(text, sizeof text, "%-16.16s %s", version, name.c_str());
    return std::string(text).substr(0, 57);
}
}

class VersionInfoTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QVWVersionInfo::SetModuleFolder(scratch_.Path());
    }
    void TearDown() override {
        QVWVersionInfo::SetModuleFolder("");
        FormTest::TearDown();
    }
    void Program(const std::string& name) {
        scratch_.Write(name, "#!/bin/sh\n");
        std::filesystem::permissions(scratch_.File(name), std::filesystem::perms::owner_all);
    }
    std::vector<std::string> Rows(QVWVersionInfo& window) const {
        std::vector<std::string> rows;
        for (int i = 0; i < window.List().GetCount(); ++i) rows.push_back(window.List().GetItemText(i));
        return rows;
    }
    ScratchFolder scratch_;
};

TEST_F(VersionInfoTest, ProgramsThenLibrariesWithTheirVersionsCutAt57) {
    const std::string longName = "telvo-" + std::string(60, 'x');
    Program("telvo");
    Program(longName);
    scratch_.Write("libkmxrpt.so.2.4.1", "");
    scratch_.Write("libplain.so", "");
    scratch_.Write("notes.txt", "not a module");
    auto* window = new QVWVersionInfo(nullptr);
    EXPECT_EQ(window->GetTitle(), "KORMA Info Versione");
    EXPECT_EQ(Rows(*window), (std::vector<std::string>{Row(ModuleVersions::SuiteVersion, "telvo"),
                                                      Row(ModuleVersions::SuiteVersion, longName),
                                                      Row("2.4.1", "libkmxrpt.so.2.4.1"), Row("N/A", "libplain.so")}));
    EXPECT_EQ(window->List().GetItemText(1).size(), 57u);
    // No temporary file of the list is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_.Path()), {}), 5);

    window->ClickButton(QVWVersionInfo::CopiaTuttoCommand);
    std::string expected;
    for (const std::string& row : Rows(*window)) expected += row + "\r\n";
    EXPECT_EQ(Clipboard::GetText(), expected);
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Informazioni copiate nella clipboard!"));
}

TEST_F(VersionInfoTest, AnEmptyFolderHasNothingToCopy) {
    Clipboard::SetText("prima");
    auto* window = new QVWVersionInfo(nullptr);
    EXPECT_EQ(window->List().GetCount(), 0);
    window->ClickButton(QVWVersionInfo::CopiaTuttoCommand);
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Nessuna informazione da copiare nella clipboard!"));
    EXPECT_EQ(Clipboard::GetText(), "prima");
    const int open = OpenWindowCount;
    window->ClickButton(QVWVersionInfo::FineCommand);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, open - 1);
}

TEST(ModuleVersionsTest, RunsOfTheSuitesLibrariesMergeIntoOneRow) {
    using M = ModuleVersions::Module;
    const std::vector<M> libraries = {{"1.0", "DevExpress.A.dll"}, {"1.1", "DevExpress.B.dll"}, {"2.0", "Other.dll"},
                                      {"1.2", "DevExpress.C.dll"}};
    const std::vector<M> merged = ModuleVersions::MergeSuiteRuns(libraries);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].name, "DevExpress suite");
    EXPECT_EQ(merged[0].version, "1.0");
    EXPECT_EQ(merged[1].name, "Other.dll");
    EXPECT_EQ(merged[2].name, "DevExpress suite");
    EXPECT_EQ(merged[2].version, "1.2");

    struct Case {
        const char* name;
        const char* version;
    };
    for (const Case& c : {Case{"libz.so.1.3", "1.3"}, Case{"libz.so", "N/A"}, Case{"libz.so.1.3.gdb", "N/A"},
                          Case{"libzip.so.4", "4"}})
        EXPECT_EQ(ModuleVersions::VersionOfLibrary(c.name), c.version) << c.name;
}
