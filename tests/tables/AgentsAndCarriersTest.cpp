// Agents and carriers on both databases: the area filter kept under the search window's modes, the
// supplier data emptied for a missing supplier, the window's checks refusing when they cannot look,
// the commission due (a zero total included), the list print with its legend, and the carriers
// listed once each, with or without their supplier row.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjVETTORICLIFO.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Trim(const char* text) {
    std::string value = text;
    return value.erase(value.find_last_not_of(' ') + 1);
}
}  // namespace

class AgentsAndCarriersTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCLIFO suppliers(Db(), "F", true, 6, false);
        ASSERT_TRUE(suppliers.CreateTable(0));
        QVObjCFVEN data(Db());
        ASSERT_TRUE(data.CreateTable(0));
        QVObjAGENTI agents(Db(), true, 6);
        ASSERT_TRUE(agents.CreateTable(0));
        QVObjVETTORICLIFO carriers(Db(), true, 6);
        ASSERT_TRUE(carriers.CreateTable(0));
        ASSERT_TRUE(AddPartner("F", "1", "Agenzia Uno"));
        ASSERT_TRUE(AddPartner("F", "3", "Trasporti Tre"));
        ASSERT_TRUE(AddPartner("C", "5", "Cliente Cinque"));
        ASSERT_TRUE(AddPartner("C", "6", "Cliente Sei"));
    }
    void TearDown() override {
        CommissionMaturation = false;
        RecordTest::TearDown();
    }
    std::string Key(const char* code) {
        QVObjCLIFO s(Db(), "F", true, 6, false);
        return s.FormatCodeKey(code);
    }
    bool AddPartner(const char* kind, const char* code, const char* name) {
        QVObjCLIFO row(Db(), kind, true, 6, false);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", row.FormatCodeKey(code));
        std::snprintf(row.RAGIONESOC, sizeof row.RAGIONESOC, "%s", name);
        std::snprintf(row.PTEL, sizeof row.PTEL, "02");
        std::snprintf(row.TEL, sizeof row.TEL, "555%s", code);
        return row.Append(false);
    }
    bool AddAgent(const char* code, const char* supplier, const char* area = "", const char* maturing = "N",
                  const char* noDifference = "", double noPercent = 0, const char* difference = "",
                  double percent = 0) {
        QVObjAGENTI row(Db(), true, 6);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.CODFORNITO, sizeof row.CODFORNITO, "%s", Key(supplier).c_str());
        std::snprintf(row.CODCAPOZON, sizeof row.CODCAPOZON, "%s", area);
        std::snprintf(row.MATURAT_SN, sizeof row.MATURAT_SN, "%s", maturing);
        std::snprintf(row.NOPAGLIQPR, sizeof row.NOPAGLIQPR, "%s", noDifference);
        std::snprintf(row.SIPAGLIQPR, sizeof row.SIPAGLIQPR, "%s", difference);
        row.NOPAGPERAC = noPercent;
        row.SIPAGPERAC = percent;
        row.PERCPROVVI = 5;
        return row.Append(false);
    }
    bool AddCarrier(const char* code, const char* supplier) {
        QVObjVETTORICLIFO row(Db(), true, 6);
        std::snprintf(row.CODVETTORE, sizeof row.CODVETTORE, "%s", code);
        std::snprintf(row.CODFORNITO, sizeof row.CODFORNITO, "%s", Key(supplier).c_str());
        return row.Append(false);
    }
    static List Codes(QVObject& record, bool selected, const char* (*code)(QVObject&)) {
        List list;
        for (bool more = selected; more; more = record.Fetch()) list.push_back(Trim(code(record)));
        return list;
    }
    static const char* AgentCode(QVObject& r) { return static_cast<QVObjAGENTI&>(r).CODICE; }
    static const char* CarrierCode(QVObject& r) { return static_cast<QVObjVETTORICLIFO&>(r).CODVETTORE; }
    void AddArea() {
        ASSERT_TRUE(AddAgent("A01", "1"));
        ASSERT_TRUE(AddAgent("A05", "1", "A01"));
        ASSERT_TRUE(AddAgent("B10", "1", "A01"));
        ASSERT_TRUE(AddAgent("C20", "9", "A01"));
        ASSERT_TRUE(AddAgent("D30", "3", "Z99"));
    }
};

