// The company contacts and shipping addresses of a range of parties on both databases: the exact
// line sequence of the contacts print (two contacts of one party, one of the next, with and
// without the mail line, one role lookup for consecutive contacts of one role) and of the
// addresses print (a domestic and a foreign address).
#include "db/QVDbase.h"
#include "partners/QVObjCLIFOReferences.h"
#include "partners/QVObjTABRIAZ.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABMANS.h"
#include "vat/QVObjCLIFO.h"

#include <string>
#include <vector>

class PartyReferencesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjCLIFO(Db(), "C", false, 6, false).CreateTable(0));
        ASSERT_TRUE(QVObjTABRIAZ(Db(), Db(), false, 6).CreateTable(0));
        ASSERT_TRUE(QVObjTABMANS(Db()).CreateTable(0));
        ASSERT_TRUE(QVObjSTATIEST(Db()).CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TABLE INDSPED (TIPO VARCHAR(1), CODCF VARCHAR(10), CODIND VARCHAR(3), RAGSOC VARCHAR(50), "
            "INDIR VARCHAR(35), LOCALITA VARCHAR(35), CAP VARCHAR(5), STATOES VARCHAR(3), COM VARCHAR(4), "
            "DES_COM VARCHAR(50), PTEL VARCHAR(10), TEL VARCHAR(30), PFAX VARCHAR(10), FAX VARCHAR(30), "
            "IVARID VARCHAR(1), PROVINCIA VARCHAR(5), LONGITUDIN VARCHAR(20), LATITUDINE VARCHAR(20))"));
        for (const char* sql : {
                 "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', 'B''1', 'Zeta Bar')",
                 "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', 'C2', 'Alfa Srl')",
                 "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F', 'B''1', 'Fornitore')",
                 "INSERT INTO TABMANS (CODICE, DESCRIZION, STATO) VALUES ('AMM', 'Amministrazione', 'S')",
                 "INSERT INTO STATIEST (CODICE, DENOMINAZI, STATO) VALUES ('  4', 'FRANCIA', 'S')",
                 "INSERT INTO TABRIAZ (TIPOCF, CODCF, CODICE, NOMINATIVO, MANSIONE, TEL, E_MAILL) VALUES "
                 "('C', 'B''1', '001', 'Rossi', 'AMM', '111', 'r@x.it')",
                 "INSERT INTO TABRIAZ (TIPOCF, CODCF, CODICE, NOMINATIVO, MANSIONE) VALUES ('C', 'B''1', '002', 'Verdi', 'AMM')",
                 "INSERT INTO TABRIAZ (TIPOCF, CODCF, CODICE, NOMINATIVO) VALUES ('C', 'C2', '001', 'Neri')",
                 "INSERT INTO TABRIAZ (TIPOCF, CODCF, CODICE, NOMINATIVO) VALUES ('F', 'B''1', '001', 'Altro tipo')",
                 "INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, INDIR, LOCALITA, CAP, STATOES, TEL) VALUES "
                 "('C', 'B''1', '  1', 'Sede', 'Via Roma 1', 'Milano', '20100', '000', '222')",
                 "INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, INDIR, DES_COM, STATOES) VALUES "
                 "('C', 'B''1', '  2', 'Filiale', 'Rue 2', 'Parigi', '  4')",
             })
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    }
    // A fetched text: blank-padded to its width, an empty one left empty.
    static std::string P(std::string text, size_t width) {
        if (!text.empty()) text.resize(width, ' ');
        return text;
    }
    static std::string Line(const std::string& text) {
        std::string line = text.substr(0, 132);
        line.resize(132, ' ');
        return line;
    }
    std::vector<std::string> Print(QVObjCLIFOReferences& references, int kind, const char* from, const char* to,
                                   int order) {
        // The whole selection is one record: its lines up to the last one.
        std::vector<std::string> lines;
        if (!references.BrowseRange(from, to, order)) return lines;
        char buffer[400];
        for (int calls = 0; calls < 100; ++calls) {
            bool last = references.FormatPrintLine(buffer, kind);
            lines.push_back(buffer);
            if (last) {
                lines.push_back("<end>");
                break;
            }
        }
        return lines;
    }
    std::string ContactLine(const char* role, const char* name) {
        std::string roleText = role;
        roleText.resize(30, ' ');
        std::string nameText = P(name, 50);
        nameText.resize(50, ' ');
        return Line(std::string(15, ' ') + roleText + " " + nameText);
    }
    std::string Phones(const char* phone) {
        return Line("               Tel.  " + P(phone, 30) + "   Fax  ");
    }
};

