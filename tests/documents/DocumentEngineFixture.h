#pragma once
// The document engine's test company on each database: the posting parameters, causals, VAT
// registers, counters, financial year, one customer and one supplier, the journal, VAT-row and
// balance tables, and a document print record the tests fill as the loading of a document would.
// The engine's totals are filled by the tests.
#include "accounting/QVObjMOVCO.h"
#include "admin/QVObjDITTE.h"
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/RecordSettings.h"
#include "documents/QVObjCONTROPA.h"
#include "documents/QVObjDocumentEngine.h"
#include "documents/QVObjTESDOCUMPrint.h"
#include "intrastat/QVObjINTRA.h"
#include "sales/QVObjPROVAGEN.h"
#include "support/RecordTest.h"
#include "tables/QVObjNUMERAT.h"
#include "tables/QVObjTASALSOT.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "vat/QVObjMOVIVA.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The user's documents folder (where the transfer files lie) pointed at a folder for the life of
// the object, and put back afterwards.
class DocumentsFolder {
public:
    explicit DocumentsFolder(const std::string& folder) {
        const char* previous = std::getenv("XDG_DOCUMENTS_DIR");
        hadFolder_ = previous != nullptr;
        if (previous) savedFolder_ = previous;
        setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
    }
    ~DocumentsFolder() {
        if (hadFolder_) setenv("XDG_DOCUMENTS_DIR", savedFolder_.c_str(), 1);
        else unsetenv("XDG_DOCUMENTS_DIR");
    }
    DocumentsFolder(const DocumentsFolder&) = delete;
    DocumentsFolder& operator=(const DocumentsFolder&) = delete;

private:
    bool hadFolder_ = false;
    std::string savedFolder_;
};

// The document as the print record holds it after loading: a sales invoice of CLI1.
inline void FillSalesInvoice(QVObjTESDOCUMPrint& d, const char* number, const char* date) {
    auto put = [](char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); };
    d.ClearRecord();
    put(d.NUMERO, sizeof d.NUMERO, "0000100");
    put(d.C_F, sizeof d.C_F, "C");
    put(d.DESTINATAR, sizeof d.DESTINATAR, "CLI1");
    put(d.CLI_FOR, sizeof d.CLI_FOR, "CLI1");
    put(d.RAGIONESOC, sizeof d.RAGIONESOC, "Rossi Srl");
    put(d.PAGAMENTO, sizeof d.PAGAMENTO, "R30");
    put(d.RDA_SN, sizeof d.RDA_SN, "N");
    put(d.FATIVASOSP, sizeof d.FATIVASOSP, "N");
    put(d.SPLITPA_SN, sizeof d.SPLITPA_SN, "N");
    put(d.ProtocolNumber, sizeof d.ProtocolNumber, number);
    put(d.ProtocolDate, sizeof d.ProtocolDate, date);
    put(d.ProtocolType, sizeof d.ProtocolType, "FA");
    put(d.ProtocolYear, sizeof d.ProtocolYear, "2024");
    put(d.AccountingCausal, sizeof d.AccountingCausal, "FTV");
    put(d.DocumentKind, sizeof d.DocumentKind, "F");
}

// The totals of an invoice of counterparts accounts on two VAT codes and instalments due dates.
inline void FillTotals(QVObjDocumentEngine& e, int counterparts, int instalments) {
    e.ResetTotals();
    std::snprintf(e.Vat[0].code, sizeof e.Vat[0].code, "22");
    std::snprintf(e.Vat[1].code, sizeof e.Vat[1].code, "10");
    double taxable = 0;
    for (int i = 0; i < counterparts; ++i) {
        std::snprintf(e.Accounts[i].key, sizeof e.Accounts[i].key, "      %04d", 4000 + i);
        e.Accounts[i].amount = 100;
        taxable += 100;
    }
    e.Vat[0].taxable = taxable - 100;
    e.Vat[0].tax = (taxable - 100) * 0.22;
    e.Vat[1].taxable = 100;
    e.Vat[1].tax = 10;
    e.DocumentTotals.taxable = taxable;
    e.DocumentTotals.vat = e.Vat[0].tax + e.Vat[1].tax;
    e.DocumentTotals.document = taxable + e.DocumentTotals.vat;
    for (int i = 0; i < instalments; ++i) {
        std::snprintf(e.Instalments[i].dueDate, sizeof e.Instalments[i].dueDate, "202402%02d", i + 1);
        std::snprintf(e.Instalments[i].paymentType, sizeof e.Instalments[i].paymentType, "7");
        e.Instalments[i].amount = e.DocumentTotals.document / instalments;
    }
    e.DocumentTotals.instalmentCount = instalments;
}

