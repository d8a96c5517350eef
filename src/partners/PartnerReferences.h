#pragma once
#include <string>
#include <vector>

class QVDbase;

// The tables that still name a customer, supplier or prospect by its code, in the order a deletion
// tries them, with the three message lines that refuse it. The kind is part of no condition: a
// customer and a supplier with the same code hold each other.
class PartnerReferences {
public:
    struct Table {
        const char* table;
        const char* column;
        int lines[3];
    };
    enum class Outcome { Free, Used, Failed };
    struct Result {
        Outcome outcome = Outcome::Free;
        // The table that holds the partner (Used) or whose count failed (Failed).
        const Table* table = nullptr;
    };

    // withContactTables: the contacts, document-sending and shipping-address tables are checked
    // too (the master keeps no pages of its own for them).
    explicit PartnerReferences(bool withContactTables);
    const std::vector<Table>& Tables() const { return tables_; }
    // The first table that names the code (key form), or the first whose count failed.
    Result Check(QVDbase* company, const std::string& code) const;
    // The rows of the table whose column holds the code; -1 when the count failed. A table that the
    // database's catalogue says is not there (one of a module the company has never used) holds
    // none.
    static long CountRows(QVDbase* company, const char* table, const char* column, const std::string& code);

private:
    std::vector<Table> tables_;
};
