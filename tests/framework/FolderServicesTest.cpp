#include "FolderServices.h"

#include "ErrorSink.h"
#include "FileLookup.h"
#include "Folders.h"
#include "MessageCatalogue.h"
#include "ServiceMessages.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> boxes;
void Box(const std::string& caption, const std::string& text) { boxes.push_back(caption + "|" + text); }

class FolderServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMessageCatalogue();
        ErrorSink::SetHandler(&Box);
        boxes.clear();
    }
    void TearDown() override {
        ErrorSink::SetHandler(nullptr);
        SetPortableLayout(false);
        Folders::SetCommonData("");
        CloseMessageCatalogue();
    }
    ScratchFolder dir_;
};

}  // namespace

TEST_F(FolderServicesTest, FoldersOfTheUserAndTheMachine) {
    ScopedEnvironment data("XDG_DATA_HOME", dir_.File("data").c_str());
    ScopedEnvironment docs("XDG_DOCUMENTS_DIR", "/home/u/Documenti");
    char buffer[512];
    ASSERT_TRUE(GetUserDataFolder(buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer), dir_.File("data/kormaplus/"));
    EXPECT_TRUE(FileLookup::IsFolder(buffer));
    ASSERT_TRUE(GetDocumentsFolder(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "/home/u/Documenti");
    char tiny[10];
    std::strcpy(tiny, "intatto");
    EXPECT_FALSE(GetDocumentsFolder(tiny, sizeof tiny));
    EXPECT_STREQ(tiny, "intatto");
    ASSERT_TRUE(GetCommonDataFolder(buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer), Folders::Program());

    SetPortableLayout(true);
    struct Case { bool (*get)(char*, size_t); const char* path; };
    const Case cases[] = {{&GetUserDataFolder, "./appdata/kmx/"}, {&GetDocumentsFolder, "./appdata/doc/"},
                          {&GetCommonDataFolder, "./commonappdata"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.get(buffer, sizeof buffer));
        EXPECT_STREQ(buffer, c.path);
    }
}

TEST_F(FolderServicesTest, TemporaryNamesKeepTheirPrefixes) {
    char a[512], b[512];
    ASSERT_NE(CreateTempFileName("$Sxx", a, sizeof a), 0);
    ASSERT_NE(CreateTempFileName("$S", b, sizeof b), 0);
    EXPECT_STRNE(a, b);
    std::string name = a;
    EXPECT_NE(name.find("/$korma.tmp/$S0"), std::string::npos) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".TMP");
    EXPECT_TRUE(FileLookup::Exists(a));
    std::remove(a);
    std::remove(b);

    std::string folder = dir_.File("new/work");
    ASSERT_EQ(CreateTempFileNameIn(folder.c_str(), "TMPX", a, sizeof a), 0);
    EXPECT_EQ(std::string(a).substr(0, folder.size() + 4), folder + "/TMP");
    ASSERT_EQ(CreateTempFileNameIn(nullptr, "TMP", b, sizeof b), 0);
    EXPECT_NE(std::string(b).find("/$qvk.tmp/TMP"), std::string::npos);
    std::remove(b);
    char small[8];
    EXPECT_NE(CreateTempFileNameIn(folder.c_str(), "TMP", small, sizeof small), 0);
    dir_.Write("plain", "x");
    EXPECT_NE(CreateTempFileNameIn(dir_.File("plain").c_str(), "TMP", a, sizeof a), 0);
}

TEST_F(FolderServicesTest, CheckingAndCreatingFolders) {
    std::string folder = dir_.File("nuova") + "   ";
    EXPECT_FALSE(CheckFolderExists(folder.c_str(), false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(EnsureFolder(folder.c_str(), true));
    EXPECT_TRUE(CheckFolderExists(folder.c_str(), true));
    EXPECT_TRUE(EnsureFolder(folder.c_str(), true));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(CheckFolderExists(dir_.File("manca").c_str(), true));
    EXPECT_FALSE(EnsureFolder(dir_.File("a/b/c").c_str(), true));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].substr(0, 63), "KORMA - Errore|Errore controllando l'esistenza della cartella!\n");
    EXPECT_EQ(boxes[1].substr(0, 54), "KORMA - Errore|Errore in creazione della cartella!\nErr");
    // A file in the folder's place is reported as such, whatever an earlier call left in errno.
    boxes.clear();
    std::string file = dir_.Write("un-file", "x");
    errno = EACCES;
    EXPECT_FALSE(CheckFolderExists(file.c_str(), true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Errore " + std::to_string(ENOTDIR) + ": "), std::string::npos) << boxes[0];
}

TEST_F(FolderServicesTest, CopyDiskFileNeverLeavesHalfAFile) {
    std::string source = dir_.Write("a.txt", "contenuto");
    std::string target = dir_.Write("b.txt", "vecchio");
    EXPECT_FALSE(CopyDiskFile(source.c_str(), target.c_str(), false));
    EXPECT_EQ(dir_.Read("b.txt"), "vecchio");
    EXPECT_TRUE(CopyDiskFile(source.c_str(), target.c_str(), true));
    EXPECT_EQ(dir_.Read("b.txt"), "contenuto");
    EXPECT_FALSE(CopyDiskFile(dir_.File("none").c_str(), target.c_str(), true));
    EXPECT_EQ(dir_.Read("b.txt"), "contenuto");
}

TEST_F(FolderServicesTest, StandardReportTemplates) {
    Folders::SetCommonData(dir_.File("common"));
    std::string source = dir_.File("common/VantexKORMA/Reports");
    ASSERT_TRUE(Folders::Ensure(source));
    std::string to = dir_.File("out");
    ASSERT_TRUE(Folders::Ensure(to));
    EXPECT_FALSE(CopyStandardReportTemplates(to.c_str(), "/Reports"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("File .repx non reperibili"), std::string::npos);

    for (const char* name : {"Fattura.repx", "tipo_base.REPX", "TIPO_altro.repx", "Ordine.REPX", "nota.txt"}) {
        dir_.Write(std::string("common/VantexKORMA/Reports/") + name, name);
    }
    boxes.clear();
    EXPECT_FALSE(CopyStandardReportTemplates(to.c_str(), "/Reports"));  // repx.ini missing
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Errore in fase di copia del file!"), std::string::npos);
    dir_.Write("common/VantexKORMA/Reports/repx.ini", "[x]");
    boxes.clear();
    EXPECT_TRUE(CopyStandardReportTemplates((to + "  ").c_str(), "\\Reports"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(FileLookup::Exists(to + "/Fattura.repx"));
    EXPECT_TRUE(FileLookup::Exists(to + "/Ordine.REPX"));
    EXPECT_TRUE(FileLookup::Exists(to + "/repx.ini"));
    EXPECT_FALSE(FileLookup::Exists(to + "/tipo_base.REPX"));
    EXPECT_FALSE(FileLookup::Exists(to + "/TIPO_altro.repx"));
    EXPECT_FALSE(FileLookup::Exists(to + "/nota.txt"));
}

// The window layer installs a handler of the text alone: the services' boxes reach it too.
TEST_F(FolderServicesTest, BoxesGoToTheProgramsOneErrorBox) {
    std::vector<std::string> shown;
    ErrorSink::SetHandler([&shown](const std::string& text) { shown.push_back(text); });
    EXPECT_FALSE(EnsureFolder(dir_.File("a/b").c_str(), true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, 36), "Errore in creazione della cartella!\n");
    EXPECT_TRUE(boxes.empty());
}