class DocumentEngineTest : public RecordTest {
protected:
    template <size_t N>
    static void Put(char (&field)[N], const char* text) {
        std::snprintf(field, N, "%s", text);
    }

    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        NationalDecimals = 2;
        ApplicationState& state = ApplicationState::Current();
        state.CompanyOptions().Clear();
        state.SetCompanyCode("01");
        QVObjTESDOCUM headers(Db(), Db(), "2024");
        ASSERT_TRUE(headers.CreateTable(0));
        QVObjTIPODOCU types(Db(), Db(), "2024");
        ASSERT_TRUE(types.CreateTable(0));
        QVObjNUMERAT numbering(Db(), "2024");
        ASSERT_TRUE(numbering.CreateTable(0));
        QVObjCLIFO partners(Db(), "C", false, 10, false);
        ASSERT_TRUE(partners.CreateTable(0));
        QVObjCFVEN sales(Db());
        ASSERT_TRUE(sales.CreateTable(0));
        QVObjCONTROPA parameters(Db());
        ASSERT_TRUE(parameters.CreateTable(0));
        QVObjCAUSCONT causals(Db(), Db());
        ASSERT_TRUE(causals.CreateTable(0));
        QVObjREGIVA registers(Db(), false, 10);
        ASSERT_TRUE(registers.CreateTable(0));
        QVObjTIDOIVA vatTypes(Db());
        ASSERT_TRUE(vatTypes.CreateTable(0));
        QVObjBANCHE banks(Db(), Db(), false, 10, false);
        ASSERT_TRUE(banks.CreateTable(0));
        QVObjESC years(Db());
        ASSERT_TRUE(years.CreateTable(0));
        QVObjDITTE companies(Db());
        ASSERT_TRUE(companies.CreateTable(0));
        QVObjQVCONFIG counters(Db());
        ASSERT_TRUE(counters.CreateTable(0));
        QVObjMOVCO journal(Db(), "2024", "20240131", "ROSSI", false, false);
        ASSERT_TRUE(journal.CreateTable(0));
        ASSERT_TRUE(journal.Balance()->CreateTable(0));
        ASSERT_TRUE(journal.Balance()->RebuildIndexes());
        QVObjMOVIVA vatRows(Db(), "2024");
        ASSERT_TRUE(vatRows.CreateTable(0));
        QVObjPROVAGEN commissions(Db());
        ASSERT_TRUE(commissions.CreateTable(0));
        QVObjINTRA intrastat(Db());
        ASSERT_TRUE(intrastat.CreateTable(0));
        Sql("UPDATE CONTROPA SET CONTROVEN='4000', CONTROACQ='5000', CENTROCOST='GEN', EFFETTI='1490', CASSA='1000', "
            "RDASOTTOCO='2600', OMAGG_MERC='4100', OMAGG_IVA='4200', CAUOMAGGI='OMA', RIMESSADIR='RD', "
            "STRIMESSAD='1400', STRIMESD_P='2400', RIBA='RB', STRIBA='1410', STRIBA_P='2410'");
        for (const char* row : {"'FTV','V1','FT','F'", "'NCV','V1','NC','C'", "'FTA','A1','FA','F'",
                                "'RD','','',''", "'RB','','',''", "'OMA','','',''"})
            Sql(std::string("INSERT INTO CAUSCONT (CODICE, REGISTRIVA, TIPODOCIVA, TIPONUMERA, STATO) VALUES (") + row +
                ",'S')");
        Sql("INSERT INTO REGIVA (CODICE, CODSOTIVA, NUMFAT, NUMNDC, NUMNDD, STATO) VALUES ('V1','2500','FV','NC','ND','S')");
        Sql("INSERT INTO REGIVA (CODICE, CODSOTIVA, NUMFAT, NUMNDC, NUMNDD, STATO) VALUES ('A1','1600','FA','NA','DA','S')");
        Sql("INSERT INTO REGIVA (CODICE, CODSOTIVA, STATO) VALUES ('V9','','S')");
        Sql("INSERT INTO ESC (CODICE, INIZIOESER, FINEESER) VALUES ('2024','20240101','20241231')");
        Sql("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C','CLI1','Rossi Srl')");
        Sql("INSERT INTO CFVEN (TIPO, CODCF) VALUES ('C','CLI1')");
        Sql("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F','FOR1','Bianchi Spa')");
        Sql("INSERT INTO CFVEN (TIPO, CODCF) VALUES ('F','FOR1')");
        Sql("UPDATE QVCONFIG SET NDATA=1 WHERE CODICE=90002");
        Sql("UPDATE QVCONFIG SET NDATA=1 WHERE CODICE=90000");
        document_ = std::make_unique<QVObjTESDOCUMPrint>(Db(), Db(), "2024");
    }
    void TearDown() override {
        engine_.reset();
        document_.reset();
        ApplicationState::Current().CompanyOptions().Clear();
        RecordTest::TearDown();
    }

    void Sql(const std::string& statement) { ASSERT_TRUE(Db()->ExecuteDirect(statement.c_str())) << statement; }

    QVObjDocumentEngine& Engine(int postingOption = 0) {
        QVObjDocumentEngine::Settings settings;
        settings.company = Db();
        settings.common = Db();
        settings.year = "2024";
        settings.date = "20240131";
        settings.document = document_.get();
        settings.user = "ROSSI";
        settings.postingOption = postingOption;
        engine_ = std::make_unique<QVObjDocumentEngine>(settings);
        engine_->Posting = true;
        return *engine_;
    }

    void SalesInvoice(const char* number = "0000012", const char* date = "20240115") {
        FillSalesInvoice(*document_, number, date);
    }

    static void Vat(QVObjDocumentEngine& e, int i, const char* code, double taxable, double tax) {
        Put(e.Vat[i].code, code);
        e.Vat[i].taxable = taxable;
        e.Vat[i].tax = tax;
    }
    static void Account(QVObjDocumentEngine& e, int i, const char* key, double amount) {
        Put(e.Accounts[i].key, key);
        e.Accounts[i].amount = amount;
    }
    static void Instalment(QVObjDocumentEngine& e, int i, const char* date, const char* type, double amount) {
        Put(e.Instalments[i].dueDate, date);
        Put(e.Instalments[i].paymentType, type);
        e.Instalments[i].amount = amount;
        e.DocumentTotals.instalmentCount = i + 1;
    }

    // The rows of one registration: "RIGA SOTTOCONTO C_F SEGNO IMPORTO CONTROPART CCOSTO".
    std::vector<std::string> Rows(const std::string& number) {
        QVObjMOVCO rows(Db(), "2024", "20240131", "ROSSI", false, false);
        std::vector<std::string> lines;
        if (!rows.BrowseRange(number.c_str(), number.c_str(), 3101)) return lines;
        do {
            char line[160];
            std::snprintf(line, sizeof line, "%s %s %s %s %.2f %s %s", rows.RIGA, Trim(rows.SOTTOCONTO).c_str(),
                          rows.C_F, rows.SEGNO, rows.IMPORTO, Trim(rows.CONTROPART).c_str(), Trim(rows.CCOSTO).c_str());
            lines.push_back(Trim(line));
        } while (rows.Fetch());
        return lines;
    }
    static std::string Trim(std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    double Count(const std::string& table) { return QueryNumber("SELECT COUNT(*) FROM " + table); }
    double Balance(const char* account, const char* column) {
        return QueryNumber(std::string("SELECT COALESCE(SUM(") + column + "),0) FROM TASALSOT WHERE CODSOTT='" +
                           account + "'");
    }
    double Counter(long code) { return QueryNumber("SELECT NDATA FROM QVCONFIG WHERE CODICE=" + std::to_string(code)); }
    // A trigger that refuses every insert (or delete) on the table, or only the rows of a condition.
    void Refuse(const std::string& table, const std::string& event, const std::string& when = "") {
        if (IsPostgres()) {
            Sql("CREATE FUNCTION refuse_" + table + "() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END; "
                "$$ LANGUAGE plpgsql");
            Sql("CREATE TRIGGER refuse_" + table + " BEFORE " + event + " ON " + table + " FOR EACH ROW " +
                (when.empty() ? "" : "WHEN (" + when + ") ") + "EXECUTE FUNCTION refuse_" + table + "()");
        } else {
            Sql("CREATE TRIGGER refuse_" + table + " BEFORE " + event + " ON " + table + " " +
                (when.empty() ? "" : "WHEN " + when + " ") + "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
    }

    std::unique_ptr<QVObjTESDOCUMPrint> document_;
    std::unique_ptr<QVObjDocumentEngine> engine_;
};
