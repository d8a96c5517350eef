// The keyboard-driven cycle of every code-table window, opened through its launcher: a new code,
// the save with the audit columns on the connection that holds the table, the row found again
// through the search window and through a lookup button, the update, the deletion, the blank-code
// message, and question 6 before unsaved changes are dropped.
#include "CodeTableFixture.h"

#include "Key.h"
#include "TestInput.h"
#include "admin/QVObjQVCONFIG.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjASPEBENI.h"
#include "tables/QVObjATTIVITA.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCODDOGAN.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjLIBRISOC.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjTABMANS.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTMARCHI.h"
#include "tables/QVObjRAGCAUMA.h"
#include "tables/QVObjRAGGRMAG.h"
#include "tables/QVObjSCONCLIE.h"
#include "coretables/QVObjSPMASTRI.h"
#include "coretables/QVObjTACONTI.h"
#include "tables/QVObjTABSUDSC.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABCLABI.h"
#include "tables/QVObjOFFERTE.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjSTPCLCOS.h"
#include "tables/QVObjTATRIB.h"
#include "tables/QVObjTACLCCOS.h"
#include "tables/QVObjTACLCLFO.h"
#include "tables/QVObjTIDOIVA.h"
#include "tables/QVObjTPAS770.h"
#include "warehouse/QVObjTIPOSPRC.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFCSERV.h"
#include "tables/QVObjUFFIMDIR.h"
#include "tables/QVObjUFFIVA.h"
#include "tables/QVObjUFFREG.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjRAGRFISC.h"

namespace {

struct WindowCase {
    const char* name;
    int command;
    const char* table;
    const char* codeColumn;
    const char* descriptionColumn;
    bool common;
    // A code as typed, as stored, and a second stored row's code that must survive the deletion.
    const char* typed;
    const char* stored;
    const char* other;
    int suffixMessage;
    int blankMessage;
    std::function<QVObject*(CodeTableTest&, QVDbase*)> create;
    // The table whose rows may name the code, created empty (a missing one counts as a use).
    const char* referencing = nullptr;
    // The title suffix after a reset, where it differs from that of a code not found.
    int resetSuffixMessage = 0;
    // The column of the status box.
    const char* status = "STATO";
};

class CodeTableCycle : public CodeTableTest {
public:
    template <class Record>
    static QVObject* Create(CodeTableTest& test, QVDbase* db) { return static_cast<CodeTableCycle&>(test).CreateTable<Record>(db); }

    // A classification table; the "other" row is written on level "0".
    template <class Record>
    static QVObject* CreateLevels(CodeTableTest& test, QVDbase* db) {
        auto record = std::make_unique<Record>(db, "0");
        EXPECT_TRUE(record->CreateTable(0));
        QVObject* raw = record.get();
        static_cast<CodeTableCycle&>(test).tables_.push_back(std::move(record));
        return raw;
    }

    // The masters with the table of their accounts.
    static QVObject* CreateMasters(CodeTableTest& test, QVDbase* db) {
        Create<QVObjTACONTI>(test, db);
        return Create<QVObjSPMASTRI>(test, db);
    }

