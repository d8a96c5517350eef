#include "DwExportFixture.h"
#include "admin-apps/QVObjDwSalesExport.h"

#include <string>

// Document rows of a printed customer invoice (one free of charge, one of another kind), an open
// supplier order and a customer order closed short, with the zones in the common database.
class DwSalesExportTest : public DwExportFixture {
protected:
    void SetUp() override {
        DwExportFixture::SetUp();
        if (HasFatalFailure()) return;
        Table(Db(), "ANAMAGA", {{"CODICE", 30}, {"DESARCOMPL", 120}, {"MARCHIO", 6}, {"GRUPPOMERC", 9}, {"EPRULTACQU", 0}});
        Sql(Db(), "INSERT INTO ANAMAGA VALUES ('ART1','Vite','M1','001002003',5)");
        Table(Db(), "GRUPMERC", {{"COMPLETO", 9}, {"DESCRIZION", 40}});
        Sql(Db(), "INSERT INTO GRUPMERC VALUES ('001','Gruppo uno')");
        Sql(Db(), "INSERT INTO GRUPMERC VALUES ('001002','Famiglia due')");
        Sql(Db(), "INSERT INTO GRUPMERC VALUES ('001002003','Sottofamiglia tre')");
        Table(Db(), "CLIFO", {{"CODICE", 10}, {"RAGIONESOC", 50}, {"PROVINCIA", 5}, {"NAZIONE", 50}, {"COD_NAZION", 3},
                              {"COMUNE", 50}, {"COD_COMUNE", 4}});
        Sql(Db(), "INSERT INTO CLIFO VALUES ('C001','Rossi Spa','MI','Italia','IT','Milano','F205')");
        Sql(Db(), "INSERT INTO CLIFO VALUES ('F001','Fornitore Srl','TO','Italia','IT','Torino','L219')");
        Table(Db(), "CFVEN", {{"CODCF", 10}, {"ZONA", 4}, {"CLASSIFIC1", 5}, {"CLASSIFIC2", 5}, {"CLASSIFIC3", 5},
                              {"CLASSIFIC4", 5}});
        Sql(Db(), "INSERT INTO CFVEN VALUES ('C001','01','A1','CV',NULL,NULL)");
        Sql(Db(), "INSERT INTO CFVEN VALUES ('F001','02',NULL,NULL,NULL,NULL)");
        Table(Db(), "TACLCLFO", {{"TIPOTAB", 1}, {"CODICE", 5}, {"DESCRIZION", 25}});
        Sql(Db(), "INSERT INTO TACLCLFO VALUES ('0','A1','Dettaglio')");
        Sql(Db(), "INSERT INTO TACLCLFO VALUES ('1','CV','Canale web')");
        Table(Db(), "TIPODOCU", {{"CODICE", 2}, {"CICLOPASSN", 1}, {"TIPOOPCPAS", 1}});
        for (const char* kind : {"FT", "OF", "OC"}) Sql(Db(), std::string("INSERT INTO TIPODOCU VALUES ('") + kind + "','N',NULL)");
        Table(Db(), "TESDOCUM", {{"NUMERO", 7}, {"C_F", 1}, {"DESTINATAR", 10}, {"TIPOPROTOC", 2}, {"ESERPROTOC", 4},
                                 {"STAMPAT_SN", 1}, {"FATTURATA", 1}, {"DAFATTU_SN", 1}, {"DEFINIT_SN", 1}, {"EVASO_SN", 1},
                                 {"DATADEFINI", 8}, {"NUMEDEFINI", 7}, {"ESERDEFINI", 4}, {"TIPODEFINI", 2},
                                 {"TIPODOCUM", 1}, {"NUMEPROTOC", 7}, {"DATAPROTOC", 8}});
        Sql(Db(), "INSERT INTO TESDOCUM VALUES ('D000001','C','C001','FT','2024','S','N','N','N','N',NULL,NULL,NULL,NULL,'F','1','20240110')");
        Sql(Db(), "INSERT INTO TESDOCUM VALUES ('D000002','F','F001','OF','2024','N','N','N','N','N',NULL,NULL,NULL,NULL,'T','2','20240111')");
        Sql(Db(), "INSERT INTO TESDOCUM VALUES ('D000003','C','C001','OC','2024','N','N','N','N','N',NULL,NULL,NULL,NULL,'O','3','20240112')");
        Table(Db(), "MOVIMAG", {{"NUMERO", 7}, {"RIGA", 5}, {"AGGIODW_SN", 1}, {"DATAPROT", 8}, {"ESERCIPROT", 4},
                                {"ARTICOLO", 30}, {"UNIMISURA", 3}, {"VAVEVOZED", 3}, {"AGENTE", 5}, {"CAPOZONA", 5},
                                {"TIPO", 2}, {"TIPOEFFET", 1}, {"OMAGGIO_SN", 1}, {"QUANTITA", 0}, {"EPRNETTO", 0},
                                {"EPRLORDO", 0}, {"PRACQUISTO", 0}, {"C_F", 1}, {"ORDCLI", 1}, {"ORDFORN", 1},
                                {"EVASO", 0}, {"EVASION_SN", 1}});
        Row("D000001", "00001", "DC", "F", "N", 2, 0, "N", "C", " ", " ");
        Row("D000001", "00002", "DC", "F", "S", 1, 0, "N", "C", " ", " ");
        Row("D000001", "00003", "XX", "F", "N", 9, 0, "N", "C", " ", " ");
        Row("D000002", "00001", "DC", "T", "N", 5, 0, "N", "F", " ", "+");
        Row("D000003", "00001", "DC", "O", "N", 10, 4, "S", "C", "+", " ");
        Table(Common(), "TAZOCO", {{"CODICE", 2}, {"DESCRIZION", 30}, {"STATO", 1}, {"UTENTE", 8}, {"ULT_AGG", 8}});
        Sql(Common(), "INSERT INTO TAZOCO VALUES ('01','Lombardia','S',NULL,NULL)");
        if (Db()->InTransaction()) {
            ASSERT_TRUE(Db()->CommitTransaction());
        }
    }

