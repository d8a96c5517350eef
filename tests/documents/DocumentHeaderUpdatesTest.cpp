// The header updates on both databases, each read back from the table: the fulfilment, printing
// and invoicing flags, the partial updates, the staged update of the editable header and the
// deletions; a document that does not exist answers false; inside the caller's transaction the
// writes are undone by its rollback and kept by its commit.
#include "DocumentHeaderFixture.h"

#include "db/QVDbase.h"

#include <string>

namespace {
constexpr long XmlDocuments = 10244;
constexpr long EInvoices = 90520;
constexpr long SummaryDate = 10362;

QVObjTESDOCUM::HeaderValues EditedHeader(const char* number) {
    QVObjTESDOCUM::HeaderValues v{};
    v.number = number;
    v.protocolNumber = "0000123";
    v.destinationDocument = "";
    v.payment = "RB60";
    v.paymentDate = "20250301";
    v.currencyDiscount = 1.5;
    v.paymentDiscount = 2;
    v.priceList = "L1";
    v.expectedDate = "20250315";
    v.warehouse = "001";
    v.recipient = "D'ANGELO";
    v.destination = "002";
    v.agent = "AG1";
    v.agentCommission = 3;
    v.areaManager = "";
    v.areaCommission = 0;
    v.costCentre = "CC1";
    v.abi = "03069";
    v.cab = "01600";
    v.vatSubjection = "";
    v.stampDuty = "S";
    v.stampVat = "15";
    v.discounts[0] = 10;
    v.discounts[4] = 5;
    v.surcharges[1] = 4;
    v.rateDate = "20250228";
    v.rate = 0;
    v.fulfilled = "N";
    v.invoiced = "N";
    v.definitive = "S";
    v.printed = "N";
    v.toInvoice = "S";
    v.suspendedVat = "N";
    v.goodsAppearance = "SC";
    v.packages = 3;
    v.withholding = "N";
    return v;
}

QVObjTESDOCUM::ShippingValues EditedShipping() {
    QVObjTESDOCUM::ShippingValues v{};
    v.transportBy = "M";
    v.collectionExpenses = "N";
    v.transportCharges = 10;
    v.transportVat = "22";
    v.sundryCharges = 4.5;
    v.sundryVat = "22";
    v.notes = "Consegnare all'ingresso 'B'";
    v.carriage = "F";
    v.shippingMethod = "C";
    v.weight = 12.25;
    v.departureDate = "20250302";
    v.departureTime = "08:30";
    v.deliveryDate = "";
    v.deliveryTime = "";
    v.carriers[0] = "V1";
    v.carriers[1] = "";
    v.carriers[2] = "";
    v.forwarders[0] = "";
    v.forwarders[1] = "";
    v.language = "I";
    v.deliveryNote = false;
    v.name = "L'Officina d'Arte";
    v.address = "Via dell'Orto 1";
    v.town = "Sant'Elpidio";
    v.postalCode = "63811";
    v.goodsDescription = "";
    return v;
}
}  // namespace

class DocumentHeaderUpdatesTest : public DocumentHeaderTest {
protected:
    void SetUp() override {
        DocumentHeaderTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(AddHeader("0000001", {{"TIPODOCUM", "F"}, {"FILEXMLPA", "00042"}, {"BOLLOEL_SN", "S"},
                                          {"NUMEDEFINI", "0000009"}, {"FATTURATA", "S"}, {"DATFATRIEP", "20250131"},
                                          {"TOTIMPORTO", "122"}, {"KMSPEDITI", "80"}}));
        ASSERT_TRUE(AddHeader("0000002", {{"TIPODOCUM", "B"}}));
    }
};
TELVO_DB_TEST_SUITE(DocumentHeaderUpdatesTest);

TEST_P(DocumentHeaderUpdatesTest, FulfilledFlagByMode) {
    QVObjTESDOCUM header(Db(), Db(), "2025");
    struct Case {
        int mode;
        bool answer;
        const char* stored;
    };
    for (const Case& c : {Case{0, true, "S"}, Case{3, true, "N"}, Case{2, true, "S"}, Case{1, false, "S"},
                          Case{4, false, "S"}, Case{-1, false, "S"}}) {
        EXPECT_EQ(header.SetFulfilledFlag("a", "b", "c", "d", "0000001", c.mode), c.answer) << c.mode;
        EXPECT_EQ(Column("0000001", "EVASO_SN"), c.stored) << c.mode;
    }
    EXPECT_EQ(Column("0000002", "EVASO_SN"), "N");
    EXPECT_FALSE(header.SetFulfilledFlag("", "", "", "", "0000099", 0));
    EXPECT_FALSE(header.SetFulfilledFlag("", "", "", "", "0000001' OR '1'='1", 0));
    EXPECT_EQ(Column("0000002", "EVASO_SN"), "N");
}

