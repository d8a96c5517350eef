// The carriers on both databases: the carrier's own search with its supplier's data copied after
// each row (emptied for a missing supplier, never the previous carrier's), the search by supplier
// name delegated to the joined view to its end, the supplier kind kept under every search mode,
// the range in supplier-code order, the print line and the record text.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjVETTORI.h"
#include "tables/QVObjVETTORILookup.h"
#include "tables/TableOptions.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Trim(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}  // namespace

class CarriersTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCLIFO suppliers(Db(), "F", true, 6, false);
        ASSERT_TRUE(suppliers.CreateTable(0));
        QVObjVETTORI carriers(Db(), true, 6);
        ASSERT_TRUE(carriers.CreateTable(0));
        ASSERT_TRUE(AddPartner("F", "3", "Zeta Trasporti", "Via Roma 1"));
        ASSERT_TRUE(AddPartner("F", "1", "Alfa Logistica", "Via Po 2"));
        ASSERT_TRUE(AddPartner("C", "5", "Cliente Cinque", "Via Larga 3"));
        ASSERT_TRUE(AddCarrier("V1", "3"));
        ASSERT_TRUE(AddCarrier("V2", "8"));
        ASSERT_TRUE(AddCarrier("V3", "1"));
        ASSERT_TRUE(AddCarrier("V4", "5"));
    }
    void TearDown() override {
        CarrierSearchByName = false;
        RecordTest::TearDown();
    }
    std::string Key(const char* code) {
        QVObjCLIFO s(Db(), "F", true, 6, false);
        return s.FormatCodeKey(code);
    }
    bool AddPartner(const char* kind, const char* code, const char* name, const char* address) {
        QVObjCLIFO row(Db(), kind, true, 6, false);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", row.FormatCodeKey(code));
        std::snprintf(row.RAGIONESOC, sizeof row.RAGIONESOC, "%s", name);
        std::snprintf(row.INDIR1, sizeof row.INDIR1, "%s", address);
        std::snprintf(row.PAIV, sizeof row.PAIV, "0123456789%s", code);
        return row.Append(false);
    }
    bool AddCarrier(const char* code, const char* supplier) {
        QVObjVETTORI row(Db(), true, 6);
        std::snprintf(row.CODVETTORE, sizeof row.CODVETTORE, "%s", code);
        std::snprintf(row.CODFORNITO, sizeof row.CODFORNITO, "%s", Key(supplier).c_str());
        return row.Append(false);
    }
    // Carrier codes and supplier names of the selection just made.
    static List Rows(QVObjVETTORI& carriers, int key, bool selected) {
        List rows;
        for (bool more = selected; more; more = carriers.Fetch()) {
            char line[200] = "";
            EXPECT_TRUE(carriers.FormatBrowseLine(line, key));
            rows.push_back(Trim(line + 80) + ":" + Trim(carriers.RAGIONESOC));
        }
        return rows;
    }
};

