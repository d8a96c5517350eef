// Municipalities and bank branches on both databases: the state filter and the seven-character
// key of the municipalities, their split range bounds and three-line print with the offices, the
// record text with its numbers whole; the four keys, key-4 range, code forms and padded print line
// of the bank branches.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjCOMUNI.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {
using List = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, bool>>;
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text.substr(0, width) : text + std::string(width - text.size(), ' ');
}
}  // namespace

class MunicipalitiesAndBranchesTest : public RecordTest {
protected:
    void AddMunicipalities() {
        QVObjCOMUNI municipalities(Db());
        ASSERT_TRUE(municipalities.CreateTable(0));
        for (const char* row :
             {"('  0', 'F205', 'Milano', 'MI', '20100', 15146, 7.6, '  0', '  0', NULL, 'S', 'S', 'M01')",
              "('  0', 'A001', 'Abano Terme', 'PD', '35031', 28001, 0, '  0', NULL, NULL, 'N', 'S', NULL)",
              "('087', 'P001', 'Parigi', NULL, NULL, 0, 0, NULL, NULL, NULL, NULL, 'S', NULL)"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, CODISTAT, "
                                                         "ALIQICI, UFFIIDD1, UFFREG, UFFCSERV, TERRMON, ATTIVO, UFFESCOM) "
                                                         "VALUES ") +
                                             row)
                                                .c_str()));
    }
};

TEST_P(MunicipalitiesAndBranchesTest, MunicipalitiesBrowseOneStateAndFindBySevenCharacters) {
    AddMunicipalities();
    Db()->EnableOrderBy(true);
    QVObjCOMUNI municipalities(Db());
    EXPECT_EQ(Keys(municipalities, 0, municipalities.BrowseFrom("", 0)), (List{"A001", "F205"})) << "Italy without a filter";
    std::snprintf(municipalities.StateFilter, sizeof municipalities.StateFilter, "087");
    EXPECT_EQ(Keys(municipalities, 1, municipalities.BrowseFrom("", 1)), (List{"P001"}));
    std::snprintf(municipalities.StateFilter, sizeof municipalities.StateFilter, "   ");
    EXPECT_EQ(Keys(municipalities, 1, municipalities.BrowseFrom("B", 1)), (List{"F205"}));
    EXPECT_FALSE(municipalities.BrowseFrom("", 2));

    EXPECT_EQ(Keys(municipalities, 1, municipalities.BrowseRange("  0A000", "  0Z999", 1)), (List{"A001", "F205"}));
    EXPECT_EQ(Keys(municipalities, 1, municipalities.BrowseRange("", "x", 1)), (List{"A001", "F205", "P001"}))
        << "bounds of another length span every state";
    EXPECT_EQ(Keys(municipalities, 0, municipalities.BrowseRange("M", "Q", 0)), (List{"F205", "P001"}));
    EXPECT_FALSE(municipalities.BrowseRange("", "", 2));

    EXPECT_FALSE(municipalities.FindByCode("F205")) << "not seven characters";
    EXPECT_FALSE(municipalities.FindByCode("087F205"));
    ASSERT_TRUE(municipalities.FindByCode("  0F205"));
    EXPECT_STREQ(municipalities.DENCOM, Padded("Milano", 50).c_str());
    EXPECT_EQ(BrowseLine(municipalities, 1).first, "F205 " + Padded("Milano", 50));

    // The record text carries all 23 columns, the numbers whole.
    municipalities.ALIQICI = 7.625;
    std::string text = RecordText(municipalities);
    EXPECT_EQ(text, "10081\n  0\nF205\n" + Padded("Milano", 50) + "\nMI   \n20100\n15146.000000\n  0\n\n\n\n\n\n  0\n\n\n\n" +
                        "M01\n7.625000\n\nS\nS\n\n\n");
    QVObjCOMUNI readBack(Db());
    ASSERT_TRUE(ReadText(readBack, text));
    EXPECT_DOUBLE_EQ(readBack.ALIQICI, 7.625);
    EXPECT_DOUBLE_EQ(readBack.CODISTAT, 15146);
    EXPECT_STREQ(readBack.UFFESCOM, "M01");
    EXPECT_STREQ(readBack.ULT_AGG, "");
}