TEST_P(DocumentHeaderUpdatesTest, MarkPrintedByDefinitiveNumberAndSwitches) {
    struct Case {
        const char* definitive;
        bool xml, einvoice;
        const char* kind;
        const char *invoiced, *definitiveStored, *xmlExist, *paxml, *file, *stamp;
    };
    for (const Case& c : {
             Case{"0000000", false, false, "F", "N", "<null>", "N", "N", "00042", "S"},
             Case{"", true, true, "F", "N", "<null>", "S", "S", "00042", "S"},
             Case{"0000000", true, true, "B", "N", "<null>", "N", "N", "00042", "S"},
             Case{"0000000", false, true, "N", "N", "<null>", "N", "S", "00042", "S"},
             Case{"0000057", true, true, "F", "S", "0000057", "N", "N", "00042", "S"},
         }) {
        SCOPED_TRACE(std::string(c.definitive) + " " + c.kind + (c.xml ? " xml" : "") + (c.einvoice ? " pa" : ""));
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TESDOCUM WHERE NUMERO='0000003'"));
        ASSERT_TRUE(AddHeader("0000003", {{"TIPODOCUM", c.kind}, {"FILEXMLPA", "00042"}, {"BOLLOEL_SN", "S"}}));
        ApplicationState::Current().CompanyOptions().SetFlag(XmlDocuments, c.xml);
        ApplicationState::Current().CompanyOptions().SetFlag(EInvoices, c.einvoice);
        QVObjTESDOCUM header(Db(), Db(), "2025");
        ASSERT_TRUE(header.FindByCode("0000003"));
        EXPECT_TRUE(header.MarkPrinted(c.definitive, "20250228", "2025", "FA", "0000003", "20250227"));
        EXPECT_EQ(Column("0000003", "STAMPAT_SN"), "S");
        EXPECT_EQ(Column("0000003", "FATTURATA"), c.invoiced);
        EXPECT_EQ(Column("0000003", "NUMEDEFINI"), c.definitiveStored);
        EXPECT_EQ(Column("0000003", "XML_EXIST"), c.xmlExist);
        EXPECT_EQ(Column("0000003", "PAXML_SN"), c.paxml);
        EXPECT_EQ(Column("0000003", "FILEXMLPA"), c.file);
        EXPECT_EQ(Column("0000003", "BOLLOEL_SN"), c.stamp);
        if (c.invoiced[0] == 'S') {
            EXPECT_EQ(Column("0000003", "DATADEFINI"), "20250228");
            EXPECT_EQ(Column("0000003", "TIPODEFINI"), "FA");
            EXPECT_EQ(Column("0000003", "ESERDEFINI"), "2025");
            EXPECT_EQ(Column("0000003", "DATFATRIEP"), "20250227");
        }
    }
    QVObjTESDOCUM header(Db(), Db(), "2025");
    EXPECT_FALSE(header.MarkPrinted("0000001", "20250228", "2025", "FA", "0000099", ""));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESDOCUM WHERE STAMPAT_SN='S'"), "1");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderUpdatesTest, ClearInvoicedStateBlanksTheDefinitiveDocument) {
    for (bool summary : {false, true}) {
        ApplicationState::Current().CompanyOptions().SetFlag(SummaryDate, summary);
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TESDOCUM SET FATTURATA='S', NUMEDEFINI='0000009', "
                                        "DATFATRIEP='20250131' WHERE NUMERO='0000001'"));
        QVObjTESDOCUM header(Db(), Db(), "2025");
        EXPECT_TRUE(header.ClearInvoicedState("0000001"));
        EXPECT_EQ(Column("0000001", "FATTURATA"), "N");
        EXPECT_EQ(QueryText("SELECT NUMEDEFINI FROM TESDOCUM WHERE NUMERO='0000001'"), "       ");
        EXPECT_EQ(QueryText("SELECT TIPODEFINI FROM TESDOCUM WHERE NUMERO='0000001'"), "  ");
        EXPECT_EQ(Column("0000001", "DATFATRIEP"), summary ? "" : "20250131");
        EXPECT_FALSE(header.ClearInvoicedState("0000099"));
    }
}