    // The books with the configuration that holds the counter of their document file stems.
    static QVObject* CreateBooks(CodeTableTest& test, QVDbase* db) {
        QVDbase* company = static_cast<CodeTableCycle&>(test).Company();
        Create<QVObjQVCONFIG>(test, company);
        EXPECT_TRUE(company->ExecuteDirect("DELETE FROM QVCONFIG WHERE CODICE=90000"));
        EXPECT_TRUE(company->ExecuteDirect("INSERT INTO QVCONFIG (CODICE, NDATA, STATO) VALUES (90000, 41, ' ')"));
        company->CommitTransaction();
        return Create<QVObjLIBRISOC>(test, db);
    }

protected:
    QVDbase* Holder(const WindowCase& c) const { return c.common ? Common() : Company(); }
    QVDbase* NotHolder(const WindowCase& c) const { return c.common ? Company() : Common(); }
    std::string Column(const WindowCase& c, const char* column, const char* code) const {
        return QueryText(Holder(c), std::string("SELECT ") + column + " FROM " + c.table + " WHERE " + c.codeColumn +
                                        "='" + code + "'");
    }
    double Rows(const WindowCase& c) const { return QueryNumber(Holder(c), std::string("SELECT COUNT(*) FROM ") + c.table); }
    static QVLookupButton* CodeLookup(CodeTableWindow& window) {
        for (CView* view : window.GetViews()) {
            auto* button = dynamic_cast<QVLookupButton*>(view);
            if (button && button->GetTextTarget() == window.CodeField()) return button;
        }
        return nullptr;
    }
    void RunCycle(const WindowCase& c);
};

const WindowCase Cases[] = {
    {"ASPEBENI", 3305, "ASPEBENI", "CODICE", "DESCRIZION", true, "SFU", "SFU", "SFUX", 3802, 3803,
     &CodeTableCycle::Create<QVObjASPEBENI>},
    {"MODSPEDI", 3304, "MODSPEDI", "CODICE", "DESCRIZION", true, "COR", "COR", "CO", 9243, 9244,
     &CodeTableCycle::Create<QVObjMODSPEDI>},
    {"CODDOGAN", 1020, "CODDOGAN", "CHIAVE", "DESCR", true, "01012100", "0101.21.00", "0101.21.01", 5487, 5488,
     &CodeTableCycle::Create<QVObjCODDOGAN>},
    {"TMARCHI", 5018, "TMARCHI", "MARCHIO", "DESCRIZION", false, "ACME", "ACME", "ACM", 12104, 12105,
     &CodeTableCycle::Create<QVObjTMARCHI>},
    {"PERIOFA", 5017, "PERIOFA", "CODICE", "DESCRIZION", true, "M", "M", "T", 9554, 9555,
     &CodeTableCycle::Create<QVObjPERIOFA>},
    {"TABMANS", 5023, "TABMANS", "CODICE", "DESCRIZION", true, "DIR", "DIR", "DI", 12002, 12003,
     &CodeTableCycle::Create<QVObjTABMANS>},
    {"TAZOCO", 5010, "TAZOCO", "CODICE", "DESCRIZION", true, "NO", "NO", "N", 12162, 12163,
     &CodeTableCycle::Create<QVObjTAZOCO>},
    {"TIPCONTR", 5005, "TIPCONTR", "CODICE", "DESCRIZION", false, "ANN", "ANN", "AN", 16854, 16856,
     &CodeTableCycle::Create<QVObjTIPCONTR>},
    {"ABICAB", 1022, "ABICAB", "CODICE", "DESCRIZION", true, "0306909606", "03069.09606", "03069.09607", 2221, 2224,
     &CodeTableCycle::Create<QVObjABICAB>, nullptr, 2225},
    {"SPMASTRI", 5009, "SPMASTRI", "CODICE", "DESCRIZION", false, "007", "007", "008", 16062, 16063,
     &CodeTableCycle::CreateMasters},
    {"TIDOIVA", 5011, "TIDOIVA", "CODICE", "DESCRIZ", true, "FA", "FA", "NC", 15756, 15757,
     &CodeTableCycle::Create<QVObjTIDOIVA>},
    {"COMUNI", 1025, "COMUNI", "COM", "DENCOM", true, "A1", "A1", "A2", 5567, 5566, &CodeTableCycle::Create<QVObjCOMUNI>,
     nullptr, 5578, "ATTIVO"},
    {"ATTIVITA", 1024, "ATTIVITA", "CODICE", "DESCRIZION", true, "01.1", "01.1", "01.2", 5464, 5465,
     &CodeTableCycle::Create<QVObjATTIVITA>},
    {"CAUTRASP", 3306, "CAUTRASP", "CODICE", "DESCRIZION", true, "VEN", "VEN", "RES", 4833, 4834,
     &CodeTableCycle::Create<QVObjCAUTRASP>},
    {"UFFCONC", 1029, "UFFCONC", "CODICE", "DESCRIZION", true, "123", "123", "124", 12319, 12322,
     &CodeTableCycle::Create<QVObjUFFCONC>},
    {"UFFCSERV", 1030, "UFFCSERV", "CODICE", "DESCRIZION", true, "123", "123", "124", 12415, 12418,
     &CodeTableCycle::Create<QVObjUFFCSERV>},
    {"UFFIVA", 1031, "UFFIVA", "CODICE", "DIZIONE", true, "123", "123", "124", 12566, 12569,
     &CodeTableCycle::Create<QVObjUFFIVA>},
    {"UFFREG", 1032, "UFFREG", "CODICE", "UFFICIO", true, "R1", "R1", "R2", 12666, 12669, &CodeTableCycle::Create<QVObjUFFREG>},
    {"UFFIMDIR", 1033, "UFFIMDIR", "CODICE", "DESCRIZION", true, "123", "123", "124", 14065, 14068,
     &CodeTableCycle::Create<QVObjUFFIMDIR>},
    {"TABCLABI", 5014, "TABCLABI", "CODICE", "DESCRIZION", true, "AB.I", "AB.I", "AB.II", 10615, 10613,
     &CodeTableCycle::Create<QVObjTABCLABI>},
    {"TIPOSPRC", 5253, "TIPOSPRC", "CODICE", "DESCRIZION", true, "Z", "Z", "Y", 52544, 52545,
     &CodeTableCycle::Create<QVObjTIPOSPRC>},
    {"OFFERTE", 1015, "OFFERTE", "CODOFFERTA", "DESOFFERTA", false, "A", "A", "B", 11361, 11364,
     &CodeTableCycle::Create<QVObjOFFERTE>},
    {"STPCLCOS", 5051, "STPCLCOS", "CODICE", "DESCRIZION", true, "AB", "AB", "AC", 22903, 22904,
     &CodeTableCycle::Create<QVObjSTPCLCOS>},
    {"SEDIINPS", 5142, "SEDIINPS", "CODICE", "DESCRIZION", true, "1200", "1200", "1300", 30884, 30885,
     &CodeTableCycle::Create<QVObjSEDIINPS>},
    {"TATRIB", 5143, "TATRIB", "CODTRIB", "DESCRTRIB", false, "1040", "1040", "1001", 30905, 0,
     &CodeTableCycle::Create<QVObjTATRIB>},
    {"TACLCCOS", 5006, "TACLCCOS", "CODICE", "DESCRIZION", false, "C01", "C01", "C02", 13953, 0,
     &CodeTableCycle::CreateLevels<QVObjTACLCCOS>},
    {"TACLCLFO", 5139, "TACLCLFO", "CODICE", "DESCRIZION", false, "GDO", "GDO", "DET", 29503, 0,
     &CodeTableCycle::CreateLevels<QVObjTACLCLFO>},
    {"TPAS770", 5012, "TPAS770", "CODICE", "DESCRIZION", false, "P", "P", "Q", 16966, 16967,
     &CodeTableCycle::Create<QVObjTPAS770>},
    {"RAGGRMAG", 1004, "RAGGRMAG", "CODRAGGRMA", "DESRAGGRMA", false, "NOR", "NOR", "SUD", 12752, 12753,
     &CodeTableCycle::Create<QVObjRAGGRMAG>, "CREATE TABLE TABMAGAZ (CODICE CHAR(3), CODRAGGRMA CHAR(3))"},
    {"RAGRFISC", 1006, "RAGRFISC", "CODRFISC", "DESRFISC", false, "VINI", "VINI", "VIN", 9653, 9654,
     &CodeTableCycle::Create<QVObjRAGRFISC>, "CREATE TABLE IF NOT EXISTS ANAMAGA (CODICE CHAR(15), RAGGRUPFIS CHAR(5), CATESCONTO CHAR(3))"},
    {"TAGLIE", 1012, "TAGLIE", "CODTAGLIA", "DESCRTAG", false, "EU", "EU", "US", 10856, 10857,
     &CodeTableCycle::Create<QVObjTAGLIE>},
    {"TABSUDSC", 1013, "TABSUDSC", "CODSUDSC", "DESSUDSC", false, "A1", "A1", "A2", 11752, 11753,
     &CodeTableCycle::Create<QVObjTABSUDSC>, "CREATE TABLE IF NOT EXISTS ANAMAGA (CODICE CHAR(15), RAGGRUPFIS CHAR(5), CATESCONTO CHAR(3))"},
    {"SCONCLIE", 5021, "SCONCLIE", "CODICE", "DESCRIZION", false, "S10", "S10", "S20", 13052, 13053,
     &CodeTableCycle::Create<QVObjSCONCLIE>, "CREATE TABLE CFVEN (CODICE CHAR(10), CODSCINC CHAR(3))"},
    {"RAGCAUMA", 1014, "RAGCAUMA", "CODRAGCAU", "DESRAGCAU", false, "VEN", "VEN", "ACQ", 9744, 9745,
     &CodeTableCycle::Create<QVObjRAGCAUMA>, "CREATE TABLE CAUSMAGA (CODICE CHAR(3), CODRAGCAU CHAR(3))"},
    {"TABVALUT", 5001, "TABVALUT", "CODICE", "DESCRIZION", true, "USD", "USD", "GBP", 11854, 11855,
     &CodeTableCycle::Create<QVObjTABVALUT>},
    {"LIBRISOC", 1034, "LIBRISOC", "CODICE", "DESCRIZION", true, "5", " 5", " 6", 24154, 24155,
     &CodeTableCycle::CreateBooks},
    // After the currencies, whose table its currency list reads.
    {"STATIEST", 1027, "STATIEST", "CODICE", "DENOMINAZI", true, "123", "123", "124", 10162, 10163,
     &CodeTableCycle::Create<QVObjSTATIEST>},
};

void CodeTableCycle::RunCycle(const WindowCase& c) {
    SCOPED_TRACE(c.name);
    QVObject* record = c.create(*this, Holder(c));
    ASSERT_NE(record, nullptr);
    if (c.referencing) {
        ASSERT_TRUE(Company()->ExecuteDirect(c.referencing));
        Company()->CommitTransaction();
    }
    // A second row written directly, which the deletion must leave.
    ASSERT_TRUE(Holder(c)->ExecuteDirect((std::string("INSERT INTO ") + c.table + " (" + c.codeColumn + ", " +
                                          c.descriptionColumn + ", STATO) VALUES ('" + c.other + "', 'ALTRO', 'S')")
                                             .c_str()));
    // Rows a table is created with (the typologies have defaults).
    const double rowsBefore = Rows(c) - 1;
    const LauncherRow* row = Registry().FindRow(c.command);
    ASSERT_NE(row, nullptr);
    auto* window = Open<CodeTableWindow>(c.command);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), row->helpContext);
    EXPECT_EQ(window->GetHelpTopic(), row->helpTopic);
    const std::string newTitle = window->BaseTitle() + GetMessageText(static_cast<unsigned short>(c.suffixMessage));
    const std::string resetTitle =
        c.resetSuffixMessage ? window->BaseTitle() + GetMessageText(static_cast<unsigned short>(c.resetSuffixMessage)) : newTitle;
    EXPECT_EQ(window->GetTitle(), resetTitle);

    // A new code: typed and left.
    window->SetFocusedView(window->CodeField());
    TestInput::Type(*window, c.typed);
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), newTitle);
    EXPECT_EQ(window->GetFocusedView(), window->DescriptionField());
    TestInput::Type(*window, "PRIMA DESCR");
    TestInput::PressKey(*window, Key::Ctrl('j'), false, true);
    EXPECT_EQ(Trimmed(Column(c, c.descriptionColumn, c.stored)), "PRIMA DESCR");
    EXPECT_EQ(Column(c, c.status, c.stored), "S");
    EXPECT_EQ(Trimmed(Column(c, "UTENTE", c.stored)), "TESTER");
    EXPECT_EQ(Column(c, "ULT_AGG", c.stored), "20260115");
    EXPECT_EQ(QueryText(NotHolder(c), std::string("SELECT COUNT(*) FROM ") + c.table),
              IsPostgres() ? std::to_string(static_cast<int>(rowsBefore) + 2) : "<failed>")
        << "written on the connection that holds the table";
    EXPECT_EQ(window->GetTitle(), resetTitle) << "the form is reset after the save";

    // Found again through the search window (Ctrl+F in the code field, the first line chosen).
    window->SetFocusedView(window->CodeField());

    TestInput::Type(*window, c.typed);
    ModalScript::Answer({ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Enter)});
    size_t shownBefore = ModalScript::Shown().size();
    if (window->CodeNumberField() == nullptr) {
        TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    } else {
        // A number field keeps its Ctrl keys: its search is Cerca+.
        CView* searchPlus = nullptr;
        for (CView* view : window->GetViews()) {
            if (view->GetId() == 20012) searchPlus = view;
        }
        ASSERT_NE(searchPlus, nullptr);
        ASSERT_TRUE(TestInput::Click(*searchPlus));
    }
    EXPECT_EQ(ModalScript::Shown().size(), shownBefore + 1) << "the search window";
    EXPECT_TRUE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "PRIMA DESCR");

    // Changed and saved: the one row updated.
    window->DescriptionField()->SetText("SECONDA");
    window->SetModified(1);
    window->SetFocusedView(window->DescriptionField());
    TestInput::PressKey(*window, Key::Ctrl('j'), false, true);
    EXPECT_EQ(Trimmed(Column(c, c.descriptionColumn, c.stored)), "SECONDA");
    EXPECT_EQ(Rows(c), rowsBefore + 2);
    EXPECT_FALSE(window->IsModifyMode());

    // Found through the code's lookup button in Cerca mode.
    TestInput::PressKey(*window, Key::Ctrl('r'), false, true);
    window->SetFocusedView(window->CodeField());
    TestInput::Type(*window, c.typed);
    QVLookupButton* lookup = CodeLookup(*window);
    ASSERT_NE(lookup, nullptr);
    ModalScript::Answer({ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Enter)});
    ASSERT_TRUE(TestInput::Click(*lookup));
    EXPECT_TRUE(window->IsModifyMode());
    const std::string foundSuffix = window->Declaration().titleShowsFoundCode
                                        ? std::string(c.stored)
                                        : GetMessageText(static_cast<unsigned short>(c.suffixMessage));
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + foundSuffix);
    TestInput::PressKey(*window, Key::Ctrl('r'), false, true);

    // Ctrl+E with a yes: the row goes, the other stays.
    ModalScript::Answer({ModalAction::Button(20003)});
    TestInput::PressKey(*window, Key::Ctrl('e'), false, true);
    EXPECT_EQ(Column(c, c.status, c.stored), "<no row>");
    EXPECT_EQ(Trimmed(Column(c, c.descriptionColumn, c.other)), "ALTRO");
    EXPECT_EQ(Rows(c), rowsBefore + 1);

    // Ctrl+J with a blank code: the message on its line, nothing written.
    window->SetFocusedView(window->CodeField());
    TestInput::Type(*window, c.typed);
    TestInput::PressKey(*window, Key::Tab);
    window->CodeField()->SetText("");
    const size_t boxesBeforeBlank = ModalScript::Shown().size();
    TestInput::PressKey(*window, Key::Ctrl('j'), false, true);
    if (std::string(c.name) != "PERIOFA") {
        if (c.blankMessage != 0) {
            EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.blankMessage))));
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), boxesBeforeBlank) << "refused without a message";
        }
        EXPECT_EQ(Rows(c), rowsBefore + 1);
    }

    // Nuovo and Fine with unsaved changes ask question 6; a no keeps the form.
    window->DescriptionField()->SetText("NON SALVATA");
    window->SetModified(1);
    ModalScript::Answer({ModalAction::Button(20004)});
    TestInput::PressKey(*window, Key::Ctrl('u'), false, true);
    EXPECT_TRUE(LastBoxShows(GetMessageText(6)));
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "NON SALVATA");
    ModalScript::Answer({ModalAction::Button(20004)});
    window->DoCommand(20006, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(6)));
    EXPECT_EQ(OpenWindowList[0], window) << "the window stays open";
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20006, 0);
    EXPECT_EQ(OpenWindowList[0], nullptr);
}

}  // namespace

TEST_P(CodeTableCycle, EveryWindowRunsTheCycleFromItsLauncher) {
    for (const WindowCase& c : Cases) {
        RunCycle(c);
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
}

TELVO_DB_TEST_SUITE(CodeTableCycle);