TEST_P(CarriersTest, OwnSearchCopiesTheSupplierOfEachRow) {
    QVObjVETTORI carriers(Db(), true, 6);
    EXPECT_EQ(carriers.GetKeyCount(), 1);
    EXPECT_STREQ(carriers.GetBrowseTitle(), "Vettori");
    EXPECT_STREQ(carriers.GetKeyCaption(0), "Codice vettore");
    EXPECT_STREQ(carriers.GetKeyMask(0), "XXXXX");
    EXPECT_FALSE(carriers.BrowseFrom("", 1));
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Rows(carriers, 0, carriers.BrowseFrom("", 0)),
              (List{"V1:Zeta Trasporti", "V2:", "V3:Alfa Logistica", "V4:Cliente Cinque"}))
        << "a missing supplier empties the copied data";
    ASSERT_TRUE(carriers.BrowseFrom("V1", 0));
    ASSERT_TRUE(carriers.Fetch());
    EXPECT_STREQ(carriers.INDIR1, "") << "the previous carrier's address is not kept";
    EXPECT_STREQ(carriers.PAIV, "");
    char line[200];
    ASSERT_TRUE(carriers.BrowseFrom("V3", 0));
    ASSERT_TRUE(carriers.FormatBrowseLine(line, 0));
    EXPECT_EQ(std::string(line), "V3    " + Key("1") + " " + Padded("Alfa Logistica", 50));
    EXPECT_EQ(Trim(carriers.INDIR1), "Via Po 2");
    EXPECT_EQ(Rows(carriers, 0, carriers.BrowseRange("", "ZZZZZ", 1)),
              (List{"V3:Alfa Logistica", "V1:Zeta Trasporti", "V4:Cliente Cinque", "V2:"}))
        << "a range in supplier-code order";
    EXPECT_FALSE(carriers.BrowseRange("", "ZZZZZ", 2));

    ASSERT_TRUE(carriers.SelectWithSupplier("V1"));
    EXPECT_EQ(Trim(carriers.RAGIONESOC), "Zeta Trasporti");
    ASSERT_TRUE(carriers.FindByCode("V2"));
    EXPECT_EQ(Trim(carriers.RAGIONESOC), "Zeta Trasporti") << "the lookup alone does not refresh the supplier";
    ASSERT_TRUE(carriers.SelectWithSupplier("V2"));
    EXPECT_STREQ(carriers.RAGIONESOC, "");
    EXPECT_FALSE(carriers.SelectWithSupplier("V9"));
    EXPECT_FALSE(carriers.FindByCode("V1' OR '1'='1"));

    ASSERT_TRUE(carriers.SelectWithSupplier("V1"));
    ASSERT_TRUE(carriers.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  S      V1       " + Key("3") + "   " + Padded("Zeta Trasporti", 50));
    std::string text = RecordText(carriers);
    EXPECT_EQ(text, "10055\nV1   \n" + Key("3") + "\nS\n\n\n");
    QVObjVETTORI read(Db(), true, 6);
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_EQ(std::string(read.CODFORNITO), Key("3"));
    std::strcpy(carriers.IDVETTORE, "X");
    ASSERT_TRUE(carriers.Update(false));
    EXPECT_EQ(QueryText("SELECT IDVETTORE FROM VETTORI WHERE CODVETTORE='V1   '"), "X");
    ASSERT_TRUE(carriers.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM VETTORI"), "3");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CarriersTest, SearchByNameGoesThroughTheJoinedViewToItsEnd) {
    CarrierSearchByName = true;
    QVObjVETTORI carriers(Db(), true, 6);
    CarrierSearchByName = false;
    EXPECT_EQ(carriers.GetKeyCount(), 2) << "the setting is read when the object is built";
    EXPECT_STREQ(carriers.GetKeyCaption(0), "Des.(vettori)");
    EXPECT_STREQ(carriers.GetKeyCaption(1), "Cod.(vettori)");
    EXPECT_EQ(std::string(carriers.GetKeyMask(0)), std::string(50, 'X'));
    List names;
    for (bool more = carriers.BrowseFrom("", 0); more; more = carriers.Fetch()) {
        char line[200];
        ASSERT_TRUE(carriers.FormatBrowseLine(line, 0));
        names.push_back(Trim(line + 80));
    }
    EXPECT_EQ(names, (List{"V3", "V1"})) << "supplier-name order, suppliers only";
    EXPECT_TRUE(carriers.IsEOF());
    EXPECT_FALSE(carriers.Fetch());
    ASSERT_TRUE(carriers.BrowseFrom("V2", 1));
    char line[200];
    ASSERT_TRUE(carriers.FormatBrowseLine(line, 1));
    EXPECT_EQ(std::string(line), "V3    " + Key("1") + " " + Padded("Alfa Logistica", 50));
    EXPECT_FALSE(carriers.BrowseFrom("", 2));
    // The one-shot filter of active rows goes to the joined view.
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE VETTORI SET STATO='N' WHERE CODVETTORE='V3   '"));
    carriers.SetActiveRowFilter(0);
    EXPECT_EQ(Keys(carriers, 0, carriers.BrowseFrom("", 0)), (List{"V1   "})) << "only the active carrier";
    EXPECT_FALSE(carriers.IsActiveRowFilterSet());
    EXPECT_EQ(Keys(carriers, 0, carriers.BrowseFrom("", 0)).size(), 2u) << "the filter served one selection";
}

// The search window keeps what stands before the key comparison: the supplier kind stays under
// every mode, so a customer of the same code never appears as a carrier's supplier.
TEST_P(CarriersTest, SearchModesKeepTheSupplierKind) {
    QVObjVETTORILookup lookup(Db(), true, 6);
    for (int mode : {0, 1, 2, 3}) {
        for (int key : {0, 1}) {
            SCOPED_TRACE(std::to_string(mode) + " key " + std::to_string(key));
            Db()->SetSearchMode(mode);
            const char* value = key == 0 ? (mode == 3 ? "i" : mode == 1 ? "Zz" : "") : (mode == 1 ? "V9" : mode == 0 ? "" : "V");
            List codes;
            for (bool more = lookup.BrowseFrom(value, key); more; more = lookup.Fetch()) {
                codes.push_back(Trim(lookup.CODVETTORE));
                EXPECT_STREQ(lookup.TIPO, "F");
            }
            std::sort(codes.begin(), codes.end());
            EXPECT_EQ(codes, (List{"V1", "V3"}));
        }
    }
    EXPECT_FALSE(lookup.FindByCode("V1"));
    EXPECT_FALSE(lookup.BrowseRange("", "Z", 0));
}

TEST_P(CarriersTest, CarrierIndexUniqueUnderTheCompanySwitch) {
    QVObjVETTORI carriers(Db(), true, 6);
    EXPECT_EQ(IndexCount("VETTORI"), "1");
    EXPECT_TRUE(AddCarrier("V1", "1"));
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM VETTORI"));
    UniqueIndexes = true;
    ASSERT_TRUE(carriers.RebuildIndexes());
    EXPECT_TRUE(AddCarrier("V1", "1"));
    EXPECT_FALSE(AddCarrier("V1", "3"));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(CarriersTest);