// The search modes rewrite the key comparison only: the area stays, the manager's own row too.
TEST_P(AgentsAndCarriersTest, AreaFilterUnderEverySearchMode) {
    Db()->EnableOrderBy(true);
    AddArea();
    QVObjAGENTI agents(Db(), true, 6);
    EXPECT_EQ(Codes(agents, agents.BrowseFrom("B", 0), AgentCode), (List{"B10", "C20", "D30"}));
    agents.SetAreaManagerFilter("A01");
    struct Case {
        int mode;
        const char* value;
        List expected;
    } cases[] = {{0, "B", {"A01", "B10", "C20"}},
                 {1, "B", {"A01", "A05"}},
                 {2, "C", {"A01", "C20"}},
                 {3, "0", {"A01", "A05", "B10", "C20"}},
                 {3, "3", {"A01"}}};
    for (const Case& c : cases) {
        Db()->SetSearchMode(c.mode);
        EXPECT_EQ(Codes(agents, agents.BrowseFrom(c.value, 0), AgentCode), c.expected) << c.mode << c.value;
    }
    agents.SetAreaManagerFilter("A0' OR '1'='1");
    EXPECT_EQ(Codes(agents, agents.BrowseFrom("", 0), AgentCode), List{});
    agents.SetAreaManagerFilter("");
    EXPECT_EQ(Codes(agents, agents.BrowseRange("A05", "C20", 0), AgentCode), (List{"A05", "B10", "C20"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(AgentsAndCarriersTest, SupplierDataFollowTheAgentAndEmptyWhenMissing) {
    Db()->EnableOrderBy(true);
    AddArea();
    QVObjCFVEN data(Db());
    data.SetType("F");
    data.ClearRecord();
    std::snprintf(data.CODCF, sizeof data.CODCF, "%s", Key("1").c_str());
    std::snprintf(data.E_MAILL, sizeof data.E_MAILL, "uno@example.it");
    ASSERT_TRUE(data.Append(false));
    QVObjAGENTI agents(Db(), true, 6);
    ASSERT_TRUE(agents.BrowseFrom("B", 0));
    EXPECT_EQ(Trim(agents.SupplierName), "Agenzia Uno");
    char line[200];
    ASSERT_TRUE(agents.FormatBrowseLine(line, 0));
    EXPECT_EQ(Trim(line), "B10   " + Key("1") + " Agenzia Uno");
    ASSERT_TRUE(agents.Fetch());
    EXPECT_STREQ(agents.CODICE, "C20  ");
    EXPECT_STREQ(agents.SupplierName, "") << "not the previous agent's supplier";
    EXPECT_STREQ(agents.SupplierPhone, "");
    ASSERT_TRUE(agents.Fetch());
    EXPECT_EQ(Trim(agents.SupplierName), "Trasporti Tre");
    ASSERT_TRUE(agents.FindByCode("A01"));
    EXPECT_EQ(Trim(agents.SupplierEmail), "uno@example.it");
    EXPECT_EQ(Trim(agents.SupplierPhone), "5551");
    ASSERT_TRUE(agents.FindByCode("C20"));
    EXPECT_STREQ(agents.SupplierName, "");
    EXPECT_STREQ(agents.SupplierEmail, "");
    EXPECT_EQ(RecordText(agents), "10056\nC20  \n" + Key("9") + "\nA01  \n5.000000\nS\n\n\n");
    ASSERT_TRUE(agents.DeleteAgent());
    EXPECT_FALSE(Exists("AGENTI", "CODICE='C20  '"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(AgentsAndCarriersTest, ChecksRefuseWhenTheyCannotLook) {
    AddArea();
    QVObjAGENTI agents(Db(), true, 6);
    EXPECT_TRUE(agents.IsSupplierUsedByOther("", "A01"));
    EXPECT_TRUE(agents.IsSupplierUsedByOther(Key("1").c_str(), "A01")) << "A05 and B10 have it too";
    EXPECT_FALSE(agents.IsSupplierUsedByOther(Key("3").c_str(), "D30"));
    EXPECT_FALSE(agents.IsSupplierUsedByOther(Key("7").c_str(), "D30"));
    EXPECT_FALSE(agents.HasNoAreaAgents("A01"));
    EXPECT_TRUE(agents.HasNoAreaAgents("B10"));
    EXPECT_TRUE(Errors().empty());
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE AGENTI"));
    EXPECT_TRUE(agents.IsSupplierUsedByOther(Key("7").c_str(), "D30")) << "a failed selection answers in use";
    EXPECT_FALSE(agents.HasNoAreaAgents("B10")) << "a failed selection answers agents present";
    EXPECT_FALSE(Errors().empty());
    Errors().clear();
}

TEST_P(AgentsAndCarriersTest, CommissionDue) {
    ASSERT_TRUE(AddAgent("N", "1", "", "N"));
    ASSERT_TRUE(AddAgent("P1", "1", "", "S", "1", 50, "0"));
    ASSERT_TRUE(AddAgent("P0", "1", "", "S", "0", 0, "1"));
    ASSERT_TRUE(AddAgent("D2", "1", "", "S", "2", 0, "2", 40));
    ASSERT_TRUE(AddAgent("S3", "1", "", "S", "1", 50, "3"));
    ASSERT_TRUE(AddAgent("S4", "1", "", "S", "1", 50, "4", 50));
    ASSERT_TRUE(AddAgent("S9", "1", "", "S", "1", 50, "9"));
    struct Case {
        const char* agent;
        double first, total, second, commission;
        double expected;
        bool settled;
    } cases[] = {
        {"N", 100, 200, 0, 10, 10, false},     {"P1", 100, 100, 0, 10, 5, true},
        {"P0", 100, 100, 0, 10, 0, false},     {"P0", 100, 200, 0, 10, 10, false},
        {"D2", 100, 200, 0, 10, -100, false},  {"S3", 100, 200, 0, 10, -5, false},
        {"S3", 100, -200, 0, 10, 15, false},   {"S3", 100, 0, 0, 10, 0, false},
        {"S4", 100, 200, 0, 10, -2.5, false},  {"S4", 100, 0, 0, 10, 0, false},
        {"S9", 100, 200, 0, 10, -100, false},  {"S3", 0.001, 200, 0.002, 10, 10, false},
        {"S3", 100, 200, 0, -1, -1, false},    {"ZZ", 100, 200, 0, 10, 0, false},
    };
    QVObjAGENTI agents(Db(), true, 6);
    for (const Case& c : cases) {
        bool settled = !c.settled;
        double due = agents.ComputeCommissionDue(c.agent, c.first, c.total, c.second, c.commission, settled);
        EXPECT_DOUBLE_EQ(due, c.expected) << c.agent << " total " << c.total;
        EXPECT_EQ(settled, c.settled) << c.agent;
    }
    EXPECT_STREQ(agents.CODICE, "") << "a missing agent clears the record";
}

TEST_P(AgentsAndCarriersTest, ListPrintWithMaturationAndLegend) {
    GraphicalReports = true;
    CommissionMaturation = true;
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(AddAgent("A1", "1", "", "S", "1", 50, "2", 40));
    ASSERT_TRUE(AddAgent("B2", "9", "A1", "N"));
    QVObjAGENTI agents(Db(), true, 6);
    ASSERT_TRUE(agents.BrowseRange("", "ZZZZZ", 0));
    std::vector<std::pair<std::string, bool>> lines;
    char buffer[400];
    for (int calls = 0; calls < 10; ++calls) {
        bool last = agents.FormatPrintLine(buffer, 0);
        lines.emplace_back(buffer, last);
        if (last) break;
    }
    ASSERT_EQ(lines.size(), 7u);
    const std::string first = "  S    A1      5.00%" + std::string(12, ' ') + Key("1") + "  " +
                              Trim("Agenzia Uno") + std::string(39, ' ') + "       S " + std::string(8, ' ') + " 50.00% " +
                              std::string(14, ' ') + "A1  40.00% ";
    EXPECT_EQ(lines[0], std::make_pair(first, false));
    EXPECT_EQ(lines[1].first.substr(lines[1].first.size() - 59), std::string(50, ' ') + "       N ")
        << "a missing supplier prints no name";
    EXPECT_EQ(lines[2], std::make_pair(std::string(), false));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[3 + i], std::make_pair(std::string(GetMessageText(static_cast<unsigned short>(2502 + i))), i == 3));
    EXPECT_TRUE(agents.FormatPrintLine(buffer, 0)) << "finished until cleared";
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*agents.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 120);
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.RagioneSocialeAgente"), "Agenzia Uno");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.IncassoIniziato"), "A1  40.00%");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.RagioneSocialeAgente"), "");

    CommissionMaturation = false;
    GraphicalReports = false;
    QVObjAGENTI plain(Db(), true, 6);
    ASSERT_TRUE(plain.BrowseRange("", "ZZZZZ", 0));
    EXPECT_TRUE(plain.FormatPrintLine(buffer, 1)) << "one line an agent";
    EXPECT_EQ(std::string(buffer).size(), 2u + 1 + 4 + 5 + 1 + 7 + 3 + 5 + 4 + 10 + 2 + 50);
}

// Each carrier once, found with or without its supplier row, never beside another supplier.
TEST_P(AgentsAndCarriersTest, CarriersComeOnceEach) {
    ASSERT_TRUE(AddCarrier("V1", "1"));
    ASSERT_TRUE(AddCarrier("V2", "8"));
    ASSERT_TRUE(AddCarrier("V3", "3"));
    Db()->EnableOrderBy(true);
    QVObjVETTORICLIFO carriers(Db(), true, 6);
    EXPECT_EQ(Codes(carriers, carriers.BrowseRange("", "ZZZZZ", 0), CarrierCode), (List{"V1", "V3", "V2"}))
        << "ordered by supplier code";
    ASSERT_TRUE(carriers.FindByCode("V2"));
    EXPECT_STREQ(carriers.RAGIONESOC, "") << "the supplier row is missing";
    EXPECT_STREQ(carriers.CODICE, "");
    ASSERT_TRUE(carriers.FindWithSupplier("V3"));
    EXPECT_EQ(Trim(carriers.RAGIONESOC), "Trasporti Tre");
    EXPECT_EQ(Trim(carriers.TEL), "5553");
    std::snprintf(carriers.STATO, sizeof carriers.STATO, "N");
    ASSERT_TRUE(carriers.Update(false));
    EXPECT_EQ(QueryText("SELECT STATO FROM VETTORI WHERE CODVETTORE='V3   '"), "N");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM VETTORI"), "3");
    EXPECT_FALSE(carriers.FindByCode("V1' OR '1'='1"));

    for (int mode : {0, 1, 2, 3}) {
        Db()->SetSearchMode(mode);
        EXPECT_EQ(Codes(carriers, carriers.BrowseFrom(mode == 0 ? "" : mode == 1 ? "V9" : "V", 1), CarrierCode), (List{"V1", "V3"}))
            << "mode " << mode << ": the carriers that have a supplier, once";
    }
    Db()->SetSearchMode(3);
    EXPECT_EQ(Codes(carriers, carriers.BrowseFrom("tre", 0), CarrierCode), (List{"V3"}));
    ASSERT_TRUE(carriers.BrowseFrom("A", 0));
    char line[200];
    ASSERT_TRUE(carriers.FormatBrowseLine(line, 0));
    EXPECT_EQ(Trim(line), "V1    " + Key("1") + " Agenzia Uno");
    ASSERT_TRUE(carriers.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  S      V1       " + Key("1") + " " + Trim(carriers.RAGIONESOC) +
                                     std::string(50 - 11, ' '));

    ASSERT_TRUE(carriers.FindByCode("V2"));
    std::string text = RecordText(carriers);
    EXPECT_EQ(text, "10274\nV2   \n" + Key("8") + "\nS\n\n\n");
    QVObjVETTORICLIFO read(Db(), true, 6);
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_EQ(std::string(read.CODFORNITO), Key("8"));
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(AgentsAndCarriersTest);