TEST_P(DocumentHeaderUpdatesTest, PartialUpdates) {
    QVObjTESDOCUM header(Db(), Db(), "2025");
    EXPECT_TRUE(header.SetProtocolNumber("0000001", "0000077"));
    EXPECT_EQ(Column("0000001", "NUMEPROTOC"), "0000077");
    EXPECT_TRUE(header.SetDownPayment("0000001", 51.65, 60, 100000));
    EXPECT_EQ(Column("0000001", "FLAG5"), "S");
    EXPECT_DOUBLE_EQ(Number("0000001", "ACCONTO"), 100000);
    EXPECT_DOUBLE_EQ(Number("0000001", "EACCONTO"), 51.65);
    EXPECT_DOUBLE_EQ(Number("0000001", "VACCONTO"), 60);
    EXPECT_TRUE(header.SetPackagesAndWeight("0000001", 4, 18.5));
    EXPECT_DOUBLE_EQ(Number("0000001", "NUMCOLLI"), 4);
    EXPECT_DOUBLE_EQ(Number("0000001", "PESOKG"), 18.5);
    EXPECT_TRUE(header.SetLinkedDocument("0000033", "DT", "20250110", "001", "2025", "0000001"));
    for (auto [column, value] : {std::pair{"NUMECOLLEG", "0000033"}, {"TIPOCOLLEG", "DT"}, {"DATACOLLEG", "20250110"},
                                 {"ESERCOLLEG", "2025"}, {"MAGACOLLEG", "001"}})
        EXPECT_EQ(Column("0000001", column), value) << column;
    EXPECT_FALSE(header.SetLinkedDocument("0000034", "DT", "20250110", "001", "2024", "0000001")) << "another year";
    EXPECT_TRUE(header.SetDestination("0000001", "D'ANGELO", "1'"));
    EXPECT_EQ(Column("0000001", "DESTINATAR"), "D'ANGELO");
    EXPECT_EQ(Column("0000001", "LUOGO_DEST"), "1'");
    EXPECT_EQ(Column("0000002", "DESTINATAR"), "<null>");
    for (const char* missing : {"0000099", "", "0000001' OR '1'='1"}) {
        EXPECT_FALSE(header.SetProtocolNumber(missing, "1")) << missing;
        EXPECT_FALSE(header.SetDownPayment(missing, 1, 1, 1)) << missing;
        EXPECT_FALSE(header.SetPackagesAndWeight(missing, 1, 1)) << missing;
        EXPECT_FALSE(header.SetDestination(missing, "X", "Y")) << missing;
    }
    EXPECT_EQ(Number("0000002", "ACCONTO"), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderUpdatesTest, ValueWiderThanItsColumnIsRefused) {
    QVObjTESDOCUM header(Db(), Db(), "2025");
    struct Case {
        const char* name;
        bool (*write)(QVObjTESDOCUM&);
        const char* column;
    };
    for (const Case& c : {
             Case{"protocol", [](QVObjTESDOCUM& h) { return h.SetProtocolNumber("0000001", "00000771"); }, "NUMEPROTOC"},
             Case{"recipient", [](QVObjTESDOCUM& h) { return h.SetDestination("0000001", "CLIENTE'LUNGO", "1"); },
                  "DESTINATAR"},
             Case{"linked", [](QVObjTESDOCUM& h) { return h.SetLinkedDocument("1", "DT", "20250110", "0011", "2025", "0000001"); },
                  "MAGACOLLEG"},
             Case{"printed", [](QVObjTESDOCUM& h) { return h.MarkPrinted("1", "202501311", "2025", "FA", "0000001", ""); },
                  "DATADEFINI"},
         }) {
        SCOPED_TRACE(c.name);
        Errors().clear();
        EXPECT_FALSE(c.write(header));
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(c.column), std::string::npos) << Errors()[0];
    }
    for (const char* column : {"NUMEPROTOC", "DESTINATAR", "MAGACOLLEG", "DATADEFINI"})
        EXPECT_EQ(Column("0000001", column), "<null>") << column;
    EXPECT_EQ(Column("0000001", "STAMPAT_SN"), "N");
}