    void Row(const char* number, const char* row, const char* kind, const char* effect, const char* free, double qty,
             double done, const char* closed, const char* party, const char* customerOrder, const char* supplierOrder) {
        Sql(Db(), std::string("INSERT INTO MOVIMAG VALUES ('") + number + "','" + row + "','N','20240110','2024','ART1',"
                  "'PZ','M01','AG1','CZ1','" + kind + "','" + effect + "','" + free + "'," + std::to_string(qty) +
                  ",10,12,6,'" + party + "','" + customerOrder + "','" + supplierOrder + "'," + std::to_string(done) +
                  ",'" + closed + "')");
    }

    bool Export(int mode, const char* number = "") {
        QVObjDwSalesExport exporter(Db(), Common(), mode, number, "", "", "", "");
        return exporter.Succeeded() && (mode > 1 || exporter.IsCreated());
    }

    std::string Sales(const std::string& column, const char* number, const char* row) {
        std::string text = QueryText("SELECT \"" + column + "\" FROM DWVENDITE WHERE \"Numero\"='" + number +
                                     "' AND \"Riga\"='" + row + "'");
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    double SalesNumber(const std::string& column, const char* number, const char* row) {
        return std::strtod(Sales(column, number, row).c_str(), nullptr);
    }
    int Columns(const char* table) {
        std::string sql = IsPostgres() ? std::string("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema="
                                                     "current_schema() AND table_name=lower('") + table + "')"
                                       : std::string("SELECT COUNT(*) FROM pragma_table_info('") + table + "')";
        return static_cast<int>(QueryNumber(sql));
    }
};

TEST_P(DwSalesExportTest, BuildGivesTheMeasuresOfEachKindOfRow) {
    ASSERT_TRUE(Export(1)) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(Columns("DWVENDITE"), 79);
    EXPECT_EQ(Rows("DWVENDITE"), 4);
    EXPECT_EQ(Rows("DWVENDITE", "\"Riga\"='00003'"), 0);  // a row of another kind
    struct Case { const char* number; const char* row; const char* column; double value; };
    const Case cases[] = {{"D000001", "00001", "Qnt fatturata", 2},
                          {"D000001", "00001", "Valore fatturato netto", 20},
                          {"D000001", "00001", "Valore fatturato lordo", 24},
                          {"D000001", "00001", "Costo fatturato", 12},
                          {"D000001", "00001", "Costo fatturato di riferimento", 10},
                          {"D000001", "00002", "Qnt fatturata", 0},
                          {"D000001", "00002", "Qnt omaggiata", 1},
                          {"D000002", "00001", "Qnt ordinata complessiva", 5},
                          {"D000002", "00001", "Val ordin complessivo netto", 50},
                          {"D000002", "00001", "Qnt ordinata in essere", 5},
                          {"D000002", "00001", "Val ordinato in essere lordo", 60},
                          {"D000002", "00001", "Costo ordini in essere", 0},
                          {"D000002", "00001", "Costo riferim ordini in essere", 0},
                          {"D000003", "00001", "Qnt mancata fattura", 6},
                          {"D000003", "00001", "Val mancata fattura netto", 60},
                          {"D000003", "00001", "Qnt ordinata in essere", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SalesNumber(c.column, c.number, c.row), c.value) << c.number << " " << c.column;
    EXPECT_EQ(Sales("Zona", "D000001", "00001"), "Lombardia");
    EXPECT_EQ(Sales("Mese", "D000001", "00001"), "01");
    EXPECT_EQ(Sales("Codice gruppo", "D000001", "00001"), "<null>");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(DwSalesExportTest, GoodsGroupDepthAndCustomerClassifications) {
    DwSettings.goodsGroups = DwSettings.goodsFamilies = DwSettings.goodsSubfamilies = true;
    DwSettings.customerClassificationCount = 2;
    std::snprintf(DwSettings.customerClassificationNames[1], 21, "Canale vendita");
    ASSERT_TRUE(Export(1)) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(Sales("Codice sottofamiglia", "D000001", "00001"), "001002003");
    EXPECT_EQ(Sales("Sottofamiglia", "D000001", "00001"), "Sottofamiglia tre");
    EXPECT_EQ(Sales("Codice famiglia", "D000001", "00001"), "001002");
    EXPECT_EQ(Sales("Famiglia", "D000001", "00001"), "Famiglia due");
    EXPECT_EQ(Sales("Gruppo", "D000001", "00001"), "Gruppo uno");
    EXPECT_EQ(Sales("Codice Classificazione1", "D000001", "00001"), "A1");
    EXPECT_EQ(Sales("Classificazione1", "D000001", "00001"), "Dettaglio");
    EXPECT_EQ(Sales("Codice Canalevendita", "D000001", "00001"), "CV");
    EXPECT_EQ(Sales("Canalevendita", "D000001", "00001"), "Canale web");
    EXPECT_EQ(Sales("Codice Classificazione3", "D000001", "00001"), "<null>");
    // One level only: the whole code and its description fill the group pair.
    DwSettings.goodsFamilies = DwSettings.goodsSubfamilies = false;
    ASSERT_TRUE(Export(1));
    EXPECT_EQ(Sales("Codice gruppo", "D000001", "00001"), "001002003");
    EXPECT_EQ(Sales("Gruppo", "D000001", "00001"), "Sottofamiglia tre");
    EXPECT_EQ(Sales("Codice famiglia", "D000001", "00001"), "<null>");
}

TEST_P(DwSalesExportTest, ReplaceRemoveRefreshAndTheZonesCopiedInPlace) {
    ASSERT_TRUE(Export(1));
    Sql(Db(), "UPDATE MOVIMAG SET QUANTITA=3 WHERE NUMERO='D000001' AND RIGA='00001'");
    ASSERT_TRUE(Db()->CommitTransaction());
    ASSERT_TRUE(Export(3, "D000001"));
    EXPECT_DOUBLE_EQ(SalesNumber("Qnt fatturata", "D000001", "00001"), 3);
    EXPECT_EQ(Rows("DWVENDITE", "\"Numero\"='D000001'"), 2);
    ASSERT_TRUE(Export(4, "D000002"));
    EXPECT_EQ(Rows("DWVENDITE", "\"Numero\"='D000002'"), 0);
    EXPECT_EQ(Rows("DWVENDITED"), 1);
    Sql(Common(), "UPDATE TAZOCO SET DESCRIZION='Nord' WHERE CODICE='01'");
    ASSERT_TRUE(Export(10)) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(Rows("DWVENDITED"), 0);
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM TAZOCO WHERE CODICE='01'").substr(0, 4), "Nord");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(DwSalesExportTest, FixedTableHasEveryColumnAndAFailureKeepsTheEarlierTable) {
    DwSettings.upperCaseNames = true;
    ASSERT_TRUE(Export(5));
    EXPECT_EQ(Columns("DWVENDITE"), 79);
    EXPECT_EQ(Rows("DWVENDITE"), 0);
    EXPECT_EQ(QueryText("SELECT COUNT(DWVENDITE.\"Qnt mancata fattura\") FROM DWVENDITE"), "0");
    // The index cannot be made while a table of its name exists: the old table stays.
    Sql(Db(), "INSERT INTO DWVENDITE (\"Numero\") VALUES ('KEEP')");
    Sql(Db(), "DROP INDEX NDWVENDITE");
    Sql(Db(), "CREATE TABLE NDWVENDITE (X char(1))");
    if (Db()->InTransaction()) {
        ASSERT_TRUE(Db()->CommitTransaction());
    }
    EXPECT_FALSE(Export(5));
    EXPECT_EQ(Rows("DWVENDITE", "\"Numero\"='KEEP'"), 1);
}

TELVO_DB_TEST_SUITE(DwSalesExportTest);

class DwSalesEmptyTest : public DwSalesExportTest {};

TEST_P(DwSalesEmptyTest, AnEmptyDataWarehouseIsBuiltToo) {
    Sql(Db(), "DELETE FROM MOVIMAG");
    ASSERT_TRUE(Db()->CommitTransaction());
    ASSERT_TRUE(Export(1)) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(Rows("DWVENDITE"), 0);
    ASSERT_TRUE(Export(10)) << (Errors().empty() ? "" : Errors().front());
}

TELVO_DB_TEST_SUITE(DwSalesEmptyTest);
