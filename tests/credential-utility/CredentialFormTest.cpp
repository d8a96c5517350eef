#include "CredentialFile.h"
#include "CredentialForm.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

CredentialForm Filled(const std::string& dataSource, const std::string& user, const std::string& password,
                      const std::string& repetition) {
    CredentialForm form;
    form.Set(CredentialForm::DataSource, dataSource);
    form.Set(CredentialForm::User, user);
    form.Set(CredentialForm::Password, password);
    form.Set(CredentialForm::Repetition, repetition);
    return form;
}

}  // namespace

TEST(CredentialFormTest, ChecksInOrderAndReportsTheFirstFailure) {
    struct Case { const char* dataSource; const char* user; const char* password; const char* repetition;
                  CredentialForm::Message message; };
    const Case cases[] = {
        {"", "", "", "", CredentialForm::NoDataSource},
        {"", "u", "p", "x", CredentialForm::NoDataSource},
        {"d", "", "p", "x", CredentialForm::NoUser},
        {"d", "u", "p", "", CredentialForm::PasswordMismatch},
        {"d", "u", "", "p", CredentialForm::PasswordMismatch},
        {"d", "u", "Segreto", "segreto", CredentialForm::PasswordMismatch},
        {"d", "u", "p;", "p", CredentialForm::PasswordMismatch},
        {"d;", "", "", "", CredentialForm::NoUser},
        {"d", "u", "", "", CredentialForm::Ok},
        {"   ", " ", "", "", CredentialForm::Ok},
        {"d", "u", "s\xE8gr\xE8to", "s\xE8gr\xE8to", CredentialForm::Ok},
        {"d;", "u", "", "", CredentialForm::DataSourceRefused},
        {"d=x", "u", "", "", CredentialForm::DataSourceRefused},
        {"{d", "u", "", "", CredentialForm::DataSourceRefused},
        {"d}", "u=", "", "", CredentialForm::DataSourceRefused},
        {"d", "u;pwd", "", "", CredentialForm::UserRefused},
        {"d", "u", "a;b", "a;b", CredentialForm::PasswordRefused},
        {"d", "u", "{p}", "{p}", CredentialForm::PasswordRefused},
        {"d", "u", "p=", "p=", CredentialForm::PasswordRefused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Filled(c.dataSource, c.user, c.password, c.repetition).Check(), c.message)
            << '"' << c.dataSource << "\" \"" << c.user << "\" \"" << c.password << "\" \"" << c.repetition << '"';
}

TEST(CredentialFormTest, BuildsTheConnectText) {
    EXPECT_EQ(Filled("KORMA", "admin", "", "").ConnectText(), "dsn=KORMA;uid=admin;");
    EXPECT_EQ(Filled(" D ", "u u", "p w", "p w").ConnectText(), "dsn= D ;uid=u u;pwd=p w;");
}

TEST(CredentialFormTest, KeepsAtMost64CharactersAField) {
    const std::string sixtyFour(64, 'x');
    for (int field = CredentialForm::DataSource; field <= CredentialForm::Repetition; ++field) {
        CredentialForm form;
        form.Set(static_cast<CredentialForm::Field>(field), sixtyFour);
        EXPECT_EQ(form.Get(static_cast<CredentialForm::Field>(field)), sixtyFour);
        form.Set(static_cast<CredentialForm::Field>(field), sixtyFour + "yz");
        EXPECT_EQ(form.Get(static_cast<CredentialForm::Field>(field)), sixtyFour);
    }
    std::string full = Filled(std::string(70, 'd'), std::string(70, 'u'), std::string(70, 'p'), std::string(70, 'p'))
                           .ConnectText();
    EXPECT_EQ(full, "dsn=" + std::string(64, 'd') + ";uid=" + std::string(64, 'u') + ";pwd=" + std::string(64, 'p') + ";");
}

TEST(CredentialFormTest, WritesTheFileOnlyWhenTheChecksPass) {
    ScratchFolder folder;
    std::string file = folder.File(CredentialFile::FileName);
    CredentialScrambleText scramble;

    CredentialForm::Outcome refused = Filled("d", "u", "a", "b").Write(file, scramble);
    EXPECT_EQ(refused.message, CredentialForm::PasswordMismatch);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    CredentialForm form = Filled(std::string(64, 'd'), std::string(64, 'u'), std::string(64, 'p'), std::string(64, 'p'));
    EXPECT_EQ(form.Write(file, scramble).message, CredentialForm::FileWritten);
    EXPECT_EQ(CredentialFile::Read(file, scramble), form.ConnectText());
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CredentialFormTest, AFileFailureGivesTheErrorMessageWithTheSystemDescription) {
    ScratchFolder folder;
    std::string file = folder.File("missing/" + std::string(CredentialFile::FileName));
    CredentialForm::Outcome outcome = Filled("d", "u", "", "").Write(file, CredentialScrambleText());
    EXPECT_EQ(outcome.message, CredentialForm::FileError);
    EXPECT_EQ(outcome.argument.rfind(file + ": ", 0), 0u) << outcome.argument;
}

// Every message the form answers with has its text in the catalogue; the texts of the checks and of
// the file boxes are the program's own and must read exactly so.
TEST(CredentialFormTest, CatalogueHoldsEveryMessage) {
    const char* fixtures = std::getenv("TELVO_FIXTURES");
    ASSERT_NE(fixtures, nullptr);
    std::ifstream in(std::string(fixtures) + "/../../catalog/credential-utility.msg");
    ASSERT_TRUE(in) << "catalog/credential-utility.msg";
    std::map<int, std::string> texts;
    for (std::string line; std::getline(in, line);) {
        size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#') continue;
        if (tab != std::string::npos) texts[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    const std::map<int, std::string> quoted = {
        {CredentialForm::NoDataSource, "Inserire il nome della fonte dati!"},
        {CredentialForm::NoUser, "Inserire il nome utente!"},
        {CredentialForm::PasswordMismatch, "La password e la sua ripetizione non coincidono!"},
        {CredentialForm::FileWritten, "Il file KMXPWD.PWD e' stato generato nella directory corrente."},
        {CredentialForm::FileWrittenCaption, "Operazione completata"},
        {CredentialForm::ErrorCaption, "Errore"},
        {CredentialForm::FileError, "Errore in creazione del file KMXPWD.PWD.\\nErrore: %s"},
    };
    for (const auto& [number, text] : quoted) EXPECT_EQ(texts[number], text) << number;
    for (int number : {CredentialForm::DataSourceRefused, CredentialForm::UserRefused, CredentialForm::PasswordRefused,
                       CredentialForm::ScrambleSettingInvalid})
        EXPECT_FALSE(texts[number].empty()) << number;
}
