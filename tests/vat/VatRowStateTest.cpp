// The one-statement state updates, deletions and lookups of the VAT rows on both databases: what
// each statement changes, which rows it addresses, a blank number, a quote in a value, a caller's
// transaction left to the caller, and the index rebuild.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "vat/QVObjMOVIVA.h"
#include "CopyText.h"

#include <cstdio>
#include <functional>
#include <string>


class VatRowStateTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        // Registration 1 with two rows, registration 2 with one.
        Add("0000001", 2);
        Add("0000002", 1);
    }
    void Add(const char* number, int count) {
        QVObjMOVIVA record(Db());
        Set(record.NUMERO, number);
        Set(record.DATAREG, "20240110");
        Set(record.NUMPROTOC, "0000001");
        Set(record.REGISTRO, "V1");
        Set(record.SOTTOCONTO, "0001000001");
        Set(record.TEMPORA_SN, "S");
        for (int i = 0; i < count; ++i) ASSERT_TRUE(record.Insert(false));
    }
    // The columns of every row, "NUMERO/RIGA:values" joined by blanks, NULL as "-".
    std::string State(const char* columns) {
        std::string text;
        for (const char* key : {"0000001000", "0000001001", "0000002000"}) {
            std::string number(key, 7), row(key + 7);
            std::string values = QueryText("SELECT " + std::string(columns) + " FROM MOVIVA WHERE NUMERO='" + number +
                                           "' AND RIGA='" + row + "'");
            text += (text.empty() ? "" : " ") + values;
        }
        return text;
    }
    std::string Flags() {
        return State("COALESCE(COMUNIC_SN,'-') || COALESCE(FORZATO_SN,'-') || COALESCE(VALIDAT_SN,'-')");
    }
};

