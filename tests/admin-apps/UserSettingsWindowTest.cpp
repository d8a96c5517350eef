// The user settings window: the presets read from the settings file's slots and the appearance
// file, the schema switches that exclude each other, a save that writes every store and closes,
// Annulla that writes nothing, and a failed write that is said while the window stays open.
#include "admin-apps/QVWUserSettings.h"
#include "appstate/StartupPreferences.h"
#include "db/MessageCatalogue.h"
#include "framework/FormFixture.h"
#include "framework/QVAppearance.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVWTableSearch.h"
#include "framework/UserSettings.h"
#include "support/ScratchFolder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

class UserSettingsWindowTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        settings_ = folder_.Path() + "/KMXGENER.INI";
        appearance_ = folder_.Path() + "/ROSSI.CFG";
        SetUserSettingsFile(settings_.c_str());
        Appearance.SetFileName(appearance_.c_str(), appearance_.size());
        StartupPreferences::Current().Reset();
        savedRows_ = ActiveRowsDefault;
        savedMode_ = DefaultSearchMode;
    }
    void TearDown() override
    {
        FormTest::TearDown();
        SetUserSettingsFile("");
        Appearance.SetFileName("", 0);
        Appearance.Reset();
        StartupPreferences::Current().Reset();
        ActiveRowsDefault = savedRows_;
        DefaultSearchMode = savedMode_;
    }
    static void Put(int slot, const std::string& value)
    {
        char text[UserSettingSize];
        std::snprintf(text, sizeof text, "%s", value.c_str());
        WriteUserSetting(slot, text);
    }
    static std::string Slot(int slot)
    {
        char text[UserSettingSize] = "";
        ReadUserSetting(slot, text);
        return text;
    }
    void WriteAppearance(const std::string& body) { std::ofstream(appearance_) << "[GLOBAL]\nINIFILEVERSION=1\n" << body; }
    QVAppearance Stored() const
    {
        QVAppearance stored;
        stored.SetFileName(appearance_.c_str(), appearance_.size());
        stored.Load();
        return stored;
    }
    static bool Showed(unsigned short message)
    {
        for (const auto& shown : ModalScript::Shown())
            if (shown.Shows(GetMessageText(message)))
                return true;
        return false;
    }
    static bool Open(QVWindow* window)
    {
        for (int i = 0; OpenWindowList[i]; ++i)
            if (OpenWindowList[i] == window)
                return true;
        return false;
    }

    ScratchFolder folder_;
    std::string settings_;
    std::string appearance_;
    short savedRows_ = 0;
    short savedMode_ = 0;
};

TEST_F(UserSettingsWindowTest, SlotsGiveThePresets)
{
    struct Case {
        const char* size;
        bool keep;
        int chosenSize;
        const char* mode;
        int modeEntry;
    };
    for (const Case& c : {Case{"1001", true, 2, "7", 4}, Case{"0110", false, 1, "0", 4}, Case{"0000", false, 0, "", 4},
                          Case{"", false, 0, "3", 2}, Case{"1100", true, 0, "1", 0}}) {
        Put(590, c.size);
        Put(556, c.mode);
        auto* window = new QVWUserSettings(0x20, true);
        EXPECT_EQ(window->KeepSizeBox()->GetValue() != 0, c.keep) << c.size;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window->SizeButton(i)->GetValue() != 0, i == c.chosenSize) << c.size << " button " << i;
        EXPECT_EQ(window->SearchModeList()->GetSelected(), c.modeEntry) << c.mode;
        window->Close();
    }
}

TEST_F(UserSettingsWindowTest, EmptyStoresGiveTheDefaults)
{
    auto* window = new QVWUserSettings(0, true);
    EXPECT_TRUE(window->FontButton(1)->GetValue());
    EXPECT_TRUE(window->VariantButton(0)->GetValue());
    EXPECT_FALSE(window->LookupBox()->GetValue());
    EXPECT_FALSE(window->NavigatorBox()->GetValue()) << "a missing appearance file means no navigator";
    // the missing file is schema 5, the flat look
    EXPECT_TRUE(window->FlatBox()->GetValue());
    EXPECT_TRUE(window->SchemaButton(0)->GetValue());
    for (int i = 0; i < QVWUserSettings::SchemaButtons; ++i)
        EXPECT_FALSE(window->SchemaButton(i)->IsEnabled()) << i;
    EXPECT_FALSE(window->BoldBox()->IsEnabled());
    EXPECT_FALSE(window->FixedBox()->IsEnabled());
    EXPECT_FALSE(window->Version2Box()->IsEnabled());
    EXPECT_EQ(window->GetTabCaption(2), GetMessageText(30235));
}

