#pragma once
#include <string>

class QVDbase;

// The data of a company for benchmarks over large tables, on SQLite and PostgreSQL: the chart of
// accounts, customers, articles and accounting movements, created through their record classes
// (tables and indexes) and filled by the database itself from a series of numbers, so that a
// million rows take seconds. The shape is that of a real year: account codes "C0000000" onwards
// with their group and account parts, movements of four rows dated over 2025 on accounts of the
// chart (each pair of rows a debit and a credit of the same amount, to the cent), customers with
// a VAT number, articles with a price.
class CompanyData {
public:
    struct Sizes {
        int accounts = 0;
        int customers = 0;
        int articles = 0;
        int movements = 0;
    };

    // Creates the tables of the sizes that are not 0, fills them and builds their indexes.
    static bool Fill(QVDbase* db, const Sizes& sizes);
    static bool FillAccounts(QVDbase* db, int count);
    static bool FillCustomers(QVDbase* db, int count);
    static bool FillArticles(QVDbase* db, int count);
    // Rows over the first accounts of the chart (accounts > 0).
    static bool FillMovements(QVDbase* db, int count, int accounts);

    // The series 0..count-1 as a FROM item n with the one column i.
    static std::string Series(QVDbase* db, int count);
    // The whole number of an expression written in width characters, zeros (or the fill) in front.
    static std::string Padded(QVDbase* db, const std::string& expression, int width, char fill = '0');
    // The date YYYYMMDD of the day of 2025 that the expression (0-364) counts from 1 January.
    static std::string DayOf2025(QVDbase* db, const std::string& expression);
};
