// The diagnostics of the layer: the levelled log and its settings, the statement trace, the trace
// text, and passwords that never reach any of them.
#include "SampleRecord.h"
#include "db/ConnectString.h"
#include "db/QVDbEnvironment.h"
#include "db/QVLog.h"
#include "db/QVTraceFile.h"
#include "db/TraceText.h"
#include "platform/Folders.h"
#include "platform/Path.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
// Sets an environment variable for the life of the object (unset when value is null).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A temporary folder of its own as TMPDIR, so that the private folder is this test's alone.
class ScopedTemporaryFolder {
public:
    ScopedTemporaryFolder() {
        std::string pattern = Path::Join(Folders::Temporary(), "telvo-diag-XXXXXX");
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        folder_ = mkdtemp(name.data()) ? name.data() : "";
        tmpdir_.emplace("TMPDIR", folder_.c_str());
    }
    ~ScopedTemporaryFolder() {
        tmpdir_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string PrivateFile(const char* name) const { return Path::Join(Folders::Private(), name); }

private:
    std::string folder_;
    std::optional<ScopedVariable> tmpdir_;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

unsigned Mode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}
}

TEST(ConnectStringTest, PasswordsAreMaskedWhateverTheirCase) {
    struct Case { const char* connect; const char* masked; const char* brief; };
    const Case cases[] = {
        {"DSN=ditta;UID=mario;PWD=Segreto1;", "DSN=ditta;UID=mario;PWD=*********;", "DSN=ditta;UID=mario;PWD=*********;"},
        {"DSN=ditta;pwd=Segreto1", "DSN=ditta;pwd=*********", "DSN=ditta;pwd=**********"},
        {"Password=abc;SERVER=s;", "Password=*********;SERVER=s;", "Password=*********;"},
        {"DRIVER={x};PWD={a;b}};c};UID=u;", "DRIVER={x};PWD=*********;UID=u;", "DRIVER={x};PWD=*********;"},
        {"DSN=x;PWD=a;PASSWORD=b;", "DSN=x;PWD=*********;PASSWORD=*********;", "DSN=x;PWD=*********;"},
        {"DSN=abcdefghijklmnop;", "DSN=abcdefghijklmnop;", "DSN=abcdefgh..."},
        {"UID=PWD=x;", "UID=PWD=x;", "UID=PWD=x;  ..."},
        {"DSN=a", "DSN=a", "DSN=a       ..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConnectString::Masked(c.connect), c.masked) << c.connect;
        EXPECT_EQ(ConnectString::Brief(c.connect), c.brief) << c.connect;
    }
    EXPECT_TRUE(ConnectString::HasKey("DRIVER=SQLite3;timeout=100;", "Timeout"));
    EXPECT_FALSE(ConnectString::HasKey("DRIVER=SQLite3;PWD={Timeout=1};DATABASE=x", "Timeout"));
    EXPECT_FALSE(ConnectString::HasKey("DRIVER=SQLite3;NoTimeout=1;", "Timeout"));
    EXPECT_EQ(ConnectString::WithEntry("DSN=a ", "Timeout", "5"), "DSN=a;Timeout=5;");
    EXPECT_EQ(ConnectString::WithEntry("DSN=a;", "Timeout", "5"), "DSN=a;Timeout=5;");
}

TEST(QVLogTest, LevelComesFromTheVariableOrTheSettingsFile) {
    struct Case { const char* variable; const char* ini; int level; bool keepsOld; };
    const Case cases[] = {
        {"D", nullptr, 5, false},
        {"d", "[Log]\nType=B\n", 5, false},
        {"X", nullptr, 1, false},
        {"", nullptr, 1, false},
        {"e", nullptr, 2, false},
        {nullptr, "[Log]\nType=W\nAppend=Y\n", 3, true},
        {nullptr, "[LOG]\ntype=i\n", 4, false},
        {nullptr, "[Log]\nType=N\n", 0, true},
        {nullptr, nullptr, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable ? c.variable : "-") + " / " + (c.ini ? c.ini : "-"));
        ScopedTemporaryFolder folder;
        ScopedVariable variable("KORMADEBUG", c.variable);
        if (c.ini) WriteFile(folder.PrivateFile("KORMADEBUG.INI"), c.ini);
        std::string log = folder.PrivateFile("KORMADEBUG.LOG");
        WriteFile(log, "earlier run\n");
        QVLog qvlog;
        EXPECT_EQ(qvlog.GetLevel(), c.level);
        EXPECT_EQ(ReadFile(log).find("earlier run") != std::string::npos, c.keepsOld);
        if (c.level == 0) {
            qvlog.Write(1, "nothing");
            EXPECT_EQ(ReadFile(log), "earlier run\n");
        }
    }
}

