#pragma once
#include <string>

class QVDbase;

// The rows of the demo: in the common database users signing in (QVAPPCON 15001), the euro fixing
// with its base currency, the company "00001" naming its own data source, and the administrator
// ADMIN with only the one-way form of the password; in the company's database transactions on
// (QVCONFIG rows 1 and 2), one financial year in euro and the administrator's rights 0-563.
// Written once, into databases the set-up has just created.
class DemoRows {
public:
    static constexpr const char* CompanyCode = "00001";
    static constexpr const char* AdministratorCode = "ADMIN";

    static bool WriteCommon(QVDbase* common, const std::string& companyDataSource, const std::string& password,
                            const std::string& today);
    // year: the financial year's four digits.
    static bool WriteCompany(QVDbase* company, const std::string& year);
};
