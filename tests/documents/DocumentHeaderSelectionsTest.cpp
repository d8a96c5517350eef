// The header selections on both databases over one set of headers: the batch selection with its
// bounds and the customer filters (also twice on one object), the ranges of kinds R and F, the
// documents of one definitive invoice, and the e-invoice send list with the sent marks that follow
// exactly the headers it lists.
#include "DocumentHeaderFixture.h"

#include "db/QVDbase.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The numbers of a selection without ORDER BY, sorted.
std::string Sorted(const std::string& numbers) {
    std::istringstream in(numbers);
    std::vector<std::string> list;
    for (std::string number; in >> number;) list.push_back(number);
    std::sort(list.begin(), list.end());
    std::string joined;
    for (const std::string& number : list) joined += (joined.empty() ? "" : " ") + number;
    return joined;
}

QVObjTESDOCUM::BatchBounds Blank(QVObjCLIFO* customers) {
    QVObjTESDOCUM::BatchBounds b{};
    b.dateFrom = b.dateTo = b.numberFrom = b.numberTo = b.recipientFrom = b.recipientTo = "";
    b.kind = "C";
    b.type = "FA";
    b.invoicingPeriod = b.unused = b.documentDateFrom = b.documentDateTo = "";
    b.extendedFrom = b.extendedTo = b.agentFrom = b.agentTo = b.currencyLetter = "";
    b.customers = customers;
    return b;
}
}  // namespace

class DocumentHeaderSelectionsTest : public DocumentHeaderTest {
protected:
    void SetUp() override {
        DocumentHeaderTest::SetUp();
        if (HasFatalFailure()) return;
        struct Row {
            const char *number, *protocol, *year, *type, *kind, *cf, *recipient, *date, *agent, *printed, *flag3,
                *area, *paxml, *sent;
        };
        for (const Row& r : {
                 Row{"0000001", "0000001", "2025", "FA", "F", "C", "MAIL", "20250110", "AG1", "N", "1", "Z1", "S", "N"},
                 Row{"0000002", "0000002", "2025", "FA", "F", "C", "FAX", "20250120", "AG2", "S", "1", "Z2", "S", "S"},
                 Row{"0000003", "0000003", "2025", "FA", "F", "C", "POST", "20250205", "AG1", "N", "2", "Z1", "S", "N"},
                 Row{"0000004", "0000004", "2025", "FA", "F", "C", "D'ANGELO", "20250301", "AG1", "N", "1", "Z1", "S", "N"},
                 Row{"0000005", "-999999", "2025", "FA", "F", "C", "MAIL", "20250101", "AG1", "N", "1", "Z1", "S", "N"},
                 Row{"0000006", "0000005", "2024", "FA", "F", "C", "MAIL", "20240101", "AG1", "N", "1", "Z1", "N", "N"},
                 Row{"0000007", "0000001", "2025", "RI", "R", "C", "MAIL", "20250115", "AG1", "N", "1", "Z1", "N", "N"},
                 Row{"0000008", "0000002", "2025", "RI", "R", "C", "D'ANGELO", "20250116", "AG2", "N", "1", "Z1", "N", "N"},
                 Row{"0000009", "0000006", "2025", "FA", "F", "F", "MAIL", "20250110", "AG1", "N", "1", "Z1", "S", "N"},
             }) {
            ASSERT_TRUE(AddHeader(r.number, {{"NUMEPROTOC", r.protocol}, {"ESERPROTOC", r.year}, {"TIPOPROTOC", r.type},
                                             {"TIPODOCUM", r.kind}, {"C_F", r.cf}, {"DESTINATAR", r.recipient},
                                             {"DATAPROTOC", r.date}, {"DATADOCUME", r.date}, {"AGENTE", r.agent},
                                             {"STAMPAT_SN", r.printed}, {"FLAG3", r.flag3}, {"CAPOZONA", r.area},
                                             {"PAXML_SN", r.paxml}, {"INVIATA_SN", r.sent}, {"ESERDEFINI", "2025"},
                                             {"NUMDOCUMEX", r.protocol}}))
                << r.number;
        }
    }
};
TELVO_DB_TEST_SUITE(DocumentHeaderSelectionsTest);