TEST_P(PartyReferencesTest, ContactsOfTwoPartiesWithHeadingsAndEmptyLines) {
    QVObjTABMANS roles(Db());
    QVObjSTATIEST countries(Db());
    QVObjCLIFOReferences references(Db(), false);
    references.SetLookups(&roles, &countries);
    references.SetPartyType('C');
    const std::string blank = Line("");
    const std::vector<std::string> expected = {
        Line("Cliente " + P("B'1", 10) + " " + P("Zeta Bar", 50)),
        blank,
        ContactLine("Amministrazione", "Rossi"),
        Phones("111"),
        Line("               Telex    Internet    E-mail " + P("r@x.it", 64)),
        blank,
        ContactLine("Amministrazione", "Verdi"),
        Phones(""),
        Line("               Telex    Internet    E-mail "),
        blank,
        blank,
        blank,
        Line("Cliente " + P("C2", 10) + " " + P("Alfa Srl", 50)),
        blank,
        ContactLine("", "Neri"),
        Phones(""),
        Line("               Telex    Internet    E-mail "),
        "<end>",
    };
    // By code; the role row goes after the first contact: the second contact of that role is not
    // looked up again.
    std::vector<std::string> lines;
    ASSERT_TRUE(references.BrowseRange("B'1", "C2", 1));
    char buffer[400];
    for (int calls = 0; calls < 40; ++calls) {
        bool last = references.FormatPrintLine(buffer, QVObjCLIFOReferences::ContactsPrint);
        lines.push_back(buffer);
        if (calls == 2) {
            ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TABMANS"));
        }
        if (last) {
            lines.push_back("<end>");
            break;
        }
    }
    EXPECT_EQ(lines, expected);

    references.theMailLine = true;
    lines = Print(references, QVObjCLIFOReferences::ContactsPrint, "B'1", "B'1", 0);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[4], Line("               Telex    Internet "));
    EXPECT_EQ(lines[5], Line("               E-mail: " + P("r@x.it", 64)));
    EXPECT_EQ(lines[11], "<end>");
    EXPECT_EQ(lines[7], ContactLine("", "Verdi")) << "the role no longer exists: blank";

    references.ClearRecord();
    lines = Print(references, QVObjCLIFOReferences::ContactsPrint, "", "ZZ", 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], Line("Cliente " + P("C2", 10) + " " + P("Alfa Srl", 50))) << "by name";
    char other[16] = "resta";
    EXPECT_TRUE(references.FormatPrintLine(other, 7));
    EXPECT_STREQ(other, "");
}

TEST_P(PartyReferencesTest, DomesticAndForeignAddresses) {
    QVObjTABMANS roles(Db());
    QVObjSTATIEST countries(Db());
    QVObjCLIFOReferences references(Db(), true);
    references.SetLookups(&roles, &countries);
    references.SetPartyType('C');
    const std::string blank = Line("");
    EXPECT_EQ(Print(references, QVObjCLIFOReferences::AddressesPrint, "B'1", "B'1", 1),
              (std::vector<std::string>{
                  Line("Cliente " + P("B'1", 10) + " " + P("Zeta Bar", 50)),
                  blank,
                  Line("   Indirizzo   1 " + P("Sede", 50)),
                  Line("   " + P("Via Roma 1", 35) + " - 20100 " + P("Milano", 35)),
                  Line("   Tel.  " + P("222", 30) + "   Fax  "),
                  blank,
                  Line("   Indirizzo   2 " + P("Filiale", 50)),
                  Line("   " + P("Rue 2", 35) + " -  " + P("Parigi", 50)),
                  Line("   Stato: " + P("FRANCIA", 50)),
                  Line("   Tel.     Fax  "),
                  "<end>",
              }));
    references.SetPartyType('X');
    EXPECT_FALSE(references.BrowseRange("", "ZZ", 1)) << "no party type: nothing";
    references.SetPartyType('F');
    EXPECT_FALSE(references.BrowseRange("", "ZZ", 1)) << "the supplier has no addresses";
}

TEST_P(PartyReferencesTest, GraphicalContactsHaveOneRowPerContactWithItsRole) {
    GraphicalReports = true;
    QVObjTABMANS roles(Db());
    QVObjSTATIEST countries(Db());
    QVObjCLIFOReferences references(Db(), false);
    references.SetLookups(&roles, &countries);
    references.SetPartyType('C');
    std::vector<std::string> lines = Print(references, QVObjCLIFOReferences::ContactsPrint, "", "ZZ", 1);
    ASSERT_EQ(lines.size(), 18u) << "the same lines as on paper";
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*references.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 670);
    ASSERT_EQ(dataset.Rows().size(), 3u);
    const char* names[3] = {"Rossi", "Verdi", "Neri"};
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(dataset.Value(row, "TABRIAZ.NOMINATIVO").substr(0, 5), std::string(names[row]).substr(0, 5));
        EXPECT_EQ(dataset.Value(row, "TABMANS.DESCRIZION").substr(0, 15), row < 2 ? "Amministrazione" : "");
    }
    EXPECT_EQ(dataset.Value(2, "CLIFO.RAGIONESOC").substr(0, 8), "Alfa Srl");
}

TELVO_DB_TEST_SUITE(PartyReferencesTest);
