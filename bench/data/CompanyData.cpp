#include "CompanyData.h"

#include "accounting/QVObjMOVCO.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbase.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjANAMAGA.h"

#include <string>

namespace {
// Creates the table of the record and builds its indexes around the filling statement.
bool CreateAndFill(QVDbase* db, QVObject& record, const std::string& insert) {
    if (!record.CreateTable(0)) return false;
    if (!db->ExecuteDirect(insert.c_str())) return false;
    if (db->InTransaction() && !db->CommitTransaction()) return false;
    return record.RebuildIndexes();
}

std::string AccountCode(QVDbase* db, const std::string& number) {
    return "'C' || " + CompanyData::Padded(db, number, 7);
}
}

std::string CompanyData::Series(QVDbase* db, int count) {
    std::string last = std::to_string(count - 1);
    if (db->IsPostgreSQL()) return "generate_series(CAST(0 AS BIGINT)," + last + ") AS n(i)";
    return "(WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM s WHERE i<" + last + ") SELECT i FROM s) AS n";
}

std::string CompanyData::Padded(QVDbase* db, const std::string& expression, int width, char fill) {
    std::string w = std::to_string(width);
    if (db->IsPostgreSQL()) return "lpad(CAST(" + expression + " AS TEXT)," + w + ",'" + fill + "')";
    return "substr('" + std::string(static_cast<size_t>(width), fill) + "' || (" + expression + "),-" + w + "," + w + ")";
}

std::string CompanyData::DayOf2025(QVDbase* db, const std::string& expression) {
    if (db->IsPostgreSQL()) return "to_char(DATE '2025-01-01' + CAST(" + expression + " AS INTEGER),'YYYYMMDD')";
    return "strftime('%Y%m%d','2025-01-01','+' || (" + expression + ") || ' days')";
}

bool CompanyData::FillAccounts(QVDbase* db, int count) {
    QVObjPIACON accounts(db, false, 8, "", false);
    std::string code = AccountCode(db, "i");
    std::string insert = "INSERT INTO PIACON (GRUPPO,CONTO,GCONTO,SOTTOCONTO,DESCRIZION,TIPO_SP_RC) SELECT "
                         "substr(" + code + ",2,2),substr(" + code + ",4,2),substr(" + code + ",2,4)," + code +
                         ",'Conto ' || " + Padded(db, "i", 7) + " || ' ' || " + Padded(db, "(i*7919)%1000003", 7) +
                         ",'0' FROM " + Series(db, count);
    return CreateAndFill(db, accounts, insert);
}

bool CompanyData::FillCustomers(QVDbase* db, int count) {
    QVObjCLIFO customers(db, "C", true, 6, false);
    std::string insert = "INSERT INTO CLIFO (TIPO,CODICE,RAGIONESOC,INDIR1,LOCALITA,PAIV) SELECT 'C'," +
                         Padded(db, "i+1", 10, ' ') + ",'Cliente ' || " + Padded(db, "i+1", 6) + " || ' S.r.l.','Via Roma ' || ((i%200)+1),"
                         "'Milano'," + Padded(db, "(i*7919)%100000000000", 11) + " FROM " + Series(db, count);
    return CreateAndFill(db, customers, insert);
}

bool CompanyData::FillArticles(QVDbase* db, int count) {
    QVObjANAMAGA articles(db, nullptr, 16, "A", ' ', 0);
    std::string insert = "INSERT INTO ANAMAGA (CODICE,DESCRIZION,PREZZOVALU,PREZZOEURO) SELECT 'ART' || " + Padded(db, "i", 8) +
                         ",'Articolo di prova ' || i,((i*37)%100000)/100.0,((i*37)%100000)/100.0 FROM " + Series(db, count);
    return CreateAndFill(db, articles, insert);
}

bool CompanyData::FillMovements(QVDbase* db, int count, int accounts) {
    QVObjMOVCO movements(db, "2025", "", "", false, false);
    std::string pair = "(i/2)";
    std::string insert = "INSERT INTO MOVCO (NUMERO,RIGA,ESEREGISTR,DATAREG,ESECOMPET,DATACOMPET,SOTTOCONTO,CAUSALE,DESCRAGG,"
                         "SEGNO,IMPORTO,CODVALUTA) SELECT " + Padded(db, "i/4+1", 7) + "," + Padded(db, "i%4+1", 5) +
                         ",'2025'," + DayOf2025(db, "(i/4)%365") + ",'2025'," + DayOf2025(db, "(i/4)%365") + "," +
                         AccountCode(db, "(i*7919)%" + std::to_string(accounts)) + ",'001','Registrazione ' || (i/4+1),"
                         "CASE WHEN i%2=0 THEN 'D' ELSE 'A' END,((" + pair + "*7919)%1000000)/100.0,'EUR' FROM " + Series(db, count);
    return CreateAndFill(db, movements, insert);
}

bool CompanyData::Fill(QVDbase* db, const Sizes& sizes) {
    if (sizes.accounts > 0 && !FillAccounts(db, sizes.accounts)) return false;
    if (sizes.customers > 0 && !FillCustomers(db, sizes.customers)) return false;
    if (sizes.articles > 0 && !FillArticles(db, sizes.articles)) return false;
    return sizes.movements <= 0 || FillMovements(db, sizes.movements, sizes.accounts > 0 ? sizes.accounts : 1);
}
