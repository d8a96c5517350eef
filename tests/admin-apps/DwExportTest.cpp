#include "DwExportFixture.h"
#include "admin-apps/QVObjDwExport.h"

#include <string>
#include <sys/stat.h>

namespace {
bool Build(QVDbase* company, QVDbase* common, const char* dateTo = "") {
    QVObjDwExport exporter(company, common, 1, "", "", "", "", dateTo, "", "", "", "", true);
    return exporter.Succeeded() && exporter.IsCreated();
}
bool Export(QVDbase* company, QVDbase* common, int mode, const char* number) {
    QVObjDwExport exporter(company, common, mode, number, "", "", "", "", "", "", "", "", true);
    return exporter.Succeeded();
}
bool HasError(const std::vector<std::string>& errors, const std::string& part) {
    for (const std::string& e : errors)
        if (e.find(part) != std::string::npos) return true;
    return false;
}
}

class DwExportTest : public DwExportFixture {
protected:
    void SetUp() override {
        DwExportFixture::SetUp();
        if (HasFatalFailure()) return;
        DwSettings.costCentres = true;
        DwSettings.expenseItems = true;
        DwSettings.costClassificationCount = 2;
        std::snprintf(DwSettings.costClassificationNames[0], 21, "Zona");
        std::snprintf(DwSettings.costClassificationNames[1], 21, "Area vendite");
        AddMoves();
    }
};

TEST_P(DwExportTest, BuildMakesTheViewTheTableTheirIndexesAndTheDeletionLog) {
    ASSERT_TRUE(Build(Db(), Common())) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(Rows("DWCONTAB"), 6);
    EXPECT_EQ(Rows("DWCONTABV"), 6);
    EXPECT_EQ(Rows("DWCONTABD"), 0);
    EXPECT_EQ(Rows("TABCEE"), 5);
    EXPECT_EQ(Rows("CEECLABI"), 3);
    if (!IsPostgres()) {
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name IN ('NDWCONTAB','NDWCONTABD')"), "2");
    } else {
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM pg_indexes WHERE indexname IN ('ndwcontab','ndwcontabd') AND "
                            "schemaname=current_schema()"), "2");
    }
    // The common scheme is read, never changed; the copy joins the description lines.
    EXPECT_EQ(QueryText(Common(), "SELECT COUNT(*) FROM TABCEE"), "5");
    EXPECT_EQ(Value("Descrizione gruppo", "0000001", "00001"), "Attivo circolante");
    EXPECT_EQ(Value("Descrizione conto", "0000001", "00001"), "Crediti commerciali");
    EXPECT_EQ(Value("Anno registrazione", "0000001", "00001"), "2024");
    EXPECT_EQ(Value("Mese registrazione", "0000001", "00001"), "01");
    EXPECT_EQ(Value("Giorno extracontabile", "0000001", "00001"), "15");
    EXPECT_EQ(Value("TipoClabi", "0000001", "00001"), "A");
    EXPECT_EQ(Value("Costo o Ricavo", "0000004", "00001"), "Costi");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(DwExportTest, AmountsOfEffectiveSimulatedAndCostAccountingMovements) {
    ASSERT_TRUE(Build(Db(), Common()));
    struct Expected { const char* number; const char* row; double values[10]; };
    // Dare, avere, saldo; the same with simulations; reclassified; the three cost-accounting amounts.
    const Expected table[] = {{"0000001", "00001", {100, 0, 100, 100, 0, 100, 100, 100, 100, 0}},
                              {"0000001", "00002", {0, 100, -100, 0, 100, -100, 100, -100, -100, 0}},
                              {"0000002", "00001", {0, 0, 0, 50, 0, 50, 0, 0, 50, 50}},
                              {"0000003", "00001", {0, 0, 0, 0, 0, 0, 0, 70, 70, 0}},
                              {"0000004", "00001", {30, 0, 30, 30, 0, 30, -30, 0, 0, 0}},
                              {"0000004", "00002", {0, 30, -30, 0, 30, -30, -30, 0, 0, 0}}};
    const char* columns[] = {"Importo dare", "Importo avere", "Saldo", "Importo dare e simulazione",
                             "Importo avere e simulazione", "Saldo e Simulazione", "SaldoRiclassificato",
                             "Importo analitica", "Imp analitica e simulazione", "Imp analitica simulazione"};
    for (const Expected& e : table)
        for (int i = 0; i < 10; ++i)
            EXPECT_DOUBLE_EQ(Number(columns[i], e.number, e.row), e.values[i]) << e.number << e.row << " " << columns[i];
}

