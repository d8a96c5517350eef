#include "QVAppearance.h"

#include "IniFile.h"
#include "UserSettings.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

struct Look {
    bool loaded;
    int schema;
    bool version2, bold, fixed, flat, navigator;
    int viewer;
};

Look LoadFrom(const ScratchFolder& dir, const std::string& content) {
    std::string file = dir.Write("TERM1.CFG", content);
    QVAppearance a;
    a.SetFileName(file.c_str(), file.size());
    bool loaded = a.Load();
    return {loaded, a.GetColorSchema(), a.IsVersion2Schema(), a.IsBold(), a.IsFixed(), a.IsFlat(),
            a.IsNavigatorEnabled(), a.GetPdfViewerType()};
}

void ExpectLook(const Look& got, const Look& want, const std::string& what) {
    EXPECT_EQ(got.loaded, want.loaded) << what;
    EXPECT_EQ(got.schema, want.schema) << what;
    EXPECT_EQ(got.version2, want.version2) << what;
    EXPECT_EQ(got.bold, want.bold) << what;
    EXPECT_EQ(got.fixed, want.fixed) << what;
    EXPECT_EQ(got.flat, want.flat) << what;
    EXPECT_EQ(got.navigator, want.navigator) << what;
    EXPECT_EQ(got.viewer, want.viewer) << what;
}

}  // namespace

TEST(QVAppearanceTest, LoadsFilesAsTheyAre) {
    ScratchFolder dir;
    const Look defaults{false, 5, false, false, false, true, false, 0};
    struct Case { const char* content; Look look; };
    const Case cases[] = {
        {"", defaults},
        {"[GLOBAL]\nINIFILEVERSION=0\n[APPEARANCE]\nCOLORSCHEMANO=2\n", defaults},
        {"[APPEARANCE]\nCOLORSCHEMANO=2\n", defaults},
        {"garbage \x01\x02 without sections\n=\n[\n", defaults},
        {"[GLOBAL]\nINIFILEVERSION=1\n", {true, 5, false, false, false, true, true, 0}},
        {"[GLOBAL]\nINIFILEVERSION=1\n[APPEARANCE]\nCOLORSCHEMANO=9\nENABLEKMXNAV=no\n",
         {true, 5, false, false, false, true, false, 0}},
        {"[GLOBAL]\nINIFILEVERSION=1\n[APPEARANCE]\nCOLORSCHEMANO=abc\n", {true, 0, false, false, false, true, true, 0}},
        {"[GLOBAL]\nINIFILEVERSION=1\n[APPEARANCE]\nISV2COLORSCHEMA=Yes\nCOLORSCHEMANO=3\nISFLATSTYLE=yes\n",
         {true, 0, true, true, true, false, true, 0}},
        {"[GLOBAL]\nINIFILEVERSION=1\n[APPEARANCE]\nISFLATSTYLE=yes\nISBOLD=yes\nISFIXED=Y\n",
         {true, 5, false, false, false, true, true, 0}},
        {"[GLOBAL]\nINIFILEVERSION=1\n[APPEARANCE]\nCOLORSCHEMANO=3\nISFLATSTYLE=no\nISBOLD=yes\nISFIXED=no\n"
         "[PDF]\nVIEWERTYPE=2\n",
         {true, 3, false, true, false, false, true, 2}},
        {"[GLOBAL]\nINIFILEVERSION=1\n[PDF]\nVIEWERTYPE=7\n", {true, 5, false, false, false, true, true, 0}},
    };
    for (const Case& c : cases) ExpectLook(LoadFrom(dir, c.content), c.look, c.content);

    QVAppearance missing;
    std::string none = dir.File("NONE.CFG");
    missing.SetFileName(none.c_str(), none.size());
    EXPECT_FALSE(missing.Load());
    QVAppearance blank;
    EXPECT_FALSE(blank.Load());
    EXPECT_FALSE(blank.Save());
}

TEST(QVAppearanceTest, SavesAndReadsBack) {
    ScratchFolder dir;
    std::string file = dir.File("TERM1.CFG");
    QVAppearance a;
    ASSERT_TRUE(a.SetFileName(file.c_str(), file.size()));
    a.SetColorSchema(3);
    a.SetFlat(false);
    a.SetBold(true);
    a.SetNavigator(true);
    a.SetPdfViewerType(1);
    ASSERT_TRUE(a.Save());
    QVAppearance b;
    b.SetFileName(file.c_str(), file.size());
    ASSERT_TRUE(b.Load());
    ExpectLook({true, b.GetColorSchema(), b.IsVersion2Schema(), b.IsBold(), b.IsFixed(), b.IsFlat(),
                b.IsNavigatorEnabled(), b.GetPdfViewerType()},
               {true, 3, false, true, false, false, true, 1}, "round trip");

    // Flat: bold and fixed are written as no. An unknown viewer type is written as 0.
    a.SetFlat(true);
    a.SetPdfViewerType(7);
    ASSERT_TRUE(a.Save());
    EXPECT_EQ(IniFile::Read(file, "APPEARANCE", "ISBOLD"), "no");
    EXPECT_EQ(IniFile::Read(file, "APPEARANCE", "ISFIXED"), "no");
    EXPECT_EQ(IniFile::Read(file, "PDF", "VIEWERTYPE"), "0");

    // The version-2 look leaves the other keys as the file holds them.
    a.SetVersion2Schema(true);
    ASSERT_TRUE(a.Save());
    EXPECT_EQ(IniFile::Read(file, "APPEARANCE", "ISV2COLORSCHEMA"), "yes");
    EXPECT_EQ(IniFile::Read(file, "APPEARANCE", "COLORSCHEMANO"), "3");

    QVAppearance unwritable;
    std::string bad = dir.File("missing-folder/T.CFG");
    unwritable.SetFileName(bad.c_str(), bad.size());
    EXPECT_FALSE(unwritable.Save());
}

