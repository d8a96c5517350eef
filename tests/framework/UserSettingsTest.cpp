#include "UserSettings.h"

#include "FileLookup.h"
#include "Folders.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SetUserSettingsFile(dir_.File("USER01.INI").c_str()); }
    void TearDown() override { SetUserSettingsFile(""); }
    std::string Slot(int n) {
        char out[UserSettingSize];
        std::memset(out, 'z', sizeof out);
        ReadUserSetting(n, out);
        return out;
    }
    void Put(int n, std::string text) {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        WriteUserSetting(n, buffer.data());
    }
    ScratchFolder dir_;
};

const std::string kTag("Init Versione 1.00\0", 19);

}  // namespace

TEST_F(UserSettingsTest, MissingFileReadsEmptyAndAWriteCreatesTheFullFile) {
    EXPECT_EQ(Slot(554), "");
    Put(554, "S");
    std::string file = dir_.Read("USER01.INI");
    ASSERT_EQ(file.size(), 153600u);
    EXPECT_EQ(file.substr(16, 19), kTag);
    EXPECT_EQ(Slot(554), "S");
    EXPECT_EQ(Slot(553), "");
    EXPECT_EQ(file.substr(554 * 256, 2), std::string("S\0", 2));
}

TEST_F(UserSettingsTest, LongTextsAreCutInPlaceAndSlotZeroKeepsTheTag) {
    std::string longText(300, 'x');
    std::vector<char> buffer(longText.begin(), longText.end());
    buffer.push_back('\0');
    WriteUserSetting(7, buffer.data());
    EXPECT_EQ(std::strlen(buffer.data()), 255u);
    EXPECT_EQ(Slot(7), std::string(255, 'x'));
    Put(0, "UTENTE-CON-CODICE-LUNGO");
    EXPECT_EQ(Slot(0), "UTENTE-CON-CODI");
    EXPECT_EQ(dir_.Read("USER01.INI").substr(16, 19), kTag);
    Put(8, "");
    EXPECT_EQ(Slot(8), "");
    Put(600, "fuori");  // outside the file: nothing written
    Put(-1, "fuori");
    EXPECT_EQ(dir_.Read("USER01.INI").size(), 153600u);
    EXPECT_EQ(Slot(600), "");
}

TEST_F(UserSettingsTest, OldLayoutIsConvertedCompletely) {
    std::string old(600 * 128, '\0');
    old.replace(0, 4, "U01");
    old.replace(384, 8, "terzo");
    old.replace(599 * 128, 127, std::string(127, 'q'));
    dir_.Write("USER01.INI", old);
    EXPECT_EQ(Slot(3), "terzo");
    std::string file = dir_.Read("USER01.INI");
    ASSERT_EQ(file.size(), 153600u);
    EXPECT_EQ(file.substr(768, 5), "terzo");
    EXPECT_EQ(file.substr(16, 19), kTag);
    EXPECT_EQ(Slot(0), "U01");
    EXPECT_EQ(Slot(599), std::string(127, 'q'));
    EXPECT_FALSE(FileLookup::Exists(dir_.File("USER01.INM")));
}

TEST_F(UserSettingsTest, ShortOrMalformedFilesGiveEmptyTextsAndKeepTheirData) {
    // A short old-layout file: the missing slots become empty.
    dir_.Write("USER01.INI", std::string("abc\0", 4) + std::string(124, '\0') + "secondo");
    EXPECT_EQ(Slot(0), "abc");
    EXPECT_EQ(Slot(1), "secondo");
    EXPECT_EQ(Slot(2), "");
    EXPECT_EQ(dir_.Read("USER01.INI").size(), 153600u);
    // A current-layout file cut short: slots past its end read empty, a write still lands.
    std::string current(2 * 256, '\0');
    current.replace(16, 19, kTag);
    current.replace(256, 3, "uno");
    dir_.Write("USER01.INI", current);
    EXPECT_EQ(Slot(1), "uno");
    EXPECT_EQ(Slot(500), "");
    Put(2, "due");
    EXPECT_EQ(Slot(2), "due");
    EXPECT_EQ(Slot(1), "uno");
}

TEST_F(UserSettingsTest, FailedConversionLeavesTheOldFile) {
    // The new file cannot be created where the folder is not writable (a folder in its place).
    std::string old(600 * 128, '\0');
    old.replace(384, 5, "terzo");
    dir_.Write("USER01.INI", old);
    ASSERT_TRUE(Folders::Ensure(dir_.File("USER01.INM")));
    EXPECT_EQ(Slot(3), "");
    Put(3, "nuovo");
    EXPECT_EQ(dir_.Read("USER01.INI"), old);
}
