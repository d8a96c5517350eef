// The readers of received PEPPOL orders, on order files written for the tests and on hostile files.
#include "vat/QVPeppolOrder.h"
#include "vat/QVPeppolParty.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

std::string Fixture(const char* name)
{
    const char* folder = std::getenv("TELVO_FIXTURES");
    return std::string(folder != nullptr ? folder : "tests/fixtures") + "/peppol/" + name;
}

std::string OrderWith(const std::string& buyerName, const std::string& extra = "")
{
    return "<?xml version=\"1.0\"?><Order>"
           "<CustomizationID>urn:fdc:peppol.eu:poacc:trns:order:3</CustomizationID>"
           "<ProfileID>urn:fdc:peppol.eu:poacc:bis:order_only:3</ProfileID><ID>X</ID>" +
           extra +
           "<BuyerCustomerParty><Party><EndpointID>E1</EndpointID><PartyName><Name>" + buyerName +
           "</Name></PartyName><PostalAddress/><PartyTaxScheme><CompanyID>IT1</CompanyID></PartyTaxScheme>"
           "</Party></BuyerCustomerParty></Order>";
}

} // namespace

TEST(PeppolOrderTest, PrefixedOrderIsReadWhole)
{
    QVPeppolOrder order;
    order.Init(("  " + Fixture("order-prefixed.xml") + "  ").c_str(), "DOC15");
    ASSERT_TRUE(order.Read());
    EXPECT_EQ(order.status, 10);
    EXPECT_STREQ(order.documentNumber, "DOC15");
    EXPECT_EQ(std::string(order.fileName), Fixture("order-prefixed.xml"));
    EXPECT_STREQ(order.orderId, "ORD-2024-000123");
    EXPECT_STREQ(order.issueDate, "20240317");
    EXPECT_STREQ(order.validityEndDate, "20240630");
    EXPECT_STREQ(order.tenderCode, "Z1A2B3C4D5");
    EXPECT_STREQ(order.projectCode, "J11B19000120007");
    EXPECT_STREQ(order.deliveryName, "Magazzino dell`Ente");
    EXPECT_STREQ(order.deliveryStreet, "Via dell`Industria 12");
    EXPECT_STREQ(order.deliveryStreet2, "");
    EXPECT_STREQ(order.deliveryCity, "Milano");
    EXPECT_STREQ(order.deliveryPostalZone, "20100");
    EXPECT_STREQ(order.deliverySubentity, "MI");
    EXPECT_STREQ(order.deliveryFrom, "20240401");
    EXPECT_STREQ(order.deliveryTo, "20240415");
}

TEST(PeppolOrderTest, OrderUnderWrapperWithoutProjectOrValidity)
{
    QVPeppolOrder order;
    order.Init(Fixture("order-wrapped.xml").c_str(), "");
    ASSERT_TRUE(order.Read());
    EXPECT_EQ(order.status, -10);
    EXPECT_STREQ(order.orderId, "A-1");
    EXPECT_STREQ(order.issueDate, "20251201");
    EXPECT_STREQ(order.tenderCode, "TENDER12345678"); // cut to 14 characters
    EXPECT_STREQ(order.projectCode, "");
    EXPECT_STREQ(order.validityEndDate, "        ");
    EXPECT_STREQ(order.deliveryFrom, "        ");
    EXPECT_STREQ(order.deliveryName, "");
}

TEST(PeppolOrderTest, WrongTransactionOrProfileIsRefused)
{
    struct Case {
        const char* file;
        int status;
    } cases[] = {{"order-long-profile.xml", -3}, {"order-other-transaction.xml", -2}};
    for (const Case& c : cases) {
        QVPeppolOrder order;
        order.Init(Fixture(c.file).c_str(), "");
        EXPECT_FALSE(order.Read()) << c.file;
        EXPECT_EQ(order.status, c.status) << c.file;
        EXPECT_STREQ(order.orderId, "") << c.file;
    }
}

TEST(PeppolOrderTest, ClearKeepsFileNameAndDocumentNumber)
{
    QVPeppolOrder order;
    order.Init(Fixture("order-prefixed.xml").c_str(), "N1");
    ASSERT_TRUE(order.Read());
    order.Clear();
    EXPECT_EQ(order.status, -1);
    EXPECT_STREQ(order.orderId, "");
    EXPECT_STREQ(order.issueDate, "        ");
    EXPECT_STREQ(order.documentNumber, "N1");
    EXPECT_EQ(std::string(order.fileName), Fixture("order-prefixed.xml"));
}