TEST_P(VatRowStateTest, UpdatesAddressTheirRegistrationOrRow) {
    QVObjMOVIVA rows(Db());
    struct Case {
        const char* name;
        std::function<bool()> run;
        const char* columns;
        const char* expected;
    } cases[] = {
        {"paid", [&] { return rows.SetPaid("0000001", "S"); }, "PAGATA_SN", "S S N"},
        {"validated", [&] { return rows.SetValidatedAndCommunicated("0000002"); }, "VALIDAT_SN || COALESCE(COMUNIC_SN,'-')", "N- N- SS"},
        {"event", [&] { return rows.SetEventCode("0000001", "EV'1"); }, "COALESCE(TRIM(CODEVENTO),'-')", "EV'1 EV'1 -"},
        {"payment mode", [&] { return rows.SetPaymentMode("0000002", "B"); }, "MODPAGAM", "A A B"},
        {"row communicated", [&] { return rows.SetRowCommunicated("0000001", "001", "S"); }, "COALESCE(COMUNIC_SN,'-')", "- S -"},
        {"split payment", [&] { return rows.SetSplitPayment("0000002"); }, "SPLITPA_SN", "N N S"},
        {"forced", [&] { return rows.SetForcedCommunication("0000001", true); }, "COALESCE(COMUNIC_SN,'-') || FORZATO_SN", "NS NS -N"},
        {"not forced", [&] { return rows.SetForcedCommunication("0000001", false); }, "COALESCE(COMUNIC_SN,'-') || FORZATO_SN", "-N -N -N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET PAGATA_SN='N', VALIDAT_SN='N', COMUNIC_SN=NULL, "
                                        "FORZATO_SN='N', CODEVENTO=NULL, MODPAGAM='A', SPLITPA_SN='N'"));
        EXPECT_TRUE(c.run());
        EXPECT_EQ(State(c.columns), c.expected);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(VatRowStateTest, ABlankNumberRunsNoStatement) {
    QVObjMOVIVA rows(Db());
    EXPECT_FALSE(rows.SetValidatedAndCommunicated("       "));
    EXPECT_FALSE(rows.ResetValidation("", true));
    EXPECT_FALSE(rows.SetCommunicationFlags("", false));
    EXPECT_FALSE(rows.SetReference("", "0000009", ""));
    EXPECT_FALSE(rows.SetEventCode(nullptr, "E"));
    EXPECT_FALSE(rows.SetPaymentMode("", "B"));
    EXPECT_FALSE(rows.SetRowCommunicated("0000001", "", "S"));
    EXPECT_FALSE(rows.SetForcedCommunication("", true));
    EXPECT_FALSE(rows.SetSplitPayment(""));
    EXPECT_TRUE(rows.ConfirmTemporary()) << "a cleared record touches nothing";
    EXPECT_TRUE(rows.SetPaid("", "S")) << "executed, matching no row";
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA WHERE PAGATA_SN='S' OR SPLITPA_SN='S' OR TEMPORA_SN='N'"), "0");
}

TEST_P(VatRowStateTest, ValidationKeysAndCommunicationFlags) {
    QVObjMOVIVA rows(Db());
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET VALIDAT_SN='S', COMUNIC_SN='S', FORZATO_SN='S'"));
    EXPECT_TRUE(rows.ResetValidation("0000001001", true));
    EXPECT_EQ(Flags(), "SSS -SN SSS") << "number and row: that row";
    EXPECT_TRUE(rows.ResetValidation("0000001", false));
    EXPECT_EQ(Flags(), "SSN -SN SSS") << "number alone: every row";
    EXPECT_TRUE(rows.ResetValidationAndForcing("0000002", true));
    EXPECT_EQ(Flags(), "SSN -SN --N");

    struct Case {
        const char* key;
        bool keepEmpty;
        const char* expected;  // COMUNIC_SN, FORZATO_SN, VALIDAT_SN of registration 2 ("" read as empty)
    } cases[] = {
        {"0000002SNS", false, "SNS"},
        {"0000002   ", true, "-"},
        {"0000002   ", false, "S"},
        {"0000002NX", true, "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(rows.SetCommunicationFlags(c.key, c.keepEmpty));
        std::string flags = QueryText("SELECT COALESCE(COMUNIC_SN,'-') || COALESCE(TRIM(FORZATO_SN),'') || "
                                      "COALESCE(TRIM(VALIDAT_SN),'') FROM MOVIVA WHERE NUMERO='0000002'");
        EXPECT_EQ(flags, c.expected);
    }
}

TEST_P(VatRowStateTest, ReferenceTemporaryAndDeletions) {
    QVObjMOVIVA rows(Db());
    EXPECT_TRUE(rows.SetReference("0000001", "0000009", ""));
    EXPECT_EQ(State("COALESCE(CODRIFERI,'-') || RIFANNPREC"), "0000009N 0000009N -N");
    Set(rows.RIFANNPREC, "S");
    EXPECT_TRUE(rows.SetReference("0000002", "00'0008", "EV"));
    EXPECT_EQ(State("COALESCE(TRIM(CODRIFERI),'-') || RIFANNPREC || COALESCE(TRIM(CODEVENTO),'')"),
              "0000009N 0000009N 00'0008SEV");

    ASSERT_TRUE(rows.FindByCode("0000001000"));
    EXPECT_TRUE(rows.ConfirmTemporary());
    EXPECT_EQ(State("TEMPORA_SN"), "N N S");

    EXPECT_TRUE(rows.DeleteByNumber("0000001' OR ''='"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA"), "3") << "a quote stays a value";
    EXPECT_TRUE(rows.DeleteInvoiceRows("0000001"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA"), "1");
    EXPECT_TRUE(rows.DeleteByNumber("0000002"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA"), "0");
}

TEST_P(VatRowStateTest, UpdatesJoinTheCallersTransaction) {
    Db()->EnableTransactions(true);
    QVObjMOVIVA rows(Db());
    ASSERT_TRUE(rows.SetPaid("0000001", "S"));
    ASSERT_TRUE(rows.SetSplitPayment("0000002"));
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA WHERE PAGATA_SN='S' OR SPLITPA_SN='S'"), "0")
        << "nothing was committed by the updates";
}

TEST_P(VatRowStateTest, FindByProtocolLeavesOutSplitPaymentAndCancelledRows) {
    QVObjMOVIVA rows(Db());
    rows.SetYearFilter("2024xx");
    rows.SetRegisterFilter("V1");
    EXPECT_STREQ(rows.YearFilter(), "2024");
    EXPECT_STREQ(rows.RegisterFilter(), "V1");
    ASSERT_TRUE(rows.FindByProtocol("00000010001000001", true));
    EXPECT_STREQ(rows.NUMERO, "0000001");
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET SPLITPA_SN='S' WHERE NUMERO='0000001'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET STATO='*' WHERE NUMERO='0000002'"));
    EXPECT_FALSE(rows.FindByProtocol("00000010001000001", false));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET STATO='S', PAGATA_SN='S' WHERE NUMERO='0000002'"));
    EXPECT_FALSE(rows.FindByProtocol("00000010001000001", true)) << "paid";
    ASSERT_TRUE(rows.FindByProtocol("00000010001000001", false));
    EXPECT_STREQ(rows.NUMERO, "0000002");
    Set(rows.CODEVENTO, "FOUND");
    ASSERT_TRUE(rows.Update(false)) << "the row found is the one updated";
    EXPECT_EQ(QueryText("SELECT TRIM(CODEVENTO) FROM MOVIVA WHERE NUMERO='0000002'"), "FOUND");

    QVObjMOVIVA suspended(Db(), "MOVIVA", false, true);
    suspended.SetYearFilter("2024");
    suspended.SetRegisterFilter("V1");
    EXPECT_FALSE(suspended.FindByProtocol("00000010001000001", false));
    suspended.SetRegisterFilter("");
    EXPECT_STREQ(suspended.RegisterFilter(), "");
}

TEST_P(VatRowStateTest, IndexesAreRebuiltWhereNoneExisted) {
    QVObjMOVIVA rows(Db());
    EXPECT_TRUE(rows.RebuildIndexes());
    EXPECT_TRUE(rows.RebuildIndexes()) << "dropped and created again";
    Errors().clear();
}

TELVO_DB_TEST_SUITE(VatRowStateTest);
