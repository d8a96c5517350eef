// The connect text that kmxpwd writes reaches the database: a credential file read back by
// CredentialFile::Read connects through the database layer to an SQLite database registered as a
// user data source of unixODBC, the way the README's set-up registers the demo database.
#include "CredentialFile.h"
#include "CredentialForm.h"
#include "ErrorSink.h"
#include "QVDbEnvironment.h"
#include "QVDbase.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class CredentialConnectTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::string database = folder.File("demo.db");
    // User data sources come from this file alone while the test runs; the SQLite 3 driver keeps its
    // system registration.
    std::string userIni = folder.Write("odbc.ini", "[TelvoCredentialTest]\nDescription=Demo\nDriver=SQLite3\n"
                                                   "Database=" + database + "\n");
    ScopedEnvironment userDataSources{"ODBCINI", userIni.c_str()};
    std::vector<std::string> errors;
    ErrorSink::Handler previous = ErrorSink::SetHandler([this](const std::string& text) { errors.push_back(text); });
    void TearDown() override { ErrorSink::SetHandler(previous); }

    // The connect text of a credential file written by the form with these values.
    std::string ThroughTheFile(const std::string& dataSource, const std::string& user, const std::string& password) {
        CredentialForm form;
        form.Set(CredentialForm::DataSource, dataSource);
        form.Set(CredentialForm::User, user);
        form.Set(CredentialForm::Password, password);
        form.Set(CredentialForm::Repetition, password);
        CredentialScrambleText scramble;
        const std::string file = folder.File(CredentialFile::FileName);
        EXPECT_EQ(form.Write(file, scramble).message, CredentialForm::FileWritten);
        return CredentialFile::Read(file, scramble).value_or(std::string());
    }
};

TEST_F(CredentialConnectTest, ConnectsToTheDataSourceNamedInTheFile) {
    struct Case { const char* user; const char* password; };
    const Case cases[] = {{"telvo", ""}, {"telvo", "segreto"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        const std::string text = ThroughTheFile("TelvoCredentialTest", c.user, c.password);
        QVDbEnvironment environment;
        QVDbase db(&environment);
        ASSERT_TRUE(db.Connect(text.c_str())) << text;
        EXPECT_TRUE(db.IsSQLite()) << db.GetDbmsName();
        EXPECT_TRUE(db.ExecuteDirect("CREATE TABLE IF NOT EXISTS PROVA (CODICE CHAR(4))"));
        EXPECT_TRUE(std::filesystem::exists(database)) << "the data source's own database file";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CredentialConnectTest, ADataSourceThatIsNotRegisteredDoesNotConnect) {
    const std::string text = ThroughTheFile("TelvoNoSuchSource", "telvo", "");
    QVDbEnvironment environment;
    QVDbase db(&environment);
    EXPECT_FALSE(db.Connect(text.c_str()));
    EXPECT_EQ(db.GetErrorCode(), QVDbase::ErrConnect);
    EXPECT_FALSE(std::filesystem::exists(database));
}

}  // namespace
