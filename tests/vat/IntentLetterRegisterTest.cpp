// The register of letters of intent on both databases: its defaults, the lookups by letter and by
// protocol, the selections of the register runs and the lists, and the search list that names the
// counterpart.
#include "vat/QVObjREGINT.h"

#include "vat/QVObjCLIFO.h"

#include "db/QVDbase.h"
#include "support/RecordTest.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Put(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text);
}

struct Letter {
    const char* number;
    const char* type;
    const char* protocol;
    const char* date;
    const char* partner;
    const char* letter;
    const char* printed;
    const char* sent;
};

std::string Trimmed(const char* text) {
    std::string value = text;
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}
}  // namespace

class IntentLetterRegisterTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjREGINT letters(Db());
        ASSERT_TRUE(letters.CreateTable(0));
        QVObjCLIFO partners(Db(), " ", false, 10, false);
        ASSERT_TRUE(partners.CreateTable(0));
        for (const char* code : {"C001", "C002", "F001"}) {
            partners.ClearRecord();
            Put(partners.CODICE, code);
            Put(partners.TIPO, code[0] == 'F' ? "F" : "C");
            Put(partners.RAGIONESOC, (std::string("Ditta ") + code).c_str());
            ASSERT_TRUE(partners.Append(false));
        }
        const Letter rows[] = {{"0000001", "R", "0000001", "20240110", "C001", "L-1", "S", "N"},
                               {"0000002", "R", "0000002", "20240215", "C002", "L-2", "N", "N"},
                               {"0000003", "R", "0000003", "20240229", "C001", "L-3", "N", "N"},
                               {"0000004", "E", "0000001", "20240220", "F001", "E-1", "N", "N"},
                               {"0000005", "E", "0000002", "20240305", "F001", "E-2", "N", "S"}};
        for (const Letter& l : rows) {
            letters.ClearRecord();
            Put(letters.NUMERO, l.number);
            Put(letters.ANNOCOMPET, "2024");
            Put(letters.MESECOMPET, std::string(l.date + 4, 2).c_str());
            Put(letters.TIPOLETT, l.type);
            Put(letters.NUMPROTOC, l.protocol);
            Put(letters.DATAREG, l.date);
            Put(letters.CLI_FOR, l.partner);
            Put(letters.NUM_LETT, l.letter);
            Put(letters.DATA_LETT, l.date);
            Put(letters.STAMPAT_SN, l.printed);
            Put(letters.FILETEL_SN, l.sent);
            letters.EIMPORTO = 1000;
            ASSERT_TRUE(letters.Append(false));
        }
    }

    static std::vector<std::string> Numbers(QVObjREGINT& letters, bool found) {
        std::vector<std::string> numbers;
        for (bool more = found; more && !letters.IsEOF(); more = letters.Fetch()) numbers.push_back(Trimmed(letters.NUMERO));
        return numbers;
    }
};

TEST_P(IntentLetterRegisterTest, ClearedRecordHasTheRegisterDefaults) {
    QVObjREGINT letters(Db());
    EXPECT_STREQ(letters.STAMPAT_SN, "N");
    EXPECT_STREQ(letters.FILETEL_SN, "N");
    EXPECT_STREQ(letters.STATO, "S");
    EXPECT_STREQ(letters.TIPOLOGIA, "A");
    EXPECT_STREQ(letters.DESTINATAR, "F");
    EXPECT_STREQ(letters.PROTOC_SN, "N");
    EXPECT_EQ(letters.GetKeyCount(), 1);
    EXPECT_STREQ(letters.GetKeyMask(0), "XXXXXXX");
}

TEST_P(IntentLetterRegisterTest, FindsALetterAndAProtocolOfItsType) {
    QVObjREGINT letters(Db());
    char key[40];
    std::snprintf(key, sizeof key, "%-16.16s%-8.8s%-10.10s", "L-3", "20240229", "C001");
    ASSERT_TRUE(letters.FindByCode(key));
    EXPECT_EQ(Trimmed(letters.NUMERO), "0000003");
    ASSERT_TRUE(letters.FindByProtocol("0000002", "2024"));
    EXPECT_EQ(Trimmed(letters.NUMERO), "0000002");
    Put(letters.LetterType, "E");
    ASSERT_TRUE(letters.FindByProtocol("0000002", "2024"));
    EXPECT_EQ(Trimmed(letters.NUMERO), "0000005");
    ASSERT_TRUE(letters.BrowseRange("0000001", "2024", 0));
    EXPECT_EQ(Trimmed(letters.NUMERO), "0000004");
    // A quote in a lookup value stays inside its literal.
    EXPECT_FALSE(letters.FindByProtocol("0' OR '1'='1", "2024"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(IntentLetterRegisterTest, SelectsTheRegisterRunsAndTheLists) {
    QVObjREGINT letters(Db());
    // By registration date, February's day bounds are the texts 01 and 31.
    EXPECT_EQ(Numbers(letters, letters.BrowseRange("2024", "02", 1)), (std::vector<std::string>{"0000002", "0000003"}));
    EXPECT_EQ(Numbers(letters, letters.BrowseRange("2024", "", 2)), std::vector<std::string>{"0000001"});
    letters.ByCompetence = true;
    EXPECT_EQ(Numbers(letters, letters.BrowseRange("2024", "", 1)), (std::vector<std::string>{"0000002", "0000003"}));
    EXPECT_EQ(Numbers(letters, letters.BrowseRange("2024", "02", 10)), (std::vector<std::string>{"0000002", "0000003"}));
    EXPECT_EQ(Numbers(letters, letters.BrowseRange("2024", "", 11)), std::vector<std::string>{"0000004"});
    EXPECT_TRUE(Numbers(letters, letters.BrowseRange("2024", "0000002", 11)).empty());
    // The counterpart bounds are stored codes, ten characters.
    Put(letters.RunYear, "2024");
    std::vector<std::string> partner = Numbers(letters, letters.BrowseRange("C001      ", "C001      ", 14));
    std::sort(partner.begin(), partner.end());
    EXPECT_EQ(partner, (std::vector<std::string>{"0000001", "0000003"}));
    letters.RunIssued = true;
    Put(letters.RunMonth, "03");
    EXPECT_EQ(Numbers(letters, letters.BrowseRange("", "", 14)), std::vector<std::string>{"0000005"});
    EXPECT_EQ(Numbers(letters, letters.BrowseRange("C002      ", "R", 16)), std::vector<std::string>{"0000002"});
    // Kind 16 with a blank second text compares the letter type with an empty text.
    EXPECT_TRUE(Numbers(letters, letters.BrowseRange("C002      ", "", 16)).empty());
    EXPECT_FALSE(letters.BrowseRange("2024", "", 12));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(IntentLetterRegisterTest, SearchListNamesTheCounterpart) {
    QVObjREGINT letters(Db());
    Put(letters.YearFilter, "2024");
    ASSERT_TRUE(letters.BrowseFrom("0000002", 0));
    std::vector<std::pair<std::string, std::string>> lines;
    do lines.push_back(BrowseLine(letters, 0));
    while (letters.Fetch());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "0000002 15/02/2024 C002       Ditta C002          ");
    EXPECT_EQ(lines[0].second, "0000002");
    EXPECT_EQ(lines[1].first, "0000003 29/02/2024 C001       Ditta C001          ");
    EXPECT_FALSE(letters.BrowseFrom("0000001", 1));
}

TELVO_DB_TEST_SUITE(IntentLetterRegisterTest);
