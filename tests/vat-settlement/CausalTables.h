#pragma once
#include "db/QVDbase.h"

#include <string>

// The accounting registrations and causals that the settlement's intra-EU and reverse-charge totals
// join, with the columns those joins read; causals for intra-EU purchases ("INT"), reverse charge
// ("REV"), reverse charge under the sectors' own rule ("RSE"), self-invoices ("SAF") and a plain one.
inline bool CreateCausalTables(QVDbase* db) {
    for (const char* sql : {"CREATE TABLE MOVCO (NUMERO CHAR(7), RIGA CHAR(5), CAUSALE CHAR(3), IVAXCAS_SN CHAR(1))",
                            "CREATE TABLE CAUSCONT (CODICE CHAR(3), ACQINTRACO CHAR(1), RIVA_AF_SN CHAR(1), "
                            "QVFLAG1 CHAR(1), REVERSE_SN CHAR(1), SPSURGVEN CHAR(1))",
                            "INSERT INTO CAUSCONT VALUES ('INT','S','N','0','N','N')",
                            "INSERT INTO CAUSCONT VALUES ('FAC','N','N','0','N','N')",
                            "INSERT INTO CAUSCONT VALUES ('REV','N','N','0','S','N')",
                            "INSERT INTO CAUSCONT VALUES ('RSE','N','N','0','S','S')",
                            "INSERT INTO CAUSCONT VALUES ('SAF','N','S','0','N','N')"})
        if (!db->ExecuteDirect(sql)) return false;
    return true;
}

// The registration's header row with its causal.
inline bool AddRegistration(QVDbase* db, const char* number, const char* causal) {
    const std::string sql = std::string("INSERT INTO MOVCO VALUES ('") + number + "','00000','" + causal + "','N')";
    return db->ExecuteDirect(sql.c_str());
}
