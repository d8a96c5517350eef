#include "Path.h"
#include "Folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdlib>

TEST(PathTest, JoinsWithOneSeparator) {
    struct Case { const char* left; const char* right; const char* joined; };
    const Case cases[] = {
        {"/tmp", "KMXDEBUG.LOG", "/tmp/KMXDEBUG.LOG"},
        {"/tmp/", "/KMXDEBUG.LOG", "/tmp/KMXDEBUG.LOG"},
        {"C:\\DATI\\", "\\TRACCIA.TXT", "C:/DATI/TRACCIA.TXT"},
        {"", "a", "a"},
        {"a", "", "a"},
        {"/", "x", "/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(Path::Join(c.left, c.right), c.joined) << c.left << " + " << c.right;
}

TEST(FoldersTest, PrivateFolderIsOnlyForThisUser) {
    std::string dir = Folders::Private();
    ASSERT_FALSE(dir.empty());
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}
