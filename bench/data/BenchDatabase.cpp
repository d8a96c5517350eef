#include "BenchDatabase.h"

#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Path.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

BenchDatabase::BenchDatabase(QVDbEnvironment* environment) : environment_(environment) {
    std::string pattern = Path::Join(Folders::Temporary(), "telvo-bench-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    folder_ = mkdtemp(name.data()) ? name.data() : "";
    if (!folder_.empty()) backends_.push_back({"SQLite", "DRIVER=SQLite3;DATABASE=" + Path::Join(folder_, "bench.db") + ";", ""});
    std::string pg = Environment::Get("TELVO_TEST_PG");
    if (pg.empty()) return;
    if (pg.back() != ';') pg.push_back(';');
    static int instances = 0;
    std::string schema = "telvo_bench_" + std::to_string(getpid()) + "_" + std::to_string(++instances);
    QVDbase admin(environment_);
    if (!admin.Connect(pg.c_str()) || !admin.ExecuteDirect(("CREATE SCHEMA " + schema).c_str())) return;
    backends_.push_back({"PostgreSQL", pg + "ConnSettings=SET search_path TO " + schema + ";", schema});
}

BenchDatabase::~BenchDatabase() {
    for (const Backend& backend : backends_) {
        if (backend.schema.empty()) continue;
        QVDbase admin(environment_);
        if (admin.Connect(Environment::Get("TELVO_TEST_PG").c_str()))
            admin.ExecuteDirect(("DROP SCHEMA " + backend.schema + " CASCADE").c_str());
    }
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::unique_ptr<QVDbase> BenchDatabase::Open(const Backend& backend) const {
    auto db = std::make_unique<QVDbase>(environment_);
    if (db->Connect(backend.connect.c_str())) return db;
    std::fprintf(stderr, "cannot connect to %s\n", backend.name.c_str());
    return nullptr;
}