TEST_P(DocumentHeaderUpdatesTest, StagedUpdateWritesTheEditedHeader) {
    struct Case {
        const char* abi;
        double rate;
        const char *storedAbi, *storedCab;
        double transport, transportCurrency, sundry, sundryCurrency;
    };
    for (const Case& c : {Case{"03069", 0, "03069", "01600", 10, 0, 4.5, 0},
                          Case{"", 2, "<null>", "<null>", 20, 10, 9, 4.5},
                          Case{"     ", 2, "<null>", "<null>", 20, 10, 9, 4.5}}) {
        SCOPED_TRACE(std::string("abi '") + c.abi + "' rate " + std::to_string(c.rate));
        QVObjTESDOCUM header(Db(), Db(), "2025");
        QVObjTESDOCUM::HeaderValues values = EditedHeader("0000001");
        values.abi = c.abi;
        values.rate = c.rate;
        header.SetPendingHeaderValues(values);
        header.SetPendingShippingValues(EditedShipping());
        header.ClearRecord();
        ASSERT_TRUE(header.UpdateFromPendingValues());
        EXPECT_EQ(Column("0000001", "ABI"), c.storedAbi);
        EXPECT_EQ(Column("0000001", "CAB"), c.storedCab);
        EXPECT_DOUBLE_EQ(Number("0000001", "SPETRASPOR"), c.transport);
        EXPECT_DOUBLE_EQ(Number("0000001", "SPETRAVAL"), c.transportCurrency);
        EXPECT_DOUBLE_EQ(Number("0000001", "SPESEVARIE"), c.sundry);
        EXPECT_DOUBLE_EQ(Number("0000001", "SPEVARVAL"), c.sundryCurrency);
    }
    for (auto [column, value] :
         {std::pair{"NUMEPROTOC", "0000123"}, {"DOCUM_DEST", "<null>"}, {"DESTINATAR", "D'ANGELO"},
          {"CAPOZONA", "<null>"}, {"ANNOTAZION", "Consegnare all'ingresso 'B'"}, {"RGSOC_DEST", "L'Officina d'Arte"},
          {"INDIR_DEST", "Via dell'Orto 1"}, {"LOCAL_DEST", "Sant'Elpidio"}, {"DESASPBENI", "<null>"},
          {"PRBOLLA_SN", "N"}, {"LINGUA", "I"}, {"RDA_SN", "N"}, {"DEFINIT_SN", "S"}, {"VETTORE_1", "V1"},
          {"VETTORE_2", "<null>"}, {"DATACONSE", "<null>"}, {"ORAPARTEN", "08:30"},
          // columns the staged update does not name keep their values
          {"FILEXMLPA", "00042"}, {"BOLLOEL_SN", "S"}, {"DATFATRIEP", "20250131"}, {"TIPODOCUM", "F"}})
        EXPECT_EQ(Column("0000001", column), value) << column;
    for (auto [column, value] : {std::pair{"SCONTO1", 10.0}, {"SCONTO5", 5.0}, {"MAGGIORAZ2", 4.0}, {"PESOKG", 12.25},
                                 {"NUMCOLLI", 3.0}, {"SCONTOVALU", 1.5}, {"PROVVIAGEN", 3.0}, {"CAMBIO", 2.0},
                                 {"TOTIMPORTO", 122.0}, {"KMSPEDITI", 80.0}})
        EXPECT_DOUBLE_EQ(Number("0000001", column), value) << column;
    EXPECT_EQ(Column("0000002", "ANNOTAZION"), "<null>");

    QVObjTESDOCUM other(Db(), Db(), "2025");
    other.SetPendingHeaderValues(EditedHeader("0000099"));
    other.SetPendingShippingValues(EditedShipping());
    EXPECT_FALSE(other.UpdateFromPendingValues()) << "a header that does not exist";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentHeaderUpdatesTest, DeletionsByNumber) {
    QVObjTESDOCUM header(Db(), Db(), "2025");
    EXPECT_FALSE(header.DeleteByNumber("0000001' OR '1'='1"));
    EXPECT_TRUE(header.DeleteByNumber("0000001"));
    EXPECT_FALSE(header.DeleteByNumber("0000001"));
    EXPECT_TRUE(header.DeleteByNumberDirect("0000002"));
    EXPECT_FALSE(header.DeleteByNumberDirect("0000002"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESDOCUM"), "0");
}

TEST_P(DocumentHeaderUpdatesTest, WritesJoinTheCallersTransaction) {
    Db()->EnableTransactions(true);
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        ASSERT_TRUE(Db()->BeginTransaction());
        QVObjTESDOCUM header(Db(), Db(), "2025");
        ASSERT_TRUE(header.FindByCode("0000001"));
        header.SetPendingHeaderValues(EditedHeader("0000001"));
        header.SetPendingShippingValues(EditedShipping());
        EXPECT_TRUE(header.UpdateFromPendingValues());
        EXPECT_TRUE(header.MarkPrinted("0000000", "", "", "", "0000001", ""));
        EXPECT_TRUE(header.DeleteByNumber("0000002"));
        EXPECT_TRUE(Db()->InTransaction()) << "no operation ends the caller's transaction";
        if (commit)
            ASSERT_TRUE(Db()->CommitTransaction());
        else
            ASSERT_TRUE(Db()->RollbackTransaction());
        std::unique_ptr<QVDbase> other = OpenConnection();
        ASSERT_TRUE(other);
        EXPECT_EQ(QueryText(other.get(), "SELECT STAMPAT_SN FROM TESDOCUM WHERE NUMERO='0000001'"), commit ? "S" : "N");
        EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TESDOCUM WHERE NUMERO='0000002'"), commit ? "0" : "1");
        EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TESDOCUM WHERE RGSOC_DEST='L''Officina d''Arte'"),
                  commit ? "1" : "0");
    }
    Db()->EnableTransactions(false);
}
