// The accounting transfer rows of the journal rows: the fixed-width line, the transfer number taken
// from the file's last registration, the rows each export mode takes; and the marking of the rows
// printed in the definitive journal.
#include "JournalRowFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

class JournalTransferTest : public JournalRowFixture {
protected:
    void SetUp() override {
        JournalRowFixture::SetUp();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = (std::filesystem::temp_directory_path() /
                 ("XMOVCO-" + std::to_string(::getpid()) + "-" + name + ".TXT"))
                    .string();
        std::filesystem::remove(path_);
    }
    void TearDown() override {
        std::filesystem::remove(path_);
        JournalRowFixture::TearDown();
    }

    void WriteFile(const std::string& content) { std::ofstream(path_, std::ios::binary) << content; }

    std::vector<std::string> Lines() const {
        std::ifstream in(path_, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_FALSE(line.empty() || line.back() != '\r') << "lines end with CR LF";
            if (!line.empty()) line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    std::string path_;
};

TEST_P(JournalTransferTest, LineLayout) {
    AddWith("0000001", "00003",
            "SOTTOCONTO='300',CAUSALE='FT',SEGNO='D',IMPORTO=1234.5,EIMPORTO=12.25,MOTBLOCCO='Blocco',"
            "IBAN='IT60X0542811101000000123456',CTRL_FE_SN='S',EXTNUMBER='X1',EIMPSLOR=9");
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    ASSERT_TRUE(rows.FindByCode("000000100003"));
    std::string line = rows.FormatTransferLine(42);
    ASSERT_EQ(line.size(), 1110u);
    struct Field {
        size_t offset;
        size_t width;
        std::string text;
    } fields[] = {
        {0, 7, "0000042"},
        {7, 5, "00003"},
        {12, 4, "2024"},
        {185, 10, "300       "},
        {216, 3, "FT "},
        {279, 1, "D"},
        {280, 19, "         1234.50000"},
        {302, 19, "            0.00000"},
        {488, 1, "N"},
        {674, 1, "S"},
        {751, 19, "           12.25000"},
        {874, 69, "Blocco" + std::string(44, ' ') + std::string(19, ' ')},
        {943, 34, "IT60X0542811101000000123456       "},
        {1109, 1, "S"},
    };
    for (const Field& f : fields) EXPECT_EQ(line.substr(f.offset, f.width), f.text) << "at " << f.offset;
    EXPECT_EQ(line.find("X1"), std::string::npos) << "EXTNUMBER is not written";
    // A value shorter than its field lies on the right when it is not padded.
    rows.CAUSALE[0] = 'Z';
    rows.CAUSALE[1] = '\0';
    EXPECT_EQ(rows.FormatTransferLine(1).substr(216, 3), "  Z");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalTransferTest, NumberFollowsTheFileAndModesChooseTheRows) {
    struct Case {
        const char* file;
        long number;
    } numbers[] = {{"", 1},
                   {"0000041 rest\r\n", 42},
                   {"0000007 a\r\n0000041 b\r\n", 42},
                   {"0000007 a\r\n\r\n0000041 b\r\n", 8},
                   {"   12xx\r\n", 13}};
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    for (const Case& c : numbers) {
        WriteFile(c.file);
        rows.transferNumberKnown = false;
        rows.firstTransferNumberSet = false;
        std::strcpy(rows.CASO, "0");
        rows.WriteTransferRow(path_.c_str(), 1);
        EXPECT_EQ(rows.transferNumber, c.number) << c.file;
        EXPECT_EQ(rows.firstTransferNumber, c.number);
        EXPECT_EQ(Lines().back().substr(0, 7), std::string(rows.lastTransferLine).substr(0, 7));
    }
    std::filesystem::remove(path_);
    struct ModeCase {
        int mode;
        const char* kinds;  // the CASO of each row written in turn
        const char* taken;  // the CASO of the rows in the file
    } modes[] = {{1, "0413", "043"}, {2, "0423", "03"}, {3, "0414", "44"}, {0, "04", ""}};
    for (const ModeCase& m : modes) {
        std::filesystem::remove(path_);
        rows.transferNumberKnown = false;
        for (const char* k = m.kinds; *k; ++k) {
            rows.CASO[0] = *k;
            rows.CASO[1] = '\0';
            rows.WriteTransferRow(path_.c_str(), m.mode);
        }
        std::string taken;
        for (const std::string& line : Lines()) {
            EXPECT_EQ(line.substr(0, 7), "0000001") << "one number for the registration";
            taken += line.substr(673, 1);
        }
        EXPECT_EQ(taken, m.taken) << "mode " << m.mode;
    }
    // A second registration follows the first in the same file.
    std::filesystem::remove(path_);
    rows.firstTransferNumberSet = false;
    rows.transferNumberKnown = false;
    std::strcpy(rows.CASO, "0");
    rows.WriteTransferRow(path_.c_str(), 1);
    rows.transferNumberKnown = false;
    rows.WriteTransferRow(path_.c_str(), 1);
    EXPECT_EQ(rows.transferNumber, 2);
    EXPECT_EQ(rows.firstTransferNumber, 1) << "the first number given since the flag was cleared";
    rows.ClearRecord();
    EXPECT_FALSE(rows.firstTransferNumberSet);
}

TEST_P(JournalTransferTest, MarkJournalRowsPrinted) {
    AddWith("0000001", "00000", "DATAREG='20240105'");
    AddWith("0000002", "00000", "DATAREG='20240205'");
    AddWith("0000003", "00000", "DATAREG='20240110',SIMULAZ_SN='S'");
    AddWith("0000004", "00000", "DATAREG='20240110',ESECOMPET='2023'");
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    rows.theJournalYearOnly = true;
    ASSERT_TRUE(rows.MarkJournalRowsPrinted("20240101", "20240131"));
    EXPECT_EQ(QueryText("SELECT NUMERO FROM MOVCO WHERE STAMPAT_SN='S'"), "0000001");
    rows.theJournalYearOnly = false;
    ASSERT_TRUE(rows.MarkJournalRowsPrinted("20240101", "20240131"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE STAMPAT_SN='S'"), "2");
    EXPECT_TRUE(rows.MarkJournalRowsPrinted("2024'", "20240131"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE STAMPAT_SN='S'"), "2");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalTransferTest, B2BFileReferenceAndReportVariant) {
    AddWith("0000001", "00000", "");
    AddWith("0000001", "00001", "");
    AddWith("0000002", "00000", "");
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    EXPECT_FALSE(rows.SetB2BFileReference("   ", "IT01_a.xml", "0001"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE FILEXMLB2B IS NOT NULL"), "0");
    ASSERT_TRUE(rows.SetB2BFileReference("0000001XYZ", "IT01_d'a.xml", "0002"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE RTRIM(FILEXMLB2B)='IT01_d''a.xml' AND POSXMLB2B='0002'"), "2")
        << "every row of the registration, quote and all";
    EXPECT_FALSE(Exists("MOVCO", "NUMERO='0000002' AND FILEXMLB2B IS NOT NULL"));
    struct Case {
        int variant;
        bool set;
    } cases[] = {{0, false}, {1, true}, {3, true}, {4, false}, {-1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(rows.SetReportVariant(c.variant), c.set) << c.variant;
        EXPECT_EQ(rows.reportVariantSet, c.set);
    }
    rows.SetReportVariant(2);
    rows.ClearRecord();
    EXPECT_EQ(rows.reportVariant, -1);
    EXPECT_FALSE(rows.reportVariantSet);
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(JournalTransferTest);
