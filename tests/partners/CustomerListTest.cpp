// The customer list on both databases: the selection with each filter and order (a table of
// cases, codes with quotes), the distance from the company (never NaN), and the exact lines of
// the directory (with and without the mail line, with distances and a page per agent) and of the
// internet data, with the spreadsheet cells they write.
#include "admin/QVObjDITTE.h"
#include "db/QVDbase.h"
#include "partners/QVObjCLIFOList.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjTACLCLFO.h"
#include "tables/QVObjTAZOCO.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class CustomerListTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjCLIFO(Db(), "C", false, 6, false).CreateTable(0));
        ASSERT_TRUE(QVObjCFVEN(Db()).CreateTable(0));
        ASSERT_TRUE(QVObjDITTE(Db()).CreateTable(0));
        QVObjCLIFOList::CompanyCode = "D1";
        const char* rows[] = {
            "INSERT INTO DITTE (CODDITTA, LATITUDINE, LONGITUDIN) VALUES ('D1', '45', '9')",
            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, STATO, ALLEGAT_SN, PTEL, TEL) VALUES "
            "('C', 'A''1      ', 'Zeta', 'S', 'S', '02', '111')",
            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, STATO, ALLEGAT_SN, PAIV, CODPAG, LATITUDINE, LONGITUDIN, "
            "FTMAIL_SN, FTE_MAIL) VALUES ('C', 'B2        ', 'Media', 'N', 'N', '12345678901', 'RB', '46', '9', 'S', "
            "'doc@b2.it')",
            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, STATO, ALLEGAT_SN, LATITUDINE, LONGITUDIN) VALUES "
            "('C', 'C3        ', 'Alfa', 'S', 'S', '45', '9')",
            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, STATO) VALUES ('F', 'A''1      ', 'Fornitore', 'S')",
            "INSERT INTO CFVEN (TIPO, CODCF, CODAG, ZONA, FATTPA_SN, E_MAILL) VALUES ('C', 'A''1      ', 'AG1', 'Z1', "
            "'N', 'a@a.it')",
            "INSERT INTO CFVEN (TIPO, CODCF, CODAG, ZONA, FATTPA_SN, CODIBAN, CODLIST, INTERNETL) VALUES ('C', 'B2        ', "
            "'AG2', 'Z2', 'S', 'IT60X0542811101000000123456ABCDEFG', 'L1', 'www.b2.it')",
            "INSERT INTO CFVEN (TIPO, CODCF, CODAG, ZONA, FATTPA_SN) VALUES ('C', 'C3        ', 'AG1', 'Z2', 'N')",
            "INSERT INTO CFVEN (TIPO, CODCF, CODAG) VALUES ('F', 'A''1      ', 'AG9')",
        };
        for (const char* sql : rows) {
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        }
    }
    void TearDown() override {
        QVObjCLIFOList::DistanceSwitch = false;
        QVObjCLIFOList::CompanyCode.clear();
        RecordTest::TearDown();
    }
    std::unique_ptr<QVObjCLIFOList> List() {
        return std::make_unique<QVObjCLIFOList>(Db(), Db(), false, 2, 1, false, 6, 2, "Settore", "Gruppo", "", "");
    }
    static std::vector<std::string> Codes(QVObjCLIFOList& list, bool selected) {
        std::vector<std::string> codes;
        for (bool more = selected; more; more = list.Fetch()) {
            std::string code = list.CODICE;
            codes.push_back(code.erase(code.find_last_not_of(' ') + 1));
        }
        return codes;
    }
    // The lines of the whole print, a party's last one marked.
    static std::vector<std::string> Print(QVObjCLIFOList& list, bool selected, int kind) {
        std::vector<std::string> lines;
        char buffer[512];
        for (bool more = selected; more; more = list.Fetch()) {
            for (int calls = 0; calls < 100; ++calls) {
                std::memset(buffer, 0, sizeof buffer);
                bool last = list.FormatPrintLine(buffer, kind);
                lines.push_back(std::string(buffer) + (last ? "<|" : ""));
                if (last) break;
            }
        }
        return lines;
    }
    static std::string P(std::string text, size_t width) {
        if (!text.empty()) text.resize(width, ' ');
        return text;
    }
};

