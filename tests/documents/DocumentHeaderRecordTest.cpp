// The document-header record on both databases: its table and five indexes, the defaults of a new
// object, the lookup by number with update and delete through the identifier, the four fixed
// browses and the record text of the first 125 columns.
#include "DocumentHeaderFixture.h"

#include "db/QVDbase.h"

#include <cstring>
#include <sstream>
#include <string>

class DocumentHeaderRecordTest : public DocumentHeaderTest {};
TELVO_DB_TEST_SUITE(DocumentHeaderRecordTest);

TEST_P(DocumentHeaderRecordTest, NewObjectHoldsTheDefaults) {
    QVObjTESDOCUM header(Db(), Db(), "2025");
    EXPECT_EQ(header.GetColumnCount(), 169);
    for (auto [column, expected] :
         {std::pair{"EVASO_SN", "N"}, {"STAMPAT_SN", "N"}, {"DEFINIT_SN", "N"}, {"DAFATTU_SN", "N"},
          {"FATTURATA", "N"}, {"PAXML_SN", "N"}, {"INVIATA_SN", "N"}, {"FLAG5", "N"}, {"RDA_SN", "N"},
          {"STATO", "S"}, {"PRBOLLA_SN", "S"}, {"REVISIO_SN", "S"}, {"ADDSPPA_SN", "S"}, {"VALCONT", "L"},
          {"PERIODOFAT", "A"}, {"NUMERO", ""}, {"ANNOTAZION", ""}, {"IPANSO", ""}, {"TOTIMPORTO", "0"}}) {
        char value[80] = "?";
        ASSERT_TRUE(GetFieldValue(&header, column, value, sizeof value)) << column;
        std::string text = value;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        EXPECT_EQ(text, expected) << column;
    }
    EXPECT_EQ(header.SendResult, 3);
    EXPECT_TRUE(header.RecordFinished);
    EXPECT_FALSE(header.PreSendCheck);
    EXPECT_FALSE(header.IsFolderJoined());
    EXPECT_STREQ(header.GetYear(), "2025");
    EXPECT_EQ(header.GetKeyCount(), 2);
    EXPECT_STREQ(header.GetBrowseTitle(), "Testate Documenti");
    EXPECT_EQ(header.GetKeyCaption(0), nullptr);
    EXPECT_EQ(header.GetKeyMask(1), nullptr);
    char line[200];
    EXPECT_FALSE(header.BrowseFrom("A", 0));
    EXPECT_FALSE(header.FormatBrowseLine(line, 0));
    Set(header.ANNOTAZION, "cambiata");
    header.SendResult = 1;
    header.RecordFinished = false;
    header.ClearRecord();
    EXPECT_STREQ(header.ANNOTAZION, "");
    EXPECT_EQ(header.SendResult, 3);
    EXPECT_TRUE(header.RecordFinished);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderRecordTest, FiveIndexesAndAMissingOneIsBuiltAgain) {
    EXPECT_EQ(IndexCount("TESDOCUM"), "5");
    EXPECT_EQ(IndexTexts("TESDOCUM"),
              PlainIndexTexts({"CREATE INDEX NTESDOCU ON TESDOCUM (NUMERO)",
                               "CREATE INDEX PETCEMTE ON TESDOCUM (NUMEPROTOC,ESERPROTOC,TIPODOCUM,CLI_FOR,EVASO_SN,VAVEVOZED)",
                               "CREATE INDEX NCCTESDO ON TESDOCUM (NUMERO,CLI_FOR,C_F)",
                               "CREATE INDEX EPTCEMTE ON TESDOCUM (ESERPROTOC,NUMEPROTOC,TIPODOCUM,CLI_FOR,EVASO_SN,VAVEVOZED)",
                               "CREATE INDEX NSTESDOC ON TESDOCUM (NUMERO,STAMPAT_SN)"}));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP INDEX NCCTESDO"));
    EXPECT_EQ(IndexCount("TESDOCUM"), "4");
    QVObjTESDOCUM header(Db(), Db(), "2025");
    EXPECT_TRUE(header.RebuildIndexes());
    EXPECT_EQ(IndexCount("TESDOCUM"), "5");
    // Not unique: two headers may share a number.
    ASSERT_TRUE(AddHeader("0000001", {}));
    EXPECT_TRUE(AddHeader("0000001", {}));
}

