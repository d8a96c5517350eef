#pragma once
// A company with the tables the credit calculator reads (commercial data, financial years, account
// balances, movements) and helpers that put one customer's figures into them.
#include "accounting/QVObjMOVCO.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjESC.h"
#include "db/CompanyModeSettings.h"
#include "support/RecordTest.h"
#include "support/ScratchFolder.h"
#include "tables/QVObjTASALSOT.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstdlib>
#include <string>

inline const char* const Customer = "C001";

class CreditFixture : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        // The recomputation log lives in the user's data folder: each test process has its own.
        const char* saved = std::getenv("XDG_DATA_HOME");
        savedDataHome_ = saved ? saved : "";
        hadDataHome_ = saved != nullptr;
        setenv("XDG_DATA_HOME", dataHome_.Path().c_str(), 1);
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.SetYear(2026);
        state.SetToday("20261218");
        QVObjCLIFO customers(Db(), "C", false, 10, false);
        key_ = customers.FormatCodeKey(Customer);
        QVObjCFVEN cfven(Db());
        QVObjESC years(Db());
        QVObjTASALSOT balances(Db(), "2026");
        QVObjMOVCO movements(Db(), "2026", "20261218", "TEST", false, false);
        ASSERT_TRUE(cfven.CreateTable(0));
        ASSERT_TRUE(years.CreateTable(0));
        ASSERT_TRUE(balances.CreateTable(0));
        ASSERT_TRUE(movements.CreateTable(0));
    }
    void TearDown() override {
        if (hadDataHome_) setenv("XDG_DATA_HOME", savedDataHome_.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        ApplicationState::Current().Reset();
        DualCurrencyMode = false;
        RecordTest::TearDown();
    }

    void AddCustomer(double limit, double ordered, double shipped, double orderedEuro = 0, double shippedEuro = 0,
                     const char* kind = "C") {
        QVObjCFVEN cfven(Db());
        cfven.SetType(kind);
        cfven.ClearRecord();
        std::snprintf(cfven.CODCF, sizeof cfven.CODCF, "%s", key_.c_str());
        cfven.FIDO = limit;
        cfven.EFIDO = limit;
        cfven.IMPMORD = ordered;
        cfven.IMPMSPED = shipped;
        cfven.EIMPMORD = orderedEuro;
        cfven.EIMPMSPED = shippedEuro;
        ASSERT_TRUE(cfven.Append(false));
    }
    void AddBalance(const char* year, double debit, double credit) {
        Exec("INSERT INTO TASALSOT (ESERCIZIO,CODSOTT,DARE,AVERE,EDARE,EAVERE) VALUES ('" + std::string(year) +
             "','" + key_ + "'," + std::to_string(debit) + "," + std::to_string(credit) + "," +
             std::to_string(debit) + "," + std::to_string(credit) + ")");
    }
    void AddYear(const char* year, const char* qvf3) {
        Exec(std::string("INSERT INTO ESC (CODICE,QVF3) VALUES ('") + year + "','" + qvf3 + "')");
    }
    void AddInstalment(const char* number, const char* due, const char* matures, double amount) {
        Exec(std::string("INSERT INTO MOVCO (NUMERO,RIGA,SOTTOCONTO,SCADENZ_SN,ATT_PASSIV,SOSPESO_SN,DATASCAD,"
                         "DATAMATURA,IMPORTO,EIMPORTO) VALUES ('") +
             number + "','001','" + key_ + "','S','A','N','" + due + "'," +
             (matures ? "'" + std::string(matures) + "'" : "NULL") + "," + std::to_string(amount) + "," +
             std::to_string(amount) + ")");
    }
    void Exec(const std::string& sql) { ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql; }
    double Stored(const char* column) {
        return QueryNumber(std::string("SELECT ") + column + " FROM CFVEN WHERE CODCF='" + key_ + "'");
    }

    std::string key_;
    ScratchFolder dataHome_;
    std::string savedDataHome_;
    bool hadDataHome_ = false;
};