TEST_P(CustomerListTest, SelectionByFiltersAndOrders) {
    struct Case {
        const char* name;
        void (*set)(QVObjCLIFOList&);
        int order;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"ByCode", [](QVObjCLIFOList&) {}, 1, {"A'1", "B2", "C3"}},
        {"ByName", [](QVObjCLIFOList&) {}, 0, {"C3", "B2", "A'1"}},
        {"ByAgent", [](QVObjCLIFOList&) {}, 2, {"A'1", "C3", "B2"}},
        {"AgentRange", [](QVObjCLIFOList& l) { l.SetAgentRange("AG1", "AG1"); }, 1, {"A'1", "C3"}},
        {"ZoneFrom", [](QVObjCLIFOList& l) { l.SetZoneRange("Z2", ""); }, 1, {"B2", "C3"}},
        {"MissingVat", [](QVObjCLIFOList& l) { std::strcpy(l.theMissingVatFilter, "S"); }, 1, {"A'1", "C3"}},
        {"MissingPayment", [](QVObjCLIFOList& l) { std::strcpy(l.theMissingPaymentFilter, "S"); }, 1, {"A'1", "C3"}},
        {"MissingPriceList", [](QVObjCLIFOList& l) { std::strcpy(l.theMissingPriceListFilter, "S"); }, 1, {"A'1", "C3"}},
        {"ActiveOnly", [](QVObjCLIFOList& l) { std::strcpy(l.theActiveOnlyFilter, "S"); }, 1, {"A'1", "C3"}},
        {"NoAttachments", [](QVObjCLIFOList& l) { l.theAttachmentsFilter = 'N'; }, 1, {"B2"}},
        {"MissingIban", [](QVObjCLIFOList& l) { l.theMissingIbanFilter = 'S'; }, 1, {"A'1", "C3"}},
        {"WithCoords", [](QVObjCLIFOList& l) { l.theWithCoordsFilter = true; }, 1, {"B2", "C3"}},
        {"MissingCoords", [](QVObjCLIFOList& l) { l.theMissingCoordsFilter = true; }, 1, {"A'1"}},
        {"PaInvoices", [](QVObjCLIFOList& l) { l.thePaInvoiceFilter = 'F'; }, 1, {"B2"}},
        {"NotPaInvoices", [](QVObjCLIFOList& l) { l.thePaInvoiceFilter = 'N'; }, 1, {"A'1", "C3"}},
        {"Suppliers", [](QVObjCLIFOList& l) { std::strcpy(l.thePartyType, "F"); }, 1, {"A'1"}},
        {"QuotedAgent", [](QVObjCLIFOList& l) { l.SetAgentRange("A' OR", "'1'='1"); }, 1, {}},
    };
    auto list = List();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->ClearRecord();
        std::strcpy(list->thePartyType, "C");
        c.set(*list);
        EXPECT_EQ(Codes(*list, list->BrowseRange("", "ZZZZZZZZZZ", c.order)), c.codes);
    }
    list->ClearRecord();
    EXPECT_EQ(Codes(*list, list->BrowseRange("A'1", "A'1       ", 1)), (std::vector<std::string>{"A'1"}));
    EXPECT_FALSE(list->BrowseRange("", "ZZ", 3));
    ASSERT_TRUE(list->BrowseRange("B2", "B2", 1));
    EXPECT_STREQ(list->CODIBAN, "IT60X0542811101000000123456ABCDEFG") << "a full IBAN of 34 characters";
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
}

TEST_P(CustomerListTest, DistanceFromTheCompanyIsNeverNaN) {
    auto list = List();
    const struct {
        const char* latitude;
        const char* longitude;
        double km;
    } cases[] = {
        {"45", "9", 0},
        {"46", "9", 111.19},
        {"", "", 5081.73},  // blank reads as 0: the equator at Greenwich
        {"44", "9", 111.19},
    };
    for (const auto& c : cases) {
        double km = list->DistanceKm(c.latitude, c.longitude);
        EXPECT_FALSE(std::isnan(km)) << c.latitude;
        EXPECT_NEAR(km, c.km, 0.01) << c.latitude;
    }
    for (const char* place : {"45.4642035", "41.9027835", "-33.8688197", "0.0000001", "89.9999"}) {
        list->SetCompanyCoordinates(place, "9.1899820");
        double km = list->DistanceKm(place, "9.1899820");
        EXPECT_FALSE(std::isnan(km)) << place;
        EXPECT_NEAR(km, 0, 0.01) << place;
    }
}