TEST(QVLogTest, LinesAboveTheLevelAreLeftOutAfterTheBeginLine) {
    ScopedTemporaryFolder folder;
    ScopedVariable variable("KORMADEBUG", "W");
    QVLog qvlog;
    qvlog.Write(4, "informazione %d", 1);
    qvlog.Write(3, "avviso %d", 2);
    qvlog.Write(2, "errore %s", "tre");
    qvlog.Write(5, "dettaglio");
    qvlog.Close();
    std::string text = ReadFile(folder.PrivateFile("KORMADEBUG.LOG"));
    std::regex expected(R"(\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] ### INIZIO LOG \(livello 3\) ###
avviso 2
errore tre
\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] ### FINE LOG ###
)");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
    EXPECT_EQ(Mode(folder.PrivateFile("KORMADEBUG.LOG")), 0600u);
}

TEST(WriteTraceTest, AppendsDatedLines) {
    ScopedTemporaryFolder folder;
    std::strcpy(WorkingDate, "20240131");
    WriteTrace("Prova");
    WriteTrace("Seconda");
    std::string text = ReadFile(folder.PrivateFile("TRACCIA.TXT"));
    std::regex expected(R"(Prova del giorno 20240131 alle ore \d\d:\d\d:\d\d
Seconda del giorno 20240131 alle ore \d\d:\d\d:\d\d
)");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
    EXPECT_EQ(Mode(folder.PrivateFile("TRACCIA.TXT")), 0600u);
}

class DiagnosticsTest : public DbTest {
protected:
    // The test's connect string with passwords (ignored by both test databases). psqlODBC loses
    // memory when one string names two passwords, so it gets the long key alone.
    std::string WithPassword() const {
        return ConnectString() + (IsPostgres() ? "Password=Segreta1;" : "PWD=Segreta1;Password=Altra2;");
    }
};

TEST_P(DiagnosticsTest, TraceHoldsStatementsAndRowsButNoPassword) {
    ScopedTemporaryFolder folder;
    ScopedVariable trace("KMXDEBUG", "1");
    ScopedVariable log("KORMADEBUG", "D");
    {
        QVDbEnvironment environment;
        QVDbase db(&environment);
        ASSERT_TRUE(db.Connect(WithPassword().c_str()));
        SampleRecord row(&db);
        ASSERT_TRUE(row.CreateTable(0));
        row.Set("T1", "riga tracciata", 3.5, 7);
        ASSERT_TRUE(row.Append(false));
        ASSERT_TRUE(row.Select("CODICE='T1'", false));
    }
    std::string traceText = ReadFile(folder.PrivateFile("KMXDEBUG.LOG"));
    std::string logText = ReadFile(folder.PrivateFile("KORMADEBUG.LOG"));
    EXPECT_NE(traceText.find("----- Esecuzione statement SQL oggetto:10400"), std::string::npos);
    EXPECT_NE(traceText.find("      CODICE=<T1        >"), std::string::npos) << traceText;
    EXPECT_NE(traceText.find("      QTA=<7>"), std::string::npos);
    EXPECT_NE(logText.find("----- Connessione al database "), std::string::npos);
    EXPECT_NE(logText.find("      DESCRIZION=<riga tracciata"), std::string::npos) << "level 5 dumps the columns";
    for (const std::string* text : {&traceText, &logText}) {
        EXPECT_EQ(text->find("Segreta1"), std::string::npos);
        EXPECT_EQ(text->find("Altra2"), std::string::npos);
        EXPECT_NE(text->find("Password=*********;"), std::string::npos);
    }
    EXPECT_EQ(Mode(folder.PrivateFile("KMXDEBUG.LOG")), 0600u);
}

TEST_P(DiagnosticsTest, BaseLevelLogsTheConnectionBriefly) {
    ScopedTemporaryFolder folder;
    ScopedVariable log("KORMADEBUG", "B");
    {
        QVDbEnvironment environment;
        QVDbase db(&environment);
        ASSERT_TRUE(db.Connect((ConnectString() + "pwd=Segreta1").c_str()));
        ASSERT_TRUE(db.ExecuteDirect("CREATE TABLE TLOG (A CHAR(2))"));
        EXPECT_FALSE(db.ExecuteDirect("SELECT * FROM NOSUCHTABLE"));
    }
    std::string text = ReadFile(folder.PrivateFile("KORMADEBUG.LOG"));
    EXPECT_NE(text.find("----- Connessione al database " + ConnectString() + "pwd=**********"), std::string::npos)
        << text;
    EXPECT_NE(text.find("stringa identificazione DBMS: "), std::string::npos);
    EXPECT_EQ(text.find("CREATE TABLE"), std::string::npos) << "statements are level 4";
    EXPECT_EQ(text.find("NOSUCHTABLE"), std::string::npos) << "errors are level 2";
}