TEST_P(DwExportTest, BalanceItemClassificationsAndExpenseItem) {
    ASSERT_TRUE(Build(Db(), Common()));
    EXPECT_EQ(Value("Voce di bilancio", "0000001", "00001"), "Crediti verso clienti");
    EXPECT_EQ(Value("Voce di bilancio", "0000001", "00002"), "Passivo");
    EXPECT_EQ(Value("Voce di bilancio", "0000004", "00001"), "NON TROVATO");
    EXPECT_EQ(Value("Codice Zona", "0000001", "00001"), "NO");
    EXPECT_EQ(Value("Zona", "0000001", "00001"), "Nord");
    EXPECT_EQ(Value("Codice Areavendite", "0000001", "00001"), "AV1");
    EXPECT_EQ(Value("Areavendite", "0000001", "00001"), "Area uno");
    EXPECT_EQ(Value("Class3", "0000001", "00001"), "<null>");
    EXPECT_EQ(Value("Voce di spesa", "0000004", "00001"), "Materie prime");
    EXPECT_EQ(Value("Codice voce di spesa", "0000004", "00001"), "VS1");
    EXPECT_EQ(Value("Codice voce di spesa", "0000001", "00001"), "<null>");
}

TEST_P(DwExportTest, NamesAreQuotedUpperCasedUnderTheSwitchAndAnUpperBoundGivesOneCondition) {
    QVObjDwExport plain(Db(), Common(), 7, "", "", "", "", "20240131", "", "", "", "", false);
    const std::string& view = plain.ViewStatement();
    EXPECT_NE(view.find(",\"Codice Zona\",\"Zona\",\"Codice Areavendite\",\"Areavendite\",\"Codice Class3\",\"Class3\","),
              std::string::npos);
    EXPECT_NE(view.find(" WHERE M.DATAREG<='20240131' AND PI.SOTTOCONTO=M.SOTTOCONTO"), std::string::npos) << view;
    DwSettings.upperCaseNames = true;
    ASSERT_TRUE(Build(Db(), Common()));
    EXPECT_EQ(QueryText("SELECT \"GIORNO_EXTRACONTABILE\" FROM DWCONTAB WHERE \"NUMERO\"='0000001' AND \"RIGA\"='00001'"), "15");
    EXPECT_EQ(Rows("DWCONTAB", "\"NUMERO\"='0000004'"), 2);
}

TEST_P(DwExportTest, OtherDbmsQuoteWithTheirCharacterAndMakeNoTableWithoutAForm) {
    Db()->OverrideDbmsName("MySQL");
    {
        QVObjDwExport nothing(Db(), Common(), 7, "", "", "", "", "", "", "", "", "", true);
        EXPECT_TRUE(nothing.Succeeded());
        EXPECT_NE(nothing.ViewStatement().find("( `Esercizio`,`Numero`,`Riga`,"), std::string::npos);
        EXPECT_NE(nothing.ViewStatement().find(" WHERE M.TIPOCAUSAL<>'C' AND PI.SOTTOCONTO"), std::string::npos);
    }
    Db()->OverrideDbmsName("Informix");
    QVObjDwExport build(Db(), Common(), 0, "", "", "", "", "", "", "", "", "", false);
    EXPECT_TRUE(build.Succeeded());
    EXPECT_FALSE(build.IsCreated());
    EXPECT_EQ(Rows("DWCONTABV"), 6);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM DWCONTAB"), "<failed>");
    EXPECT_EQ(Rows("TABCEE"), 5);
}