TEST(PeppolPartyTest, ItalianBuyerAndForeignInvoiceeWithoutAddress)
{
    QVPeppolOrder order;
    order.Init(Fixture("order-prefixed.xml").c_str(), "");
    ASSERT_TRUE(order.Read());

    QVPeppolParty buyer;
    ASSERT_TRUE(buyer.Read(order, "BuyerCustomerParty"));
    EXPECT_EQ(buyer.status, 8);
    EXPECT_FALSE(buyer.customerParty);
    EXPECT_STREQ(buyer.endpointId, "UFABCD");
    EXPECT_STREQ(buyer.country, "IT");
    EXPECT_STREQ(buyer.taxId, "01234567890");
    EXPECT_STREQ(buyer.name, "Comune di Sant`Anna");
    EXPECT_STREQ(buyer.street, "Via Roma 1");
    EXPECT_STREQ(buyer.street2, "Palazzo Civico");
    EXPECT_STREQ(buyer.city, "Citt\xE0 di Prova"); // Windows-1252
    EXPECT_STREQ(buyer.postalZone, "00100");
    EXPECT_STREQ(buyer.subentity, "RM");

    QVPeppolParty invoicee;
    EXPECT_FALSE(invoicee.Read(order, "AccountingCustomerParty"));
    EXPECT_EQ(invoicee.status, -8);
    EXPECT_TRUE(invoicee.customerParty);
    EXPECT_STREQ(invoicee.country, "");
    EXPECT_STREQ(invoicee.taxId, "DE123456789");
    EXPECT_STREQ(invoicee.name, "Beispiel GmbH");

    QVPeppolParty missing;
    EXPECT_FALSE(missing.Read(order, "SellerSupplierParty"));
    EXPECT_EQ(missing.status, -6);
}

TEST(PeppolPartyTest, ShortItalianTaxIdentifierIsPaddedToElevenAndMissingTaxIdStopsAtSeven)
{
    ScratchFolder folder;
    QVPeppolOrder order;
    order.Init(folder.Write("o.xml", OrderWith("A")).c_str(), "");
    ASSERT_TRUE(order.Read());
    QVPeppolParty party;
    ASSERT_TRUE(party.Read(order, "BuyerCustomerParty"));
    EXPECT_STREQ(party.taxId, "1          ");

    std::string noTax = "<Order><BuyerCustomerParty><Party><EndpointID>E1</EndpointID></Party></BuyerCustomerParty></Order>";
    order.Init(folder.Write("t.xml", noTax).c_str(), "");
    EXPECT_FALSE(party.Read(order, "BuyerCustomerParty"));
    EXPECT_EQ(party.status, -7);
    EXPECT_STREQ(party.endpointId, "E1");
}

// Files that are no order, or orders with hostile values: a clear result, never a crash, and
// texts cut at whole characters into their fields.
TEST(PeppolOrderTest, HostileFilesGiveAClearResult)
{
    ScratchFolder folder;
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    std::string huge = OrderWith("H") + std::string(17 * 1024 * 1024, ' ');
    ::mkdir(folder.File("folder.xml").c_str(), 0700);
    ::mkfifo(folder.File("pipe.xml").c_str(), 0600);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty.xml", ""},
        {"malformed.xml", "<Order><CustomizationID>urn</Order>"},
        {"comment.xml", "<!-- nothing -->"},
        {"deep.xml", deep},
        {"huge.xml", huge},
        {"utf16.xml", std::string("\xFF\xFE<\0O\0r\0d\0e\0r\0/\0>\0", 18)},
        {"binary.xml", std::string("\0\x01\x02\x81\x8D", 5)},
    };
    for (const Case& c : cases) {
        QVPeppolOrder order;
        order.Init(folder.Write(c.name, c.bytes).c_str(), "");
        EXPECT_FALSE(order.Read()) << c.name;
        EXPECT_EQ(order.status, -1) << c.name;
        QVPeppolParty party;
        EXPECT_FALSE(party.Read(order, "BuyerCustomerParty")) << c.name;
        EXPECT_EQ(party.status, -6) << c.name;
    }
    for (const char* name : {"folder.xml", "pipe.xml", "does-not-exist.xml"}) {
        QVPeppolOrder order;
        order.Init(folder.File(name).c_str(), "");
        EXPECT_FALSE(order.Read()) << name;
        EXPECT_EQ(order.status, -1) << name;
    }
}

TEST(PeppolPartyTest, WrongEncodingsAndUnassignedBytesAreReplacedAndLongTextsCutWhole)
{
    struct Case {
        std::string name;       // as written in the file
        std::string expected;   // Windows-1252, as stored
    } cases[] = {
        {"Caf\xE9 Latin-1", "Caf? Latin-1"},                        // not UTF-8
        {"A\xC2\x81" "B\xC2\x8D" "C\xC2\x8F" "D\xC2\x90" "E\xC2\x9D", "A?B?C?D?E?"}, // unassigned bytes
        {"Euro \xE2\x82\xAC", "Euro \x80"},
        {std::string(49, 'x') + "\xC3\xA8\xC3\xA8", std::string(49, 'x') + "\xE8"}, // cut after one whole letter
        {"\xE4\xB8\xAD\xE6\x96\x87", "??"},                          // characters without a byte
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        QVPeppolOrder order;
        order.Init(folder.Write("e.xml", OrderWith(c.name)).c_str(), "");
        ASSERT_TRUE(order.Read());
        QVPeppolParty party;
        ASSERT_TRUE(party.Read(order, "BuyerCustomerParty"));
        EXPECT_EQ(std::string(party.name), c.expected);
    }
}