TEST_P(DiagnosticsTest, ErrorLevelLogsTheFailedStatement) {
    ScopedTemporaryFolder folder;
    ScopedVariable log("KORMADEBUG", "E");
    {
        QVDbEnvironment environment;
        QVDbase db(&environment);
        ASSERT_TRUE(db.Connect(ConnectString().c_str()));
        EXPECT_FALSE(db.ExecuteDirect("SELECT * FROM NOSUCHTABLE"));
    }
    std::string text = ReadFile(folder.PrivateFile("KORMADEBUG.LOG"));
    EXPECT_NE(text.find("      SELECT * FROM NOSUCHTABLE\n"), std::string::npos) << text;
    EXPECT_NE(text.find(": Errore esecuzione SQL - QVDbase"), std::string::npos) << text;
}

// The dialect rules of DBMS that have no driver here, seen in the statements the error level logs
// (each rewritten statement fails on both test databases).
TEST_P(DiagnosticsTest, StatementsTakeTheFormOfTheirDialect) {
    SampleRecord table(Db());
    ASSERT_TRUE(table.CreateTable(0));
    ScopedTemporaryFolder folder;
    ScopedVariable log("KORMADEBUG", "E");
    struct Case { const char* dbms; bool direct; const char* statement; const char* runs; };
    const Case cases[] = {
        {"MySQL", false, "DROP INDEX TESTART.IXNONE", "DROP INDEX IXNONE ON TESTART"},
        {"MariaDB", true, "DROP INDEX TESTART.IXNONE", "DROP INDEX IXNONE ON TESTART"},
        {"DB2/400 SQL", false, "SELECT NOSUCH FROM TESTART", "SELECT NOSUCH FROM TESTART FOR FETCH ONLY"},
        {"DB2/400 SQL", true, "SELECT NOSUCH FROM TESTART", "SELECT NOSUCH FROM TESTART FOR FETCH ONLY"},
        {"DB2/6000", false, "SELECT NOSUCH FROM TESTART", "SELECT NOSUCH FROM TESTART"},
        {"ACCESS", false, "DROP INDEX IXNONE", "DROP INDEX IXNONE ON TESTART"},
        {"FOXPRO 2.6", false, "DROP INDEX IXNONE", "DROP INDEX IXNONE ON TESTART"},
        {"ACCESS", true, "DROP INDEX IXNONE", "DROP INDEX IXNONE"},
    };
    std::string real = Db()->GetDbmsName();
    {
        QVDbEnvironment environment;
        for (const Case& c : cases) {
            Db()->OverrideDbmsName(c.dbms);
            SampleRecord row(Db());
            EXPECT_FALSE(c.direct ? Db()->ExecuteDirect(c.statement) : row.ExecuteSQL(c.statement)) << c.dbms;
        }
        Db()->OverrideDbmsName(real.c_str());
    }
    std::string text = ReadFile(folder.PrivateFile("KORMADEBUG.LOG"));
    for (const Case& c : cases) {
        EXPECT_NE(text.find(std::string("      ") + c.runs + "\n"), std::string::npos) << c.dbms << ": " << c.runs;
    }
    EXPECT_EQ(text.find("FOR FETCH ONLY FOR FETCH ONLY"), std::string::npos);
}

TEST_P(DiagnosticsTest, LongStatementIsLoggedWhole) {
    SampleRecord table(Db());
    ASSERT_TRUE(table.CreateTable(0));
    ScopedTemporaryFolder folder;
    ScopedVariable log("KORMADEBUG", "I");
    std::string statement = "SELECT CODICE FROM TESTART WHERE CODICE<>'" + std::string(12000, 'A') + "'";
    {
        QVDbEnvironment environment;
        SampleRecord row(Db());
        EXPECT_TRUE(row.ExecuteSQL(statement.c_str()));
    }
    EXPECT_NE(ReadFile(folder.PrivateFile("KORMADEBUG.LOG")).find("      " + statement + "\n"), std::string::npos);
}

TELVO_DB_TEST_SUITE(DiagnosticsTest);
