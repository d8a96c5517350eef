#include "DemoRows.h"

#include "admin/QVObjDITTE.h"
#include "admin/QVObjEUROFIX.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/QVObjUTENTI.h"
#include "coretables/QVObjDIRITTI.h"
#include "coretables/QVObjESC.h"

#include <cstdio>
#include <cstring>

namespace {

template <size_t N>
void Put(char (&field)[N], const std::string& value) {
    std::snprintf(field, N, "%-*.*s", static_cast<int>(N - 1), static_cast<int>(N - 1), value.c_str());
}

}  // namespace

bool DemoRows::WriteCommon(QVDbase* common, const std::string& companyDataSource, const std::string& password,
                           const std::string& today) {
    QVObjQVAPPCON application(common);
    if (!application.ExecuteSQL("UPDATE QVAPPCON SET STATO='S' WHERE CODICE=15001")) return false;
    QVObjEUROFIX fixing(common);
    if (!fixing.ExecuteSQL("UPDATE EUROFIX SET EUROCOD='EUR',EURORATE=1936.27")) return false;

    QVObjDITTE company(common);
    company.ClearRecord();
    Put(company.CODDITTA, CompanyCode);
    Put(company.RAGSOC, "DITTA DIMOSTRATIVA");
    Put(company.DTABASE, "DSN=" + companyDataSource);
    if (!company.Append(false)) return false;

    QVObjUTENTI user(common);
    user.ClearRecord();
    Put(user.CODICE, AdministratorCode);
    Put(user.DESCRIZION, "AMMINISTRATORE");
    Put(user.STATO, "S");
    Put(user.DTCREAZ, today);
    Put(user.ULT_AGG, today);
    Put(user.AMMINIS_SN, "S");
    user.NUMMESI = 0;
    std::snprintf(user.password, sizeof user.password, "%s", password.c_str());
    user.EncodePassword();
    std::memset(user.password, 0, sizeof user.password);
    if (user.KMXPWD[0] == '\0' || user.KMXPWD[0] == ' ') return false;
    return user.Append(false);
}

bool DemoRows::WriteCompany(QVDbase* company, const std::string& year) {
    QVObjQVCONFIG configuration(company);
    if (!configuration.ExecuteSQL("UPDATE QVCONFIG SET STATO='S' WHERE CODICE IN (1,2)")) return false;

    QVObjESC financialYear(company);
    financialYear.ClearRecord();
    Put(financialYear.CODICE, year);
    Put(financialYear.INIZIOESER, year + "0101");
    Put(financialYear.FINEESER, year + "1231");
    Put(financialYear.EURO_SN, "S");
    if (!financialYear.Append(false)) return false;

    QVObjDIRITTI rights(company);
    rights.ClearRecord();
    Put(rights.UTENTE, AdministratorCode);
    for (int right = 0; right < QVObjDIRITTI::NamedRights; ++right) rights.SetRight(right, true);
    return rights.Append(false);
}