TEST_P(DwExportTest, AddReplaceAndRemoveOneRegistration) {
    ASSERT_TRUE(Build(Db(), Common()));
    ASSERT_TRUE(AddMove({"0000009", "00001", "300", "D", 12}));
    ASSERT_TRUE(Db()->CommitTransaction());
    ASSERT_TRUE(Export(Db(), Common(), 102, "0000009"));
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000009'"), 1);
    // Replace: the registration has left the view; its rows leave the data warehouse too.
    Sql(Db(), "UPDATE MOVCO SET TEMPORA_SN='S' WHERE NUMERO='0000009'");
    ASSERT_TRUE(Db()->CommitTransaction());
    ASSERT_TRUE(Export(Db(), Common(), 3, "0000009"));
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000009'"), 0);
    ASSERT_TRUE(Export(Db(), Common(), 4, "0000001"));
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000001'"), 0);
    EXPECT_EQ(Rows("DWCONTABD", "NUMERO='0000001'"), 1);
    // A never exported registration logs nothing; a hostile number is a value.
    ASSERT_TRUE(Export(Db(), Common(), 4, "0000077"));
    ASSERT_TRUE(Export(Db(), Common(), 4, "x' OR '1'='1"));
    EXPECT_EQ(Rows("DWCONTABD"), 1);
    EXPECT_EQ(Rows("DWCONTAB"), 4);
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(DwExportTest, ExportJoinsTheCallersTransaction) {
    ASSERT_TRUE(Build(Db(), Common()));
    for (bool commit : {false, true}) {
        ASSERT_TRUE(Db()->BeginTransaction());
        ASSERT_TRUE(AddMove({"0000010", "00001", "300", "D", 5}));
        ASSERT_TRUE(Export(Db(), Common(), 102, "0000010"));
        EXPECT_TRUE(Db()->InTransaction());
        EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000010'"), 1);
        if (commit) ASSERT_TRUE(Db()->CommitTransaction());
        else ASSERT_TRUE(Db()->RollbackTransaction());
        int expected = commit ? 1 : 0;
        EXPECT_EQ(Rows("MOVCO", "NUMERO='0000010'"), expected) << commit;
        EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000010'"), expected) << commit;
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(DwExportTest, AnOpenTransactionWithoutWritesIsJoinedToo) {
    ASSERT_TRUE(Build(Db(), Common()));
    ASSERT_TRUE(Export(Db(), Common(), 4, "0000001"));
    ASSERT_TRUE(Db()->BeginTransaction());
    ASSERT_TRUE(Export(Db(), Common(), 102, "0000001"));
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000001'"), 2);
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000001'"), 0);
}

TEST_P(DwExportTest, AFailingExtensionIsUndoneAloneAndTheCallersRowsSurvive) {
    ASSERT_TRUE(Build(Db(), Common()));
    WriteFile("BICPerC.txt", ",\"Extra\"\r\n");
    WriteFile("BISPerC.txt", ",M.EIMPORTO\r\n");
    ASSERT_TRUE(Db()->BeginTransaction());
    ASSERT_TRUE(AddMove({"0000011", "00001", "300", "D", 5}));
    EXPECT_FALSE(Export(Db(), Common(), 102, "0000011"));
    EXPECT_TRUE(HasError(Errors(), "10398"));
    // The caller's transaction goes on: another row, then the commit keeps both.
    ASSERT_TRUE(Db()->InTransaction());
    ASSERT_TRUE(AddMove({"0000011", "00002", "400", "A", 5}));
    ASSERT_TRUE(Db()->CommitTransaction());
    EXPECT_EQ(Rows("MOVCO", "NUMERO='0000011'"), 2);
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000011'"), 0);
}

TEST_P(DwExportTest, RefreshAppliesTheMarksAndTheDeletionLog) {
    ASSERT_TRUE(Build(Db(), Common()));
    DwSettings.realTime = false;
    ASSERT_TRUE(AddMove({"0000012", "00001", "300", "D", 8}));
    ASSERT_TRUE(Db()->CommitTransaction());
    ASSERT_TRUE(Export(Db(), Common(), 102, "0000012"));
    EXPECT_EQ(QueryText("SELECT AGGIODW_SN FROM MOVCO WHERE NUMERO='0000012'"), "A");
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000012'"), 0);
    ASSERT_TRUE(Export(Db(), Common(), 4, "0000002"));
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000002'"), 1);
    // The scheme changes in the common database: the refresh copies it again while the view reads it.
    Sql(Common(), "UPDATE TABCEE SET DESCRIZIO2='e altri' WHERE TIPOCONTO='PA' AND TIPORIGA='N'");
    ASSERT_TRUE(Export(Db(), Common(), 10, "")) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000012'"), 1);
    EXPECT_EQ(Rows("DWCONTAB", "\"Numero\"='0000002'"), 0);
    EXPECT_EQ(Rows("DWCONTABD"), 0);
    EXPECT_EQ(QueryText("SELECT AGGIODW_SN FROM MOVCO WHERE NUMERO='0000012'"), "S");
    EXPECT_EQ(Rows("TABCEE"), 5);
    EXPECT_EQ(Value("Voce di bilancio", "0000012", "00001"), "Crediti verso clienti");
    EXPECT_EQ(QueryText("SELECT DESBILAN FROM TABCEE WHERE TIPOCONTO='PA' AND TIPORIGA='N'").substr(0, 16), "Passivo e altri ");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(DwExportTest, UnsafeExtensionLinesAreRefusedNamingTheFile) {
    for (const char* line : {",1; DROP TABLE MOVCO", ",1 -- rest", ",1 /* rest */"}) {
        Errors().clear();
        WriteFile("BICPerC.txt", ",\"Extra\"\r\n");
        WriteFile("BISPerC.txt", std::string(line) + "\r\n");
        ASSERT_TRUE(Build(Db(), Common())) << line;
        EXPECT_TRUE(HasError(Errors(), "BISPerC.txt")) << line;
        EXPECT_EQ(Rows("MOVCO"), 6);
        EXPECT_EQ(QueryText("SELECT COUNT(DWCONTAB.\"Extra\") FROM DWCONTAB"), "<failed>");
    }
}

TEST_P(DwExportTest, AnExtensionThatIsNoRegularFileIsRefused) {
    ASSERT_EQ(mkfifo(Path::Join(WorkFolder(), "BIWPerC.txt").c_str(), 0600), 0);
    ASSERT_TRUE(Build(Db(), Common()));
    EXPECT_TRUE(HasError(Errors(), "BIWPerC.txt"));
    EXPECT_EQ(Rows("DWCONTAB"), 6);
}

TEST_P(DwExportTest, CommonDataInTheCompanyRefusesBuildAndRefresh) {
    DwSettings.commonDataInCompany = true;
    EXPECT_FALSE(Build(Db(), Common()));
    EXPECT_FALSE(Export(Db(), Common(), 10, ""));
    EXPECT_TRUE(HasError(Errors(), "15000"));
    EXPECT_EQ(QueryText(Common(), "SELECT COUNT(*) FROM TABCEE"), "5");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM DWCONTAB"), "<failed>");
}

TEST_P(DwExportTest, AFailedBuildKeepsTheEarlierTables) {
    ASSERT_TRUE(Build(Db(), Common()));
    WriteFile("BICPerC.txt", ",\"Extra\"\r\n");
    WriteFile("BISPerC.txt", ",M.NOSUCHCOLUMN\r\n");
    EXPECT_FALSE(Build(Db(), Common()));
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_EQ(Rows("DWCONTAB"), 6);
    EXPECT_EQ(Rows("DWCONTABV"), 6);
    EXPECT_EQ(Rows("TABCEE"), 5);
    // A statement longer than the buffer is found before anything is dropped.
    Errors().clear();
    WriteFile("BISPerC.txt", ",M.EIMPORTO" + std::string(17000, ' ') + "\r\n");
    EXPECT_FALSE(Build(Db(), Common()));
    EXPECT_TRUE(HasError(Errors(), "16.383"));
    EXPECT_EQ(Rows("DWCONTAB"), 6);
}


TEST_P(DwExportTest, AnEmptySchemeIsCopiedEmpty) {
    Sql(Common(), "DELETE FROM TABCEE");
    Sql(Common(), "DELETE FROM CEECLABI");
    ASSERT_TRUE(Build(Db(), Common())) << (Errors().empty() ? "" : Errors().front());
    EXPECT_EQ(Rows("TABCEE"), 0);
    EXPECT_EQ(Value("Voce di bilancio", "0000001", "00001"), "<null>");
    ASSERT_TRUE(Export(Db(), Common(), 10, ""));
}

TELVO_DB_TEST_SUITE(DwExportTest);
