#include "documents/QVObjCONTROPA.h"

#include "support/DbTest.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class QVObjCONTROPATest : public DbTest {};

TEST_P(QVObjCONTROPATest, ANewTableHoldsOneRowOfClearedValuesFoundByAnyCode) {
    QVObjCONTROPA table(Db());
    ASSERT_TRUE(table.CreateTable(0));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM CONTROPA"), 1);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM CONTROPA WHERE CONTROACQ IS NULL AND SOTTOEURO IS NULL"), 1);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM CONTROPA WHERE INTLETT_SN='N' AND STAGE_SN='N' AND DETTINT_SN='N'"
                          " AND ADDSPE_SN='N' AND GIROC_SN='N' AND GIROC_PAG='N' AND GIRENAS_SN='N'"
                          " AND INTLETS_SN='N' AND STAGES_SN='N' AND DETINTS_SN='N' AND LANECOM='N'"),
              1);
    QueryText("UPDATE CONTROPA SET SOTTOEURO='0101010001', CAUCOEURO='ARR', RDART='X', RDAXML=12.5");
    for (const char* code : {"", "ANY", "00001"}) {
        QVObjCONTROPA read(Db());
        ASSERT_TRUE(read.FindByCode(code)) << code;
        EXPECT_STREQ(read.SOTTOEURO, "0101010001");
        EXPECT_STREQ(read.CAUCOEURO, "ARR");
        EXPECT_STREQ(read.RDART, "X");
        EXPECT_DOUBLE_EQ(read.RDAXML, 12.5);
        EXPECT_STREQ(read.LANECOM, "N");
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(QVObjCONTROPATest, AlternativeCausalsTakeThePlaceOfTheOrdinaryOnes) {
    QVObjCONTROPA table(Db());
    ASSERT_TRUE(table.CreateTable(0));
    QueryText("UPDATE CONTROPA SET RIMESSADIR='RD', TRATTA='TR', TRATTA_S='TRS', RICEVUTABA='RB', RICEVUT_S='RBS',"
              " CESSIONE='CE', TRATTAACCE='TA', TRATTAAC_S='TAS', RIBA='RI', RIBA_S='RIS', CAMBIALE='CA',"
              " CAMBIALE_S='CAS', BONIFICOBA='BO', RID='RID', RID_P='RP', STRID='0100000001'");
    QVObjCONTROPA read(Db());
    for (int run = 0; run < 2; ++run) {  // a second read gives the same exchange
        ASSERT_TRUE(read.ReadWithAlternativeEffectCausals());
        EXPECT_TRUE(read.AlternativeCausalsActive());
        // Causals read back at their width of three.
        const char* const expected[18] = {"RD ", "TRS", "RBS", "CE ", "", "", "TAS", "RIS", "", "CAS",
                                          "BO ", "", "RID", "TR ", "RB ", "TA ", "RI ", "CA "};
        for (int entry = 0; entry < 18; ++entry) EXPECT_STREQ(read.EffectCausals[entry], expected[entry]) << entry;
        EXPECT_STREQ(read.EffectCausals2[12], "RP ");
        EXPECT_STREQ(read.EffectAccounts[12], "0100000001");
    }
    ASSERT_TRUE(read.FindByCode(""));
    EXPECT_FALSE(read.AlternativeCausalsActive());
    EXPECT_STREQ(read.EffectCausals[1], "TR ");
    EXPECT_STREQ(read.EffectCausals[13], "TRS");
}

TEST_P(QVObjCONTROPATest, WithoutARowTheExchangeAnswersFalse) {
    QVObjCONTROPA table(Db());
    ASSERT_TRUE(table.CreateTable(0));
    QueryText("DELETE FROM CONTROPA");
    QVObjCONTROPA read(Db());
    EXPECT_FALSE(read.FindByCode(""));
    EXPECT_FALSE(read.ReadWithAlternativeEffectCausals());
    EXPECT_TRUE(read.AlternativeCausalsActive());
}

TEST_P(QVObjCONTROPATest, ATableThatCannotBeMadeAnswersFalseAndKeepsItsRow) {
    QVObjCONTROPA table(Db());
    ASSERT_TRUE(table.CreateTable(0));
    QueryText("UPDATE CONTROPA SET CASSA='1801000001'");
    QVObjCONTROPA again(Db());
    EXPECT_FALSE(again.CreateTable(0));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM CONTROPA"), 1);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM CONTROPA WHERE CASSA='1801000001'"), 1);
}

TEST(QVObjCONTROPAEffectType, CodesOfThePaymentTermsGiveTheirEntry) {
    const struct {
        const char* code;
        int entry;
    } cases[] = {{"0", 0}, {"1", 1}, {"5", 5}, {"9", 9}, {"B", 10}, {"A", 11}, {"F", 12}, {"7 ", 7},
                 {"", -1},  {" ", -1}, {"b", -1}, {"C", -1}, {"10", -1}, {"A1", -1}, {nullptr, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(QVObjCONTROPA::EffectTypeEntry(c.code), c.entry) << (c.code ? c.code : "(null)");
}

TEST_P(QVObjCONTROPATest, TheRecordTextHoldsItsValuesAndReadsBack) {
    QVObjCONTROPA record(Db());
    std::snprintf(record.CONTROACQ, sizeof record.CONTROACQ, "%s", "0401000001");
    std::snprintf(record.EffectCausals[12], QVObjCONTROPA::CausalSize, "%s", "RID");
    std::snprintf(record.EffectCausals[13], QVObjCONTROPA::CausalSize, "%s", "ALT");
    std::snprintf(record.CAUSALALTR, sizeof record.CAUSALALTR, "%s", "ZZZ");
    record.ESPESEINSO = 3.25;
    std::string path = WorkFolder() + "/contropa.txt";
    FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(record.WriteRecord(out));
    std::fclose(out);
    int lines = 0;
    FILE* in = std::fopen(path.c_str(), "r");
    for (int c; (c = std::fgetc(in)) != EOF;) lines += c == '\n';
    std::fclose(in);
    EXPECT_EQ(lines, 1 + 112);  // the object id line, then the values; the alternative causals are not written
    QVObjCONTROPA back(Db());
    in = std::fopen(path.c_str(), "r");
    ASSERT_TRUE(back.ReadRecord(in));
    std::fclose(in);
    EXPECT_STREQ(back.CONTROACQ, "0401000001");
    EXPECT_STREQ(back.EffectCausals[12], "RID");
    EXPECT_STREQ(back.EffectCausals[13], "");
    EXPECT_STREQ(back.CAUSALALTR, "ZZZ");
    EXPECT_DOUBLE_EQ(back.ESPESEINSO, 3.25);
}

}  // namespace

TELVO_DB_TEST_SUITE(QVObjCONTROPATest);
