#pragma once
#include <memory>
#include <string>
#include <vector>

class QVDbEnvironment;
class QVDbase;

// The databases a benchmark runs on: a fresh SQLite file in a temporary folder and, when
// TELVO_TEST_PG holds a PostgreSQL ODBC connect string, a fresh schema of that database. Both are
// removed when the object goes.
class BenchDatabase {
public:
    struct Backend {
        std::string name;
        std::string connect;
        std::string schema;
    };

    explicit BenchDatabase(QVDbEnvironment* environment);
    ~BenchDatabase();
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

    const std::vector<Backend>& Backends() const { return backends_; }
    // A new connection to the backend; null (with a line on the standard error) when it fails.
    std::unique_ptr<QVDbase> Open(const Backend& backend) const;

private:
    QVDbEnvironment* environment_;
    std::string folder_;
    std::vector<Backend> backends_;
};
