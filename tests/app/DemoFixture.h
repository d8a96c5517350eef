#pragma once
// The demo the set-up makes, once for the test program: its data sources in one file for the whole
// process (the driver manager keeps what it read of that file), and a fresh copy of both databases
// for every test.
#include "db/QVDbEnvironment.h"
#include "setup/DemoSetup.h"
#include "support/DbTest.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class DemoFixture : public ::testing::Test {
public:
    static constexpr const char* Password = "Qz7!kpWx";

protected:
    static void SetUpTestSuite() {
        if (made_) return;
        setenv("ODBCINI", Folder().File("odbc.ini").c_str(), 1);
        DemoSetup::Options options;
        options.folder = Folder().Path();
        options.odbcIni = Folder().File("odbc.ini");
        options.password = [] { return std::optional<std::string>(Password); };
        options.today = "20260315";
        QVDbEnvironment environment;
        DemoSetup setup(&environment, options);
        ASSERT_FALSE(setup.Run());
        for (const char* file : {DemoSetup::CommonFile, DemoSetup::CompanyFile})
            std::filesystem::copy_file(Folder().File(file), Folder().File(std::string(file) + ".fresh"));
        made_ = true;
    }
    // Both databases back as the set-up made them.
    static void FreshDatabases() {
        for (const char* file : {DemoSetup::CommonFile, DemoSetup::CompanyFile})
            std::filesystem::copy_file(Folder().File(std::string(file) + ".fresh"), Folder().File(file),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Removed with everything in it when the program ends.
    static const ScratchFolder& Folder() {
        static ScratchFolder folder;
        return folder;
    }
    // The connect text of one of the demo's database files.
    static std::string FileConnect(const char* file) {
        return "DRIVER=SQLite3;DATABASE=" + Folder().File(file) + ";NoCreat=1;";
    }
    // The plain ODBC readers of the database fixture.
    struct Query : DbTest {
        using DbTest::QueryNumber;
        using DbTest::QueryText;
    };

private:
    inline static bool made_ = false;
};
