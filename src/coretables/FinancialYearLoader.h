#pragma once

class QVDbase;
class FinancialYearTable;

// Reads the company's financial years (table ESC, in code order) into the program's table of
// years; the company opening installs it on the company connection.
class FinancialYearLoader {
public:
    // Installs the loader of the connection into the program's table (which it empties).
    static void Install(QVDbase* company);
    // Reads the years into the table; false when the selection failed or more years exist than
    // the table holds (the first 100 are kept).
    static bool Load(QVDbase* company, FinancialYearTable& table);
};