TEST(QVAppearanceTest, ColoursFontsNamesAndViewer) {
    QVAppearance a;
    const unsigned background[] = {0x0AC0C0C0, 0x0CC8B4A0, 0x0CB4C8C8, 0x0CA0BECC, 0x0CA0BEDC, 0x12F0F0F0};
    const unsigned focus[] = {0x01FF0000, 0x0D3C640F, 0x0D0050AA, 0x030000FF, 0x030000FF, 0x030000FF};
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(a.SetColorSchema(s), s);
        EXPECT_EQ(a.GetBackgroundColor(), background[s]);
        EXPECT_EQ(a.GetFocusColor(), focus[s]);
    }
    EXPECT_EQ(a.SetColorSchema(-1), -1);
    EXPECT_EQ(a.GetColorSchema(), 5);
    EXPECT_EQ(a.GetFontFamilyCode(), 8);
    a.SetVersion2Schema(true);
    EXPECT_EQ(a.GetFontFamilyCode(), 1);
    EXPECT_EQ(a.GetFontStyleCode(), 1);
    EXPECT_EQ(a.GetColorSchema(), 0);

    QVAppearance copy;
    copy.CopyFrom(a);
    EXPECT_TRUE(copy.IsVersion2Schema());
    EXPECT_TRUE(copy.IsBold());
    a.SetVersion2Schema(false);
    a.SetColorSchema(2);
    copy.CopyFrom(a);
    EXPECT_EQ(copy.GetColorSchema(), 2);

    std::string name(513, 'n');
    EXPECT_FALSE(copy.SetFileName(name.c_str(), name.size()));
    EXPECT_EQ(copy.GetFileName(), "");
    EXPECT_TRUE(copy.SetFileName(name.c_str(), 512));

    for (int type : {0, 1, 2, 9}) {
        a.SetPdfViewerType(type);
        EXPECT_EQ(a.ChoosePdfViewer(true), type == 0 || type == 2) << type;
        EXPECT_EQ(a.ChoosePdfViewer(false), type == 2) << type;
    }
}

TEST(QVAppearanceTest, OlderSettingWhenTheFileIsUnusable) {
    struct Case { const char* old; int schema; bool version2, bold, fixed, flat, navigator; };
    const Case cases[] = {
        {"2", 0, true, true, true, false, false},
        {"20000001", 0, true, true, true, false, true},
        {"110   31", 3, false, true, false, false, true},
        {"101    0", 5, false, false, true, false, false},
        {"1000009", 5, false, false, false, false, false},
        {"x", 5, false, false, false, true, false},
        {"", 5, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        QVAppearance a;
        a.TakeOldSetting(c.old);
        EXPECT_EQ(a.GetColorSchema(), c.schema) << c.old;
        EXPECT_EQ(a.IsVersion2Schema(), c.version2) << c.old;
        EXPECT_EQ(a.IsBold(), c.bold) << c.old;
        EXPECT_EQ(a.IsFixed(), c.fixed) << c.old;
        EXPECT_EQ(a.IsFlat(), c.flat) << c.old;
        EXPECT_EQ(a.IsNavigatorEnabled(), c.navigator) << c.old;
    }

    ScratchFolder dir;
    std::string settings = dir.File("U.INI");
    SetUserSettingsFile(settings.c_str());
    char old[] = "1100002";
    WriteUserSetting(555, old);
    std::string file = dir.File("TERM1.CFG");
    QVAppearance a;
    a.SetFileName(file.c_str(), file.size());
    EXPECT_FALSE(a.LoadAtStartUp());
    EXPECT_EQ(a.GetColorSchema(), 2);
    EXPECT_TRUE(a.IsBold());
    QVAppearance b;
    b.SetFileName(file.c_str(), file.size());
    EXPECT_TRUE(b.LoadAtStartUp());  // the file was written
    EXPECT_EQ(b.GetColorSchema(), 2);
    SetUserSettingsFile("");
}