TEST_P(MunicipalitiesAndBranchesTest, MunicipalitiesPrintTheirOfficesOnASecondLine) {
    AddMunicipalities();
    Db()->EnableOrderBy(true);
    QVObjCOMUNI municipalities(Db());
    Lines lines = PrintLines(municipalities, municipalities.BrowseFrom("", 0));
    std::string second;
    for (const char* code : {"  0", "", "", "", "", "", "  0", "", ""}) second += "        " + Padded(code, 3);
    const Lines expected = {
        {"  S     A001   " + Padded("Abano Terme", 50) + "  PD     35031             " + "  0.00   28001   N        " +
             "   " + "     " + "   ",
         false},
        {" ", true},
        {"  S     F205   " + Padded("Milano", 50) + "  MI     20100             " + "  7.60   15146   S        " + "   " +
             "     M01",
         false},
        {second, false},
        {" ", true},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    char kept[20] = "kept";
    EXPECT_TRUE(municipalities.FormatPrintLine(kept, 3));
    EXPECT_STREQ(kept, "kept");
}

TEST_P(MunicipalitiesAndBranchesTest, BankBranchesFourKeysCodeFormsAndPrintLine) {
    QVObjABICAB branches(Db());
    ASSERT_TRUE(branches.CreateTable(0));
    for (const char* row : {"('03069', '09606', '0306909606', 'Intesa Milano centro', 'INTESA SANPAOLO', 'FILIALE DI MILANO CORSO', "
                            "'MILANO CENTRO STORIC', 'MI', 'Milano', 'S')",
                            "('03069', '01000', '0306901000', 'Intesa Roma', 'INTESA SANPAOLO', 'ROMA 1', 'ROMA', 'RM', 'Roma', 'S')",
                            "('05034', '11701', '0503411701', 'Banco Verona', 'BANCO BPM', 'VERONA', 'VERONA', 'VR', 'Verona', 'S')"})
        ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO ABICAB (ABI, CAB, CODICE, DESCRIZION, DESCRBANCA, DESCRSPORT, "
                                                     "LOCALITA, PROVINCIA, DESCOMUNE, STATO) VALUES ") +
                                         row)
                                            .c_str()));
    Db()->EnableOrderBy(true);
    EXPECT_EQ(branches.GetKeyCount(), 4);
    EXPECT_STREQ(branches.GetKeyMask(1), "99999.99999");
    EXPECT_EQ(Keys(branches, 1, branches.BrowseFrom("0306905", 1)), (List{"03069.09606", "05034.11701"}));
    EXPECT_EQ(Keys(branches, 2, branches.BrowseFrom("R", 2)), (List{"03069.01000", "05034.11701"}));
    EXPECT_EQ(Keys(branches, 3, branches.BrowseFrom("Ro", 3)), (List{"03069.01000", "05034.11701"}));
    EXPECT_FALSE(branches.BrowseFrom("", 4));
    List sameBank = Keys(branches, 1, branches.BrowseRange("03069", "ignored", 4));
    std::sort(sameBank.begin(), sameBank.end());
    EXPECT_EQ(sameBank, (List{"03069.01000", "03069.09606"})) << "key 4: the lower bound's bank only";
    EXPECT_FALSE(branches.BrowseRange("A", "Z", 3));
    EXPECT_EQ(Keys(branches, 0, branches.BrowseRange("BANCO", "BANCO ZZZ", 0)), (List{"05034.11701"}))
        << "key 0 ranges over the bank name";

    ASSERT_TRUE(branches.FindByCode("0306909606"));
    EXPECT_EQ(BrowseLine(branches, 1).first, "03069.09606 " + Padded("INTESA SANPAOLO", 24) + " FILIALE DI MILANO CO " +
                                                 "MI MILANO CENTRO STOR");
    EXPECT_EQ(BrowseLine(branches, 2).first,
              Padded("INTESA SANPAOLO", 24) + " " + Padded("FILIALE DI MILANO CORSO", 24) + " MILANO CENTRO STORIC");
    EXPECT_EQ(BrowseLine(branches, 3).first,
              Padded(Padded("INTESA SANPAOLO", 24) + " " + Padded("FILIALE DI MILANO CORSO", 24) + " " + Padded("Milano", 30), 79))
        << "the list text ends where the key text begins";
    char buffer[300];
    EXPECT_TRUE(branches.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Padded("  S     03069.09606  " + Padded("Intesa Milano centro", 50) + "  " +
                                              std::string(10, ' ') + Padded("Milano", 40),
                                          132));
    EXPECT_EQ(RecordText(branches), "") << "the stream carries no data";
    EXPECT_FALSE(branches.FindByCode(QVObjABICAB::EmptyCode));
    EXPECT_FALSE(branches.FindByCode("03069"));
    EXPECT_FALSE(branches.FindByCode("03069' OR '1'='1"));
}

TELVO_DB_TEST_SUITE(MunicipalitiesAndBranchesTest);
