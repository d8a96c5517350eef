// Deletions refused while the code is still used, with the window's three messages, and a
// deletion that removes its row and nothing else; a referencing table that is missing counts as a
// use. The discount categories and the customer discount codes look their code up right-aligned.
#include "CodeTableFixture.h"

#include "db/MessageCatalogue.h"
#include "framework/QVTextField.h"
#include "tables/QVObjRAGCAUMA.h"
#include "tables/QVObjRAGGRMAG.h"
#include "tables/QVObjSCONCLIE.h"
#include "tables/QVObjTABSUDSC.h"
#include "warehouse/QVObjRAGRFISC.h"

namespace {

struct ReferenceCase {
    const char* name;
    int command;
    const char* table;
    const char* codeColumn;
    // The code typed and stored; the referencing table, its column, the value that names the code
    // and values that must not count.
    const char* code;
    const char* referencing;
    const char* column;
    const char* naming;
    std::vector<const char*> notNaming;
    int firstMessage;
    std::function<void(CodeTableTest&)> create;
};

class CodeTableReferences : public CodeTableTest {
public:
    template <class Record>
    static void Create(CodeTableTest& test) { static_cast<CodeTableReferences&>(test).CreateTable<Record>(test_db(test)); }

protected:
    static QVDbase* test_db(CodeTableTest& test) { return static_cast<CodeTableReferences&>(test).Company(); }
    void Run(const ReferenceCase& c);
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    double Count(const std::string& sql) { return QueryNumber(Company(), sql); }
};

const ReferenceCase Cases[] = {
    {"RAGGRMAG", 1004, "RAGGRMAG", "CODRAGGRMA", "NOR", "TABMAGAZ", "CODRAGGRMA", "NOR", {"NO", "NORX"}, 12754,
     &CodeTableReferences::Create<QVObjRAGGRMAG>},
    {"RAGRFISC", 1006, "RAGRFISC", "CODRFISC", "VINI", "ANAMAGA", "RAGGRUPFIS", "VINI", {"VIN", "VINIX"}, 9655,
     &CodeTableReferences::Create<QVObjRAGRFISC>},
    {"TABSUDSC", 1013, "TABSUDSC", "CODSUDSC", "7", "ANAMAGA", "CATESCONTO", "  7", {"7", " 17"}, 11754,
     &CodeTableReferences::Create<QVObjTABSUDSC>},
    {"SCONCLIE", 5021, "SCONCLIE", "CODICE", "7", "CFVEN", "CODSCINC", "  7", {"7", " 17"}, 13054,
     &CodeTableReferences::Create<QVObjSCONCLIE>},
    {"RAGCAUMA", 1014, "RAGCAUMA", "CODRAGCAU", "VEN", "CAUSMAGA", "CODRAGCAU", "VEN", {"VE", "VENX"}, 9746,
     &CodeTableReferences::Create<QVObjRAGCAUMA>},
};

void CodeTableReferences::Run(const ReferenceCase& c) {
    SCOPED_TRACE(c.name);
    c.create(*this);
    Exec(std::string("INSERT INTO ") + c.table + " (" + c.codeColumn + ", STATO) VALUES ('" + c.code + "', 'S')");
    auto* window = Open<CodeTableWindow>(c.command);
    ASSERT_NE(window, nullptr);
    auto tryDelete = [&] {
        window->CodeField()->SetText(c.code);
        window->DoCommand(CodeTableWindow::CodeFieldId, 0);
        ASSERT_TRUE(window->IsModifyMode());
        ModalScript::Answer({ModalAction::Button(20003)});
        window->DoCommand(20008, 0);
    };
    // Without the referencing table the code counts as used.
    Errors().clear();
    tryDelete();
    EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.firstMessage))));
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + c.table), 1);
    Errors().clear();
    Exec(std::string("CREATE TABLE ") + c.referencing + " (CODICE CHAR(10), " + c.column + " CHAR(5))");
    Exec(std::string("INSERT INTO ") + c.referencing + " (CODICE, " + c.column + ") VALUES ('R1', '" + c.naming + "')");
    for (const char* other : c.notNaming)
        Exec(std::string("INSERT INTO ") + c.referencing + " (CODICE, " + c.column + ") VALUES ('R2', '" + other + "')");
    // Named by a row: refused with the window's messages; the row stays open.
    tryDelete();
    EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.firstMessage))));
    EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.firstMessage + 2))));
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + c.table), 1);
    EXPECT_TRUE(window->IsModifyMode());
    // Named only by similar codes: deleted, the referencing rows left alone.
    Exec(std::string("DELETE FROM ") + c.referencing + " WHERE CODICE='R1'");
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + c.table), 0);
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + c.referencing), static_cast<double>(c.notNaming.size()));
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
    window->Close();
    Exec(std::string("DROP TABLE ") + c.referencing);
}

}  // namespace

TEST_P(CodeTableReferences, ACodeStillUsedIsNotDeleted) {
    for (const ReferenceCase& c : Cases) {
        Run(c);
        if (HasFatalFailure()) return;
    }
}

TELVO_DB_TEST_SUITE(CodeTableReferences);