TEST_P(CustomerListTest, DirectoryLinesWithAndWithoutMailLine) {
    auto list = List();
    std::vector<std::string> cells;
    list->theSheetMode = true;
    list->theSheetWriter = [&cells](int column, int row, const std::string& text) {
        cells.push_back(std::to_string(row) + ":" + std::to_string(column) + "=" + text);
    };
    std::vector<std::string> lines = Print(*list, list->BrowseRange("A'1", "A'1", 1), QVObjCLIFOList::Directory);
    char first[200];
    std::snprintf(first, sizeof first, "  S   %10.10s %50.50s  %10.10s %30.30s", P("A'1", 10).c_str(),
                  P("Zeta", 50).c_str(), P("02", 10).c_str(), P("111", 30).c_str());
    char second[200];
    std::snprintf(second, sizeof second, "  %10.10s %28.28s %28.28s %28.28s %28.28s", "", "", "", "", P("a@a.it", 64).c_str());
    EXPECT_EQ(lines, (std::vector<std::string>{first, second, "<|"}));
    EXPECT_EQ(cells, (std::vector<std::string>{"1:1=S", "1:2='A'1       ", "1:3=" + P("Zeta", 50), "1:4='02        ",
                                               "1:5=" + P("111", 30), "1:6=" + P("AG1", 5), "1:7='          ", "1:8=",
                                               "1:9=", "1:10=", "1:11=" + P("a@a.it", 64)}));

    list->theMailLine = true;
    list->theShowAgent = true;
    lines = Print(*list, list->BrowseRange("A'1", "A'1", 1), QVObjCLIFOList::Directory);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(first) + "            " + "AG1  ");
    std::snprintf(second, sizeof second, "%10.10s %28.28s %26.26s %64.64s", "", "", "", "");
    EXPECT_EQ(lines[1], second);
    EXPECT_EQ(lines[2], "           E-mail: " + P("a@a.it", 64));
    EXPECT_EQ(lines[3], "<|");
}

TEST_P(CustomerListTest, DirectoryWithDistancesAndAPagePerAgent) {
    QVObjCLIFOList::DistanceSwitch = true;
    auto list = List();
    list->theMaxDistance = 50;
    list->thePagePerAgent = true;
    std::strcpy(list->theLastAgent, "AG1");
    // By agent: A'1 (AG1, no coordinates: left out), C3 (AG1, 0 km), B2 (AG2, 111 km: left out).
    std::vector<std::string> lines = Print(*list, list->BrowseRange("", "ZZ", 2), QVObjCLIFOList::Directory);
    ASSERT_EQ(lines.size(), 4u) << "the one party within 50 km";
    EXPECT_EQ(lines[0].substr(0, 20), "  S   C3         Alf");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 10), "      0.00");
    EXPECT_EQ(lines[2], "<|");
    EXPECT_EQ(lines[3], "<|") << "the parties left out at the end print one empty line";

    list->theMaxDistance = 200;
    lines = Print(*list, list->BrowseRange("", "ZZ", 2), QVObjCLIFOList::Directory);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].substr(6, 2), "C3") << "A'1 has no coordinates";
    EXPECT_EQ(lines[3], "\f") << "a new page for the next agent";
    EXPECT_EQ(lines[4].substr(6, 2), "B2");
    EXPECT_EQ(lines[5].substr(lines[5].size() - 10), "    111.19");

    list->theMaxDistance = 0;
    list->thePagePerAgent = false;
    lines = Print(*list, list->BrowseRange("", "ZZ", 1), QVObjCLIFOList::Directory);
    EXPECT_EQ(lines.size(), 9u) << "no maximum: every party, the distances not shown";
    EXPECT_NEAR(list->theDistance, 0, 0.001) << "the last party (C3) is at the company";
}