TEST_P(DocumentHeaderRecordTest, FindUpdateAndDeleteByTheIdentifier) {
    ASSERT_TRUE(AddHeader("0000007", {{"CLI_FOR", "D'ANGELO"}, {"ANNOTAZION", "Consegna dell'ultimo piano"}}));
    ASSERT_TRUE(AddHeader("0000008", {{"CLI_FOR", "MAIL"}}));
    QVObjTESDOCUM header(Db(), Db(), "2025");
    EXPECT_FALSE(header.FindByCode("0000009"));
    EXPECT_FALSE(header.FindByCode("0000007' OR '1'='1"));
    ASSERT_TRUE(header.FindByCode("0000007"));
    EXPECT_EQ(Trimmed(header.ANNOTAZION), "Consegna dell'ultimo piano");
    Set(header.ANNOTAZION, "Portineria 'B'");
    header.TOTIMPORTO = 1234.56;
    ASSERT_TRUE(header.Update(false));
    EXPECT_EQ(Column("0000007", "ANNOTAZION"), "Portineria 'B'");
    EXPECT_DOUBLE_EQ(Number("0000007", "TOTIMPORTO"), 1234.56);
    EXPECT_EQ(Column("0000008", "ANNOTAZION"), "<null>");
    ASSERT_TRUE(header.FindByCode("0000007"));
    ASSERT_TRUE(header.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESDOCUM"), "1");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderRecordTest, FourFixedBrowses) {
    // number, protocol, year, type, kind, counterparty, C_F, warehouse, fulfilled
    struct Row {
        const char *number, *protocol, *year, *type, *kind, *party, *cf, *warehouse, *fulfilled;
    };
    for (const Row& row : {Row{"0000001", "0000010", "2025", "OC", "O", "ROSSI", "C", "001", "N"},
                           Row{"0000002", "0000011", "2025", "OC", "O", "ROSSI", "C", "002", "N"},
                           Row{"0000003", "0000012", "2025", "OC", "O", "ROSSI", "C", nullptr, "N"},
                           Row{"0000004", "0000013", "2025", "OC", "O", "ROSSI", "C", "001", "S"},
                           Row{"0000005", "-999999", "2025", "OC", "O", "ROSSI", "C", "001", "N"},
                           Row{"0000006", "0000014", "2025", "OC", "O", "VERDI", "P", "001", "N"},
                           Row{"0000007", "0000015", "2024", "DT", "T", "VERDI", "P", "001", "S"},
                           Row{"0000008", "0000016", "2024", "D ", "B", "VERDI", "C", "001", "N"}}) {
        std::string insert = std::string("INSERT INTO TESDOCUM (NUMERO, NUMEPROTOC, ESERPROTOC, TIPOPROTOC, TIPODOCUM, "
                                         "CLI_FOR, C_F, VAVEVOZED, EVASO_SN) VALUES ('") +
                             row.number + "','" + row.protocol + "','" + row.year + "','" + row.type + "','" +
                             row.kind + "','" + row.party + "','" + row.cf + "'," +
                             (row.warehouse ? std::string("'") + row.warehouse + "'" : "NULL") + ",'" + row.fulfilled +
                             "')";
        ASSERT_TRUE(Db()->ExecuteDirect(insert.c_str()));
    }
    Db()->EnableOrderBy(true);
    QVObjTESDOCUM header(Db(), Db(), "2025");
    Set(header.TIPODOCUM, "O");
    Set(header.CLI_FOR, "ROSSI");
    struct Case {
        const char* warehouse;
        const char* expected;
    };
    for (const Case& c : {Case{"", "0000001 0000002 0000003"}, Case{"001", "0000001 0000003"},
                          Case{"002", "0000002 0000003"}, Case{"   ", "0000003"}}) {
        Set(header.VAVEVOZED, c.warehouse);
        Set(header.TIPODOCUM, "O");
        Set(header.CLI_FOR, "ROSSI");
        EXPECT_EQ(Numbers(header, header.BrowseRange("ignored", "ignored", 0)), c.expected) << "'" << c.warehouse << "'";
    }
    for (auto [key, expected] : {std::pair{"0000011" "2025" "OC", "0000002"}, {"00000112025OCXX", "0000002"},
                                 {"00000162024D", "0000008"}, {"0000016", ""}, {"00000162024", ""}}) {
        EXPECT_EQ(Numbers(header, header.BrowseRange(key, "", 1)), expected) << key;
    }
    std::string fulfilled = Numbers(header, header.BrowseRange("", "", 2));
    EXPECT_TRUE(fulfilled == "0000004 0000007" || fulfilled == "0000007 0000004") << fulfilled;
    std::string numbered = Numbers(header, header.BrowseRange("VERDI", "", 3));
    EXPECT_TRUE(numbered == "0000006 0000007" || numbered == "0000007 0000006") << numbered;
    EXPECT_EQ(Numbers(header, header.BrowseRange("VERDI' OR '1'='1", "", 3)), "");
    // An unknown mode runs nothing: the selection before it reads on.
    ASSERT_TRUE(header.BrowseRange("", "", 2));
    std::string first = Trimmed(header.NUMERO);
    EXPECT_FALSE(header.BrowseRange("", "", 4));
    EXPECT_FALSE(header.BrowseRange("", "", -1));
    ASSERT_TRUE(header.Fetch());
    EXPECT_EQ(first + " " + Trimmed(header.NUMERO), first == "0000004" ? "0000004 0000007" : "0000007 0000004");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderRecordTest, RecordTextHoldsTheFirst125Columns) {
    ASSERT_TRUE(AddHeader("0000042", {{"ANNOTAZION", "Nota con l'apostrofo"}, {"TARA", "12.5"}, {"CLI_FOR", "ROSSI"},
                                      {"IPANSO", "UFF001"}, {"ECAMBIO", "1936.27"}}));
    QVObjTESDOCUM header(Db(), Db(), "2025");
    ASSERT_TRUE(header.FindByCode("0000042"));
    std::string text = RecordText(header);
    std::istringstream lines(text);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) read.push_back(line);
    ASSERT_EQ(read.size(), 126u);
    EXPECT_EQ(read[0], "10057");
    EXPECT_EQ(read[1].substr(0, 7), "0000042");
    EXPECT_EQ(read[60].substr(0, 20), "Nota con l'apostrofo");
    EXPECT_EQ(read[125], "12.500000");

    QVObjTESDOCUM copy(Db(), Db(), "2025");
    Set(copy.IPANSO, "KEEP");
    copy.ECAMBIO = 7;
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    EXPECT_STREQ(copy.IPANSO, "KEEP") << "columns past the 125th are no part of the text";
    EXPECT_EQ(copy.ECAMBIO, 7);
    EXPECT_FALSE(ReadText(copy, text.substr(0, text.size() / 2))) << "a missing line";
}