TEST_P(DocumentHeaderSelectionsTest, BatchSelectionByBoundsAndCustomerFilters) {
    QVObjCLIFO customers(Db(), "C", false, 10, false);
    struct Case {
        const char* name;
        void (*adjust)(QVObjTESDOCUM::BatchBounds&, QVObjCLIFO&);
        const char* expected;
    };
    auto none = [](QVObjTESDOCUM::BatchBounds&, QVObjCLIFO&) {};
    for (const Case& c : {
             Case{"every bound blank", none, "0000001 0000002 0000003 0000004"},
             Case{"kind switch", [](auto& b, auto&) { b.type = "F"; b.byDocumentKind = true; },
                  "0000001 0000002 0000003 0000004"},
             Case{"unprinted", [](auto& b, auto&) { b.onlyUnprinted = true; }, "0000001 0000003 0000004"},
             Case{"dates", [](auto& b, auto&) { b.dateFrom = "20250115"; b.dateTo = "20250228"; },
                  "0000002 0000003"},
             Case{"numbers", [](auto& b, auto&) { b.numberFrom = "2"; b.numberTo = "0000003"; }, "0000002 0000003"},
             Case{"zero numbers are no bound", [](auto& b, auto&) { b.numberFrom = "0"; b.numberTo = "abc"; },
                  "0000001 0000002 0000003 0000004"},
             Case{"document dates and agents",
                  [](auto& b, auto&) { b.documentDateTo = "20250215"; b.agentFrom = "AG1"; b.agentTo = "AG1"; },
                  "0000001 0000003"},
             Case{"extended numbers", [](auto& b, auto&) { b.extendedFrom = "0000003"; }, "0000003 0000004"},
             Case{"recipients with a quote", [](auto& b, auto&) { b.recipientFrom = "D'ANGELO"; b.recipientTo = "D'ANGELO"; },
                  "0000004"},
             Case{"hostile bound", [](auto& b, auto&) { b.recipientTo = "Z' OR '1'='1"; }, "0000001 0000002 0000003 0000004"},
             Case{"mail", [](auto&, auto& c) { Set(c.FTMAIL_SN, "S"); }, "0000001"},
             Case{"fax", [](auto&, auto& c) { Set(c.FTFAX_SN, "S"); }, "0000002"},
             Case{"neither mail nor fax", [](auto&, auto& c) { Set(c.FTMAIL_SN, "N"); Set(c.FTFAX_SN, "N"); },
                  "0000003 0000004"},
             Case{"invoicing period", [](auto& b, auto&) { b.invoicingPeriod = "Q"; }, "0000003"},
             Case{"period with a quote", [](auto& b, auto&) { b.invoicingPeriod = "'"; }, ""},
             Case{"suppliers", [](auto& b, auto&) { b.kind = "F"; }, "0000009"},
         }) {
        SCOPED_TRACE(c.name);
        customers.ClearRecord();
        Set(customers.FTMAIL_SN, "");
        Set(customers.FTFAX_SN, "");
        QVObjTESDOCUM::BatchBounds bounds = Blank(&customers);
        c.adjust(bounds, customers);
        QVObjTESDOCUM headers(Db(), Db(), "2025");
        EXPECT_EQ(Sorted(Numbers(headers, headers.SelectForBatch(bounds))), c.expected);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderSelectionsTest, BatchSelectionJoinsTheCustomersOnceAndFiltersTheCurrency) {
    QVObjCLIFO customers(Db(), "C", false, 10, false);
    QVObjTESDOCUM headers(Db(), Db(), "2025");
    for (int call = 0; call < 7; ++call) {
        SCOPED_TRACE(call);
        customers.ClearRecord();
        Set(customers.FTMAIL_SN, call % 2 ? "S" : "");
        Set(customers.FTFAX_SN, "");
        QVObjTESDOCUM::BatchBounds bounds = Blank(&customers);
        bounds.invoicingPeriod = call % 2 ? "" : "M";
        EXPECT_EQ(Sorted(Numbers(headers, headers.SelectForBatch(bounds))), call % 2 ? "0000001" : "0000001 0000002 0000004");
        EXPECT_EQ(headers.GetTableCount(), 2);
    }
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TESDOCUM SET VALCONT='E' WHERE NUMERO='0000003'"));
    QVObjTESDOCUM::BatchBounds bounds = Blank(nullptr);
    bounds.currencyLetter = "E";
    QVObjTESDOCUM plain(Db(), Db(), "2025");
    EXPECT_EQ(Sorted(Numbers(plain, plain.SelectForBatch(bounds))), "0000001 0000002 0000003 0000004")
        << "one currency: the letter is not read";
    ApplicationState::Current().CompanyOptions().SetFlag(50000, true);
    EXPECT_EQ(Sorted(Numbers(plain, plain.SelectForBatch(bounds))), "0000003");
    EXPECT_EQ(plain.GetTableCount(), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderSelectionsTest, RangesOfKindsRAndFAndTheDocumentsOfOneInvoice) {
    QVObjCLIFO customers(Db(), "C", false, 10, false);
    QVObjTESDOCUM headers(Db(), Db(), "2025");
    EXPECT_EQ(Numbers(headers, headers.SelectKindRRange("", "", "", "", "", "", "RI", &customers, "", "", "2025")),
              "0000007 0000008");
    EXPECT_EQ(Numbers(headers, headers.SelectKindRRange("", "", "2", "", "D'ANGELO", "D'ANGELO", "RI", &customers,
                                                        "AG2", "AG2", "2025")),
              "0000008");
    EXPECT_FALSE(headers.SelectKindRRange("", "", "", "", "", "", "RI", &customers, "", "", "2024"));
    EXPECT_EQ(Numbers(headers, headers.SelectKindFRange("", "", "", "", "", "", "1", &customers, "", "", "2025", "", "")),
              "0000005 0000001 0000002 0000004")
        << "kind F in protocol date order, the headers without a protocol number too";
    EXPECT_EQ(Numbers(headers, headers.SelectKindFRange("20250115", "", "", "", "", "", "1", &customers, "AG1", "",
                                                        "2025", "Z1", "Z1")),
              "0000004");
    EXPECT_EQ(Numbers(headers, headers.SelectKindFRange("", "", "", "4", "", "", "1", &customers, "", "", "2025", "Z2", "")),
              "0000002");

    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TESDOCUM SET TIPODEFINI='FA', NUMEDEFINI='0000050', DATADEFINI='20250131' "
                                    "WHERE NUMERO IN ('0000007', '0000008', '0000009')"));
    EXPECT_EQ(Sorted(Numbers(headers, headers.SelectByDefinitiveDocument("FA", "0000050", "20250131", "2025", "MAIL"))),
              "0000007");
    EXPECT_EQ(Numbers(headers, headers.SelectByDefinitiveDocument("FA", "0000050", "20250131", "2025", "D'ANGELO")),
              "0000008");
    EXPECT_FALSE(headers.SelectByDefinitiveDocument("FA", "0000050", "20250131", "2025", "X' OR '1'='1"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderSelectionsTest, SendListAndSentMarksCoverTheSameHeaders) {
    QVObjCLIFO customers(Db(), "C", false, 10, false);
    QVObjTESDOCUM::EInvoiceBounds bounds{"", "", "", "", "", "", "FA", "", &customers};
    struct Case {
        int group;  // -1 every customer, 0 outside the exchange system, 1 through it
        bool sent;
        const char* listed;
    };
    for (const Case& c : {Case{-1, false, "0000001 0000003 0000004"}, Case{0, false, "0000004"},
                          Case{1, false, "0000001 0000003"}, Case{-1, true, "0000002"}, Case{0, true, "0000002"},
                          Case{1, true, ""}}) {
        SCOPED_TRACE(std::to_string(c.group) + (c.sent ? " sent" : " unsent"));
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TESDOCUM SET INVIATA_SN='N'"));
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TESDOCUM SET INVIATA_SN='S' WHERE NUMERO='0000002'"));
        QVObjTESDOCUM list(Db(), Db(), "2025");
        if (c.group >= 0) {
            ASSERT_TRUE(list.JoinCustomerFolder(c.group == 1));
        }
        EXPECT_EQ(Numbers(list, list.SelectEInvoices(bounds, c.sent)), c.listed);
        EXPECT_TRUE(list.SetEInvoicesSent(bounds, c.sent));
        // Exactly the listed headers changed their mark.
        for (const char* number : {"0000001", "0000002", "0000003", "0000004", "0000006", "0000009"}) {
            bool listed = std::string(c.listed).find(number) != std::string::npos;
            bool wasSent = std::string(number) == "0000002";
            EXPECT_EQ(Column(number, "INVIATA_SN"), (listed ? !wasSent : wasSent) ? "S" : "N") << number;
        }
    }
    QVObjTESDOCUM list(Db(), Db(), "2025");
    ASSERT_TRUE(list.JoinCustomerFolder(true));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CFVEN SET CARTWEB='/srv/fatture/mail' WHERE CODCF='MAIL'"));
    QVObjTESDOCUM::EInvoiceBounds one{"20250101", "20250131", "1", "1", "MAIL", "MAIL", "", "F", &customers};
    ASSERT_TRUE(list.SelectEInvoices(one, false));
    EXPECT_EQ(Trimmed(list.NUMERO), "0000001");
    EXPECT_EQ(Trimmed(list.CustomerFolder), "/srv/fatture/mail");
    EXPECT_FALSE(list.Fetch());
    QVObjTESDOCUM::EInvoiceBounds hostile{"", "", "", "", "", "Z' OR '1'='1", "", "", &customers};
    EXPECT_EQ(Numbers(list, list.SelectEInvoices(hostile, false)), "0000001 0000003");
    EXPECT_TRUE(Errors().empty());
}