TEST_P(CustomerListTest, InternetDataAndItsDataset) {
    GraphicalReports = true;
    auto list = List();
    std::vector<std::string> cells;
    list->theSheetMode = true;
    list->theSheetStatus = true;
    list->theSheetWriter = [&cells](int column, int row, const std::string& text) {
        cells.push_back(std::to_string(row) + ":" + std::to_string(column) + "=" + text);
    };
    std::vector<std::string> lines = Print(*list, list->BrowseRange("B2", "C3", 1), QVObjCLIFOList::InternetData);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Cliente: " + P("B2", 10) + " " + P("Media", 50) + "   Attivo: N");
    EXPECT_EQ(lines[1], "  " + std::string(64, ' ') + "  " + P("www.b2.it", 64));
    EXPECT_EQ(lines[2], "Invio documenti per e-mail: " + P("doc@b2.it", 64));
    EXPECT_EQ(lines[3], "<|");
    EXPECT_EQ(lines[6], "") << "no document sending";
    EXPECT_EQ(cells[0], "1:1='B2        ");
    EXPECT_EQ(cells[2], "1:3=N");
    EXPECT_EQ(cells[5], "1:6=Mail:" + P("doc@b2.it", 64));
    EXPECT_EQ(cells[6], "2:1='C3        ");
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*list->GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 1420);
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DidaMailFax"), "Mail:doc@b2.it");
    EXPECT_EQ(dataset.Value(1, "CLIFO.RAGIONESOC").substr(0, 4), "Alfa");

    char untouched[16] = "resta";
    list->FormatPrintLine(untouched, 7);
    EXPECT_STREQ(untouched, "resta");
}

TEST_P(CustomerListTest, CompleteSheetsOfCustomersAndSuppliers) {
    ASSERT_TRUE(QVObjAGENTI(Db(), true, 6).CreateTable(0));
    ASSERT_TRUE(QVObjTAZOCO(Db()).CreateTable(0));
    ASSERT_TRUE(QVObjTACLCLFO(Db(), "0").CreateTable(0));
    for (const char* sql : {"INSERT INTO TAZOCO (CODICE, DESCRIZION, STATO) VALUES ('Z2', 'Zona due', 'S')",
                            "INSERT INTO TACLCLFO (TIPOTAB, CODICE, DESCRIZION, STATO) VALUES ('0', 'S1', 'Settore uno', 'S')",
                            "UPDATE CFVEN SET CLASSIFIC1='S1', SCONTOCL=12.5, SCONTO5=3 WHERE CODCF='C3        '",
                            "UPDATE CFVEN SET PERCIP_SN='N' WHERE TIPO='F'",
                            "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, STATO) VALUES ('F', 'P9        ', 'Percipiente', 'S')",
                            "INSERT INTO CFVEN (TIPO, CODCF, PERCIP_SN, NOME, COGNOME, DATA_NASC) VALUES "
                            "('F', 'P9        ', 'S', 'Anna', 'Bianchi', '19800215')"}) {
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    }
    GraphicalReports = true;
    auto customers = std::make_unique<QVObjCLIFOList>(Db(), Db(), false, 0, 0, false, 6, 2, "Settore", "Gruppo", "", "");
    std::vector<std::string> cells;
    customers->theSheetMode = true;
    customers->theSheetWriter = [&cells](int column, int, const std::string& text) {
        cells.push_back(std::to_string(column) + "=" + text);
    };
    customers->theSheetNumberWriter = [&cells](int column, int, double value) {
        cells.push_back(std::to_string(column) + "#" + std::to_string(value));
    };
    std::vector<std::string> lines = Print(*customers, customers->BrowseRange("C3", "C3", 1), QVObjCLIFOList::CompleteSheet);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0], "Cliente: " + P("C3", 10) + " " + P("Alfa", 50) + "   Attivo: S");
    EXPECT_EQ(lines[12], "Sconto cliente:  12.50");
    EXPECT_EQ(lines[13], "IVA su omaggi: ") << "no discount lines";
    EXPECT_EQ(lines[26], "Zona: " + P("Z2", 4) + " " + P("Zona due", 30));
    EXPECT_EQ(lines[27], "Banca: " + std::string(15, ' ') + " ");
    EXPECT_EQ(lines[40], "Plafond: " + std::string(18, ' ') + "0") << "the customer block";
    EXPECT_EQ(lines[46], "Tipo Pag. a 30 giorni per art. deperibili:        Tipo Pag. a 60 giorni per art. deperibili:     ");
    EXPECT_EQ(lines[47], "             Settore S1    " + P("Settore uno", 25));
    EXPECT_EQ(lines[48], "              Gruppo") << "a blank classification prints its label";
    EXPECT_EQ(lines[49], "\f<|");

    // Euro amounts: the credit line with two decimals, for this list alone.
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CFVEN SET FIDO=1500, EFIDO=1234.5 WHERE CODCF='C3        '"));
    const int euroDecimals = EuroDecimals;
    const int nationalDecimals = NationalDecimals;
    customers->SetEuroAmounts(true);
    lines = Print(*customers, customers->BrowseRange("C3", "C3", 1), QVObjCLIFOList::CompleteSheet);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[29], "Fido:            1,234.50");
    customers->SetEuroAmounts(false);
    lines = Print(*customers, customers->BrowseRange("C3", "C3", 1), QVObjCLIFOList::CompleteSheet);
    EXPECT_EQ(lines[29], "Fido:               1,500");
    EXPECT_EQ(EuroDecimals, euroDecimals);
    EXPECT_EQ(NationalDecimals, nationalDecimals) << "the amounts of the other windows keep their decimals";

    auto five = std::make_unique<QVObjCLIFOList>(Db(), Db(), false, 5, 2, false, 6, 0, "", "", "", "");
    lines = Print(*five, five->BrowseRange("C3", "C3", 1), QVObjCLIFOList::CompleteSheet);
    ASSERT_EQ(lines.size(), 55u) << "five discounts and two surcharges, no classification";
    EXPECT_EQ(lines[17], "Sconto 5:   3.00");
    EXPECT_EQ(lines[19], "Maggiorazione 2:   0.00");

    std::strcpy(customers->thePartyType, "F");
    lines = Print(*customers, customers->BrowseRange("A'1", "P9", 1), QVObjCLIFOList::CompleteSheet);
    ASSERT_EQ(lines.size(), 41u + 50u);
    EXPECT_EQ(lines[40], "\f<|") << "a supplier without withholding ends after the invoicing period";
    EXPECT_EQ(lines[41].substr(0, 21), "Fornitore: P9        ");
    EXPECT_EQ(lines[81], "Nome: " + P("Anna", 25) + " " + P("Bianchi", 25) + "   Sesso: ");
    EXPECT_EQ(lines[82], "Codice identificativo:    Nascita: 15/02/1980");
}

