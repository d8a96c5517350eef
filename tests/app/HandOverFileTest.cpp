// The exchange file of the object hand-over: four or five lines, every line cut to 255 characters,
// the file gone once read.
#include "app/HandOverFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(HandOverFileTest, FourOrFiveLinesGiveTheCodeAndTheSecondKey) {
    ScratchFolder folder;
    struct Case {
        std::string content;
        bool read;
        std::string code, second;
    };
    const Case cases[] = {
        {"1\nDITTA\nADMIN\n  C00012  \nMOD01\n", true, "C00012", "MOD01"},
        {"1\nDITTA\nADMIN\nC00012\n", true, "C00012", "C00012"},
        {"1\nDITTA\nADMIN\nC00012", true, "C00012", "C00012"},
        {"1\r\nDITTA\r\nADMIN\r\nART 7\r\nK2\r\n", true, "ART 7", "K2"},
        {"1\nDITTA\nADMIN\n", false, "", ""},
        {"1\n2\n3\n4\n5\n6\n", false, "", ""},
        {"", false, "", ""},
        {"1\n2\n3\n" + std::string(100000, 'x') + "\n5\n", true, std::string(255, 'x'), "5"},
    };
    for (const Case& c : cases) {
        std::string path = folder.Path() + "/KMX5560.TMP";
        std::ofstream(path, std::ios::binary) << c.content;
        std::string code = "old", second = "old";
        EXPECT_EQ(HandOverFile::Read(path, code, second), c.read) << c.content.substr(0, 40);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(second, c.second);
        EXPECT_FALSE(std::filesystem::exists(path)) << "the file goes once read";
    }
    std::string code, second;
    EXPECT_FALSE(HandOverFile::Read(folder.Path() + "/KMX5560.TMP", code, second));
}

}  // namespace