TEST_F(UserSettingsWindowTest, TheVersion2SchemaLocksTheOthers)
{
    WriteAppearance("[APPEARANCE]\nISV2COLORSCHEMA=yes\nENABLEKMXNAV=yes\n[PDF]\nVIEWERTYPE=2\n");
    auto* window = new QVWUserSettings(0, false);
    EXPECT_TRUE(window->Version2Box()->GetValue());
    EXPECT_FALSE(window->FlatBox()->GetValue());
    EXPECT_FALSE(window->FlatBox()->IsEnabled());
    EXPECT_TRUE(window->SchemaButton(0)->GetValue());
    EXPECT_FALSE(window->SchemaButton(3)->IsEnabled());
    EXPECT_FALSE(window->BoldBox()->IsEnabled());
    EXPECT_EQ(window->GetTabCaption(2), GetMessageText(30230));
    EXPECT_EQ(window->PdfViewerList()->GetSelected(), 2);
    EXPECT_FALSE(window->NavigatorBox()->IsEnabled()) << "the navigator library is not loaded";
    EXPECT_TRUE(window->NavigatorBox()->GetValue());

    window->Version2Box()->SetValue(0);
    window->DoCommand(QVWUserSettings::Version2Id, 0);
    EXPECT_TRUE(window->FlatBox()->IsEnabled());
    EXPECT_TRUE(window->SchemaButton(3)->IsEnabled());
    window->FlatBox()->SetValue(1);
    window->DoCommand(QVWUserSettings::FlatId, 0);
    EXPECT_FALSE(window->BoldBox()->IsEnabled());
    EXPECT_FALSE(window->Version2Box()->IsEnabled());
    window->BoldBox()->SetValue(1);
    window->FlatBox()->SetValue(0);
    window->DoCommand(QVWUserSettings::FlatId, 0);
    EXPECT_TRUE(window->BoldBox()->IsEnabled());
    EXPECT_TRUE(window->Version2Box()->IsEnabled());
    EXPECT_FALSE(window->Version2Box()->GetValue());

    // saving writes the navigator switch back although its box is disabled
    window->DoCommand(QVWUserSettings::SchemaId + 3, 0);
    window->DoCommand(20009, 0);
    EXPECT_FALSE(Open(window));
    const QVAppearance stored = Stored();
    EXPECT_EQ(stored.GetColorSchema(), 3);
    EXPECT_TRUE(stored.IsBold());
    EXPECT_TRUE(stored.IsNavigatorEnabled());
    EXPECT_EQ(stored.GetPdfViewerType(), 2);
}

TEST_F(UserSettingsWindowTest, SaveWritesEveryStoreAndClosesAnnullaWritesNothing)
{
    WriteAppearance("[APPEARANCE]\nCOLORSCHEMANO=2\nISFLATSTYLE=no\nISBOLD=yes\nISFIXED=yes\n");
    Put(5, "2");
    auto* cancelled = new QVWUserSettings(0, true);
    cancelled->DoCommand(QVWUserSettings::SmallId, 0);
    cancelled->KeepSizeBox()->SetValue(1);
    cancelled->DoCommand(20005, 0);
    EXPECT_FALSE(Open(cancelled));
    EXPECT_EQ(Slot(5), "2");
    EXPECT_EQ(Slot(590), "");
    EXPECT_FALSE(StartupPreferences::Current().preferredWindow);

    auto* window = new QVWUserSettings(0, true);
    EXPECT_TRUE(window->FontButton(2)->GetValue());
    EXPECT_TRUE(window->SchemaButton(2)->GetValue());
    EXPECT_TRUE(window->BoldBox()->GetValue());
    window->DoCommand(QVWUserSettings::SmallId, 0);
    window->DoCommand(QVWUserSettings::Variant1Id, 0);
    window->DoCommand(QVWUserSettings::MediumSizeId, 0);
    window->KeepSizeBox()->SetValue(1);
    window->SearchOptionBox()->SetValue(1);
    window->FlatBox()->SetValue(1);
    window->DoCommand(QVWUserSettings::FlatId, 0);
    window->BoldBox()->SetValue(1);
    window->DoCommand(20009, 0);
    EXPECT_TRUE(Showed(30213));
    EXPECT_FALSE(Open(window));
    EXPECT_EQ(Slot(5), "0");
    EXPECT_EQ(Slot(7), "1");
    EXPECT_EQ(Slot(554), "N");
    EXPECT_EQ(Slot(557), "S");
    EXPECT_EQ(Slot(556), "5") << "no choice is the fifth entry";
    EXPECT_EQ(Slot(590), "1010");
    EXPECT_EQ(ActiveRowsDefault, 1);
    const StartupPreferences& preferences = StartupPreferences::Current();
    EXPECT_TRUE(preferences.preferredWindow);
    EXPECT_EQ(preferences.preferredWidth, 776);
    EXPECT_EQ(preferences.preferredHeight, 480);
    const QVAppearance stored = Stored();
    EXPECT_EQ(stored.GetColorSchema(), 5);
    EXPECT_TRUE(stored.IsFlat());
    EXPECT_FALSE(stored.IsBold()) << "the flat look writes no bold, whatever the box shows";
    EXPECT_FALSE(stored.IsFixed());
    std::ifstream file(appearance_);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ISBOLD=no"), std::string::npos) << text;
}

TEST_F(UserSettingsWindowTest, AFailedWriteIsSaidAndTheWindowStaysOpen)
{
    // A folder where the files should be: no user, root included, can write them.
    mkdir(settings_.c_str(), 0700);
    auto* window = new QVWUserSettings(0, true);
    window->DoCommand(QVWUserSettings::LargeId, 0);
    window->DoCommand(20009, 0);
    EXPECT_TRUE(Showed(QVWUserSettings::WriteFailed));
    EXPECT_FALSE(Showed(30213));
    EXPECT_TRUE(Open(window));

    rmdir(settings_.c_str());
    std::remove(appearance_.c_str());
    ASSERT_EQ(mkdir(appearance_.c_str(), 0700), 0);
    ModalScript::Begin();
    window->DoCommand(20009, 0);
    EXPECT_TRUE(Showed(QVWUserSettings::WriteFailed)) << "the appearance file could not be written";
    EXPECT_TRUE(Open(window));
    EXPECT_EQ(Slot(5), "2") << "the slots that could be written are";

    rmdir(appearance_.c_str());
    ModalScript::Begin();
    window->DoCommand(20009, 0);
    EXPECT_TRUE(Showed(30213));
    EXPECT_FALSE(Open(window));
}

} // namespace