TELVO_DB_TEST_SUITE(CustomerListTest);

// The shipping and document addresses of the complete sheet are read from the addresses' table:
// a known code prints its name and province, a code the party does not have prints blank.
TEST_P(CustomerListTest, CompleteSheetNamesTheShippingAddresses) {
    ASSERT_TRUE(QVObjAGENTI(Db(), true, 6).CreateTable(0));
    ASSERT_TRUE(QVObjTAZOCO(Db()).CreateTable(0));
    ASSERT_TRUE(QVObjTACLCLFO(Db(), "0").CreateTable(0));
    ASSERT_TRUE(QVObjINDSPED(Db(), Db(), false, 6).CreateTable(0));
    for (const char* sql : {"INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, PROVINCIA, STATO) VALUES "
                            "('C', 'C3        ', '  1', 'Magazzino Alfa', 'MI', 'S')",
                            "INSERT INTO INDSPED (TIPO, CODCF, CODIND, RAGSOC, PROVINCIA, STATO) VALUES "
                            "('C', 'B2        ', '  2', 'Di un altro cliente', 'RM', 'S')",
                            "UPDATE CFVEN SET CODINDSP='  1', CODINDDOC='  2' WHERE CODCF='C3        '"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    auto customers = List();
    std::vector<std::string> lines = Print(*customers, customers->BrowseRange("C3", "C3", 1), QVObjCLIFOList::CompleteSheet);
    std::vector<std::string> addresses;
    for (const std::string& line : lines)
        if (line.rfind("Indirizzo ", 0) == 0) addresses.push_back(line);
    char shipping[200], documents[200];
    std::snprintf(shipping, sizeof shipping, "Indirizzo di spedizione:   1 %-50s %-5s", "Magazzino Alfa", "MI");
    std::snprintf(documents, sizeof documents, "Indirizzo documenti:   2  ");
    EXPECT_EQ(addresses, (std::vector<std::string>{shipping, documents}));
}
