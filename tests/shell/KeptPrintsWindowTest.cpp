// The kept prints window: the entries of the per-user settings oldest first, the reprint through the
// print dialog (widened to 220 columns on request), the refusals for another company's print and for
// a print whose file has gone, and the discard that frees the entry.
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/FormFixture.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListBox.h"
#include "framework/UserSettings.h"
#include "print/PrintOutputs.h"
#include "print/QVPrintJob.h"
#include "shell/QVWTextPrintFiles.h"
#include "support/ScratchFolder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

void Put(int slot, const std::string& text)
{
    char buffer[UserSettingSize];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    WriteUserSetting(slot, buffer);
}

std::string Get(int slot)
{
    char buffer[UserSettingSize] = "";
    ReadUserSetting(slot, buffer);
    return buffer;
}

long FileSize(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

class KeptPrintsWindowTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        folder_ = scratch_.Path();
        keptSettings_ = GetUserSettingsFile() ? GetUserSettingsFile() : "";
        SetUserSettingsFile((folder_ + "/user.ini").c_str());
        ApplicationState::Current().SetCompanyCode("00001");
        keptDialog_ = PrintOutputLinks().openPrintDialog;
        PrintOutputLinks().openPrintDialog = [this](const PreviewRequest& request) {
            requests_.push_back(request);
            return nullptr;
        };
    }
    void TearDown() override
    {
        PrintOutputLinks().openPrintDialog = keptDialog_;
        SetUserSettingsFile(keptSettings_.c_str());
        ApplicationState::Current().SetCompanyCode("");
        FormTest::TearDown();
    }
    std::string Keep(int n, const std::string& date, const std::string& title, const std::string& company = "00001")
    {
        std::string path = folder_ + "/print" + std::to_string(n) + ".PRN";
        std::ofstream file(path, std::ios::binary);
        for (int record = 0; record < 2; ++record)
            file << std::string(132, 'A' + record) << '\n';
        Put(10 + n, date);
        Put(30 + n, "[" + company + ":2026]");
        Put(50 + n, path);
        Put(70 + n, "2");
        Put(90 + n, title);
        Put(170 + n, "1");
        Put(190 + n, "0");
        Put(210 + n, "0");
        Put(270 + n, "0");
        return path;
    }

    ScratchFolder scratch_;
    std::string folder_;
    std::string keptSettings_;
    std::function<PrintDialogLink*(const PreviewRequest&)> keptDialog_;
    std::vector<PreviewRequest> requests_;
    QVPrintJob job_;
};

TEST_F(KeptPrintsWindowTest, TwentyPrintsOldestFirst)
{
    for (int n = 0; n < 20; ++n) {
        // later entries hold older prints; entries 4 and 5 were kept in the same minute
        char date[32];
        std::snprintf(date, sizeof date, "%02d/11/2026 10:30", n == 5 ? 24 : 28 - n);
        Keep(n, date, "Stampa " + std::to_string(n));
    }
    auto* window = new QVWTextPrintFiles(nullptr, job_);
    std::vector<int> expected;
    for (int n = 19; n >= 6; --n)
        expected.push_back(n);
    expected.insert(expected.end(), {4, 5, 3, 2, 1, 0});
    EXPECT_EQ(window->LineEntries(), expected);
    EXPECT_EQ(window->List()->GetItemText(0).substr(0, 29), "09/11/2026 10:30 [00001:2026]");
}

TEST_F(KeptPrintsWindowTest, RefusalsLeaveTheEntry)
{
    Keep(0, "01/12/2026 09:00", "Altra ditta", "00002");
    std::string gone = Keep(1, "02/12/2026 09:00", "Sparita");
    std::remove(gone.c_str());
    auto* window = new QVWTextPrintFiles(nullptr, job_);
    window->DoCommand(20001, 0);  // nothing selected
    window->List()->SetSelection(0);
    window->DoCommand(20001, 0);
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(1103)));
    window->List()->SetSelection(1);
    window->DoCommand(14000, 0);
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(1105)));
    EXPECT_TRUE(requests_.empty());
    EXPECT_FALSE(Get(10).empty());
    EXPECT_FALSE(Get(11).empty());
}

TEST_F(KeptPrintsWindowTest, WidenedReprintAndDiscard)
{
    std::string path = Keep(3, "01/12/2026 09:00", "Giornale");
    auto* window = new QVWTextPrintFiles(nullptr, job_);
    window->List()->SetSelection(0);
    window->WidenBox()->SetValue(1);
    window->DoCommand(20001, 0);
    ASSERT_EQ(requests_.size(), 1u);
    const PreviewRequest& request = requests_[0];
    EXPECT_NE(request.file, path);
    EXPECT_EQ(FileSize(request.file), 3 * 221);
    EXPECT_EQ(request.title, "Giornale");
    EXPECT_EQ(request.records, 2);
    EXPECT_EQ(request.copies, 1);
    EXPECT_TRUE(request.headingsOn);
    std::remove(request.file.c_str());
    EXPECT_EQ(OpenWindowList[0], nullptr) << "the window closed";

    window = new QVWTextPrintFiles(nullptr, job_);
    window->List()->SetSelection(0);
    window->DoCommand(20008, 0);
    EXPECT_EQ(FileSize(path), -1);
    EXPECT_EQ(Get(13), "");
    EXPECT_EQ(Get(53), "");
    EXPECT_TRUE(QVWTextPrintFiles::KeptEntries().empty());
}

} // namespace
