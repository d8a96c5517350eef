#pragma once
// The customer and supplier master on a demo company (numeric codes of width 6, addresses chosen by
// code) on both databases: the tables it reads and writes, a few rows of each code table, and the
// keyboard moves of a user.
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "appstate/ConfigOptions.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjPIACON.h"
#include "vat/QVObjTABVALUT.h"
#include "coretables/QVObjTACONTI.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/FormFixture.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "Key.h"
#include "partners-windows/QVWCustomerMaster.h"
#include "partners/QVObjTABRIAZ.h"
#include "support/DbTest.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjINVII.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjTABMANS.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTASALSOT.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTPAS770.h"
#include "tables/QVObjVETTORI.h"
#include "TestInput.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "withholding/QVObjCAUS770.h"

#include <memory>
#include <string>
#include <vector>

class CustomerMasterTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        FormTest::StartWindowTest();
        if (IsPostgres()) {
            common_ = OpenConnection();
        } else {
            common_ = std::make_unique<QVDbase>(Env());
            std::string text = "DRIVER=SQLite3;DATABASE=" + WorkFolder() + "/common.db;Timeout=2000;";
            ASSERT_TRUE(common_->Connect(text.c_str()));
        }
        for (QVDbase* db : {common_.get(), Db()}) {
            db->EnableTransactions(true);
            db->EnableOrderBy(true);
        }
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetCommonConnection(common_.get());
        state.SetCompanyConnection(Db());
        state.SetUserCode("TESTER");
        state.SetToday("20260115");
        state.SetYear(2026);
        if (IsPostgres()) {
            // As the program runs on the server: rows read for editing are locked, and a lock held by
            // another user is waited for a short while.
            Db()->EnableCursorLocking(true);
            ASSERT_TRUE(Db()->ExecuteDirect("SET lock_timeout = '300ms'"));
            Db()->CommitTransaction();
        }
        CreateTables();
        if (HasFatalFailure()) return;
        FillCodeTables();
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        ApplicationState::Current().Reset();
        common_.reset();
        DbTest::TearDown();
    }

    template <class Record, class... Args>
    void Create(QVDbase* db, Args... args) {
        Record record(db, args...);
        ASSERT_TRUE(record.CreateTable(0));
    }

    void CreateTables() {
        QVDbase* c = Db();
        QVDbase* k = common_.get();
        Create<QVObjCLIFO>(c, "C", true, 6, false);
        Create<QVObjCFVEN>(c);
        Create<QVObjPIACON>(c, true, 6, "", false);
        Create<QVObjTACONTI>(c, k);
        Create<QVObjTABTELIS>(c, "V");
        Create<QVObjVETTORI>(c, true, 6);
        Create<QVObjAGENTI>(c, true, 6);
        Create<QVObjTPAS770>(c);
        Create<QVObjTIPCONTR>(c);
        Create<QVObjQVCONFIG>(c);
        Create<QVObjTABMAGAZ>(c, true, true);
        Create<QVObjCONTROPA>(c);
        Create<QVObjTASALSOT>(c, "2026");
        Create<QVObjTABRIAZ>(c, k, true, 6);
        Create<QVObjINDSPED>(c, k, true, 6);
        Create<QVObjINVII>(c, true, 6, false);
        Create<QVObjCAUS770>(c);
        Create<QVObjCOMUNI>(k);
        Create<QVObjSEDIINPS>(k);
        Create<QVObjTABMANS>(k);
        Create<QVObjBOLLI>(k);
        Create<QVObjCPG>(k);
        Create<QVObjABICAB>(k);
        Create<QVObjSTATIEST>(k);
        Create<QVObjTAZOCO>(k);
        Create<QVObjTABPORTI>(k);
        Create<QVObjTABIVA>(k);
        Create<QVObjLINGUE>(k);
        Create<QVObjTABVALUT>(k);
        Create<QVObjMODSPEDI>(k);
        Create<QVObjBANCHE>(c, k, true, 6, false);
        Create<QVObjPERIOFA>(k);
        // The tables of later subsystems that the deletion check counts.
        for (const char* sql : {"CREATE TABLE MOVCO (SOTTOCONTO VARCHAR(10))", "CREATE TABLE TESDOCUM (CLI_FOR VARCHAR(10))",
                                "CREATE TABLE CONPARVE (CLIENTE VARCHAR(10))",
                                "CREATE TABLE ARTIFORN (FORNITORE VARCHAR(10))", "CREATE TABLE INTRA (CLI_FOR VARCHAR(10))",
                                "CREATE TABLE TAZIONI (CLIENTE VARCHAR(11))"})
            ASSERT_TRUE(c->ExecuteDirect(sql)) << sql;
        c->CommitTransaction();
        k->CommitTransaction();
    }

    void FillCodeTables() {
        for (const char* sql : {
                 "INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, COD_CLASS, STATO) VALUES ('040.001', 'Clienti Italia', 'C', 'P', 'CL01', 'S')",
                 "INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, COD_CLASS, STATO) VALUES ('060.001', 'Fornitori Italia', 'F', 'P', 'FO01', 'S')",
                 "INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, COD_CLASS, STATO) VALUES ('040.009', 'Clienti chiusi', 'C', 'P', 'CL09', 'N')",
                 "INSERT INTO TABTELIS (CODICE, TIPO, DESCRIZION, STATO) VALUES ('L1', 'V', 'Listino base', 'S')",
                 "DELETE FROM QVCONFIG WHERE CODICE IN (12, 90000)",
                 "INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (12, 'Numerazione', 'N', '', 0)",
                 "INSERT INTO QVCONFIG (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (90000, 'Nuove anagrafiche', 'N', '', 1)",
             })
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        for (const char* sql : {
                 "INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  0', 'F205', 'MILANO', 'MI', '20100', 'S')",
                 "INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  0', 'Z999', 'SOPPRESSO', 'XX', '00000', 'N')",
                 "INSERT INTO CPG (CODICE, DESCRIZION, STATO) VALUES ('BB30', 'Bonifico 30 gg', 'S')",
                 "INSERT INTO CPG (CODICE, DESCRIZION, STATO) VALUES ('OLD', 'Vecchio', 'N')",
                 "INSERT INTO ABICAB (CODICE, ABI, CAB, DESCRIZION, STATO) VALUES ('03069.09400', '03069', '09400', 'Banca di prova', 'S')",
                 "INSERT INTO PERIOFA (CODICE, DESCRIZION, STATO) VALUES ('M', 'Mensile', 'S')",
                 "INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO) VALUES ('USD', 'Dollaro USA', 'S')",
                 "INSERT INTO MODSPEDI (CODICE, DESCRIZION, STATO) VALUES ('COR', 'Corriere espresso', 'S')",
             })
            ASSERT_TRUE(common_->ExecuteDirect(sql)) << sql;
        Db()->CommitTransaction();
        common_->CommitTransaction();
    }

    CustomerMasterSettings Settings() const {
        CustomerMasterSettings s;
        s.numericCodes = true;
        s.codeWidth = 6;
        s.discountCount = 3;
        s.autoNumberPrefix = -1;
        return s;
    }
    QVWCustomerMaster* Open(const CustomerMasterSettings& settings) {
        window = new QVWCustomerMaster(settings);
        return window;
    }
    QVWCustomerMaster* Open() { return Open(Settings()); }

    // Types into a field and leaves it with Tab, as the user does.
    void Enter(const std::string& name, const std::string& text) {
        CView* field = window->Control(name);
        ASSERT_NE(field, nullptr) << name;
        // A text field is emptied first and typed over from its first position; a number field
        // takes a new number at the first key.
        auto* text_field = dynamic_cast<QVTextField*>(field);
        if (text_field && !dynamic_cast<QVNumberField*>(field)) text_field->SetText("");
        window->SetFocusedView(field);
        if (text_field && !dynamic_cast<QVNumberField*>(field)) text_field->SetCaret(0);
        TestInput::Type(*window, text);
        TestInput::PressKey(*window, Key::Tab);
    }
    void Click(const std::string& name) { ASSERT_TRUE(TestInput::Click(*window->Control(name))) << name; }
    void NextPage() { TestInput::PressKey(*window, Key::PageDown, false, true); }
    void Save() { TestInput::PressKey(*window, Key::Ctrl('j'), false, true); }
    void DeleteKey() { TestInput::PressKey(*window, Key::Ctrl('e'), false, true); }
    void Yes() { ModalScript::Answer({ModalAction::Button(20003)}); }
    void No() { ModalScript::Answer({ModalAction::Button(20004)}); }

    std::string Stored(const std::string& sql) { return QueryText(sql); }
    std::string Count(const std::string& table) { return QueryText("SELECT COUNT(*) FROM " + table); }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    static std::string Trimmed(std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // Whether any box since the script began showed the text in one of its lines.
    static bool Shown(const std::string& text) {
        for (const auto& box : ModalScript::Shown())
            for (const auto& line : box.texts)
                if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Every box shown since the script began, for the failure messages.
    static std::string Boxes() {
        std::string all;
        for (const auto& box : ModalScript::Shown()) {
            for (const auto& line : box.texts) all += line + " | ";
            all += "\n";
        }
        return all;
    }
    static bool LastBoxShows(const std::string& text) {
        const auto& shown = ModalScript::Shown();
        if (shown.empty()) return false;
        for (const auto& line : shown.back().texts)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // A new customer typed field by field over the pages, as in the demo round.
    void TypeNewCustomer(const std::string& code, const std::string& name) {
        Enter("Code", code);
        Enter("RAGIONESOC", name);
        Enter("AccountType", "040001");
        Enter("COD_COMUNE", "F205");
        Enter("COFI", "12345678903");
        Enter("PAIV", "12345678903");
        NextPage();
        Enter("CODLIST", "L1");
        Enter("SCONTO1", "10,5");
        Enter("CODPAG", "BB30");
    }

    std::unique_ptr<QVDbase> common_;
    QVWCustomerMaster* window = nullptr;
};
