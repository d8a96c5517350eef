// The customer credit print: which customers are listed, the exact first and continuation lines for
// the component switches, the thresholds of the over-limit print and the bills that advance with
// the customers.
#include "CreditFixture.h"
#include "admin-apps/QVObjMOVCOCreditLimit.h"

#include <string>
#include <vector>

namespace {
std::string Right(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}
std::string Line(const std::string& text) { return text + std::string(132 - text.size(), ' '); }
std::string Left(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
// Code and name come as the fixed-width fields they are.
std::string Head(const char* code, const char* name, const char* limit) {
    return Left(code, 10) + " " + Left(name, 50) + Right(limit, 21);
}
}

class CreditPrintTest : public CreditFixture {
protected:
    void SetUp() override {
        CreditFixture::SetUp();
        if (HasFatalFailure()) return;
        QVObjCLIFO names(Db(), "C", false, 10, false);
        ASSERT_TRUE(names.CreateTable(0));
        AddYear("2026", "S");
    }
    void AddName(const char* kind, const char* code, const char* name) {
        Exec(std::string("INSERT INTO CLIFO (TIPO,CODICE,RAGIONESOC) VALUES ('") + kind + "','" + code + "','" +
             name + "')");
    }
    void Switches(bool ordered, bool shipped, bool balance, bool openBills) {
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10075, ordered);
        options.SetFlag(10076, shipped);
        options.SetFlag(10077, balance);
        options.SetFlag(10078, openBills);
    }
    // Runs the print as the print engine does: a true answer fetches the next row.
    std::vector<std::string> Print(int printKind, bool euro, bool excludeUnlimited, const char* accountKind = "C",
                                   const char* from = "", const char* to = "") {
        QVObjMOVCOCreditLimit credit(Db(), 3, false);
        credit.SetPrintAccountKind(accountKind);
        std::vector<std::string> lines;
        if (!credit.BrowseRange(from, to, 0)) return lines;  // nothing selected
        credit.SetEuroAmounts(euro);
        credit.SetPrintState(QVObjMOVCOCreditLimit::CustomerLineState);
        credit.SetExcludeUnlimited(excludeUnlimited);
        for (int guard = 0; guard < 50 && !credit.IsEOF(); ++guard) {
            char line[133];
            bool next = credit.FormatPrintLine(line, printKind);
            if (line[0]) lines.push_back(line);
            if (next && !credit.IsEOF()) credit.Fetch();
        }
        return lines;
    }
};

TEST_P(CreditPrintTest, AllFourComponentsContinueAfterFortyTwoBlanks) {
    Switches(true, true, true, true);
    AddCustomer(1000, 100, 50, 100, 50);
    AddName("C", key_.c_str(), "Rossi Spa");
    AddInstalment("0000001", "20270110", nullptr, 200);
    AddBalance("2026", 1000, 400);
    // A bill of an account before the range of customers is skipped.
    Exec("INSERT INTO MOVCO (NUMERO,RIGA,SOTTOCONTO,SCADENZ_SN,ATT_PASSIV,SOSPESO_SN,DATASCAD,IMPORTO,EIMPORTO) "
         "VALUES ('0000009','001','A000','S','A','N','20270110',5000,5000)");
    EXPECT_EQ(Print(0, true, true),
              (std::vector<std::string>{
                  Line(Head(key_.c_str(), "Rossi Spa", "1,000.00") + Right("600.00", 20) + Right("100.00", 20)),
                  Line(std::string(42, ' ') + Right("50.00", 20) + Right("200.00", 20) + Right("950.00", 20) +
                       Right("50.00", 20))}));
}

TEST_P(CreditPrintTest, OrderedAndShippedOnlyContinueAfterEightyTwoBlanks) {
    Switches(true, true, false, false);
    AddCustomer(1000, 1200, 50);
    AddName("C", key_.c_str(), "Rossi Spa");
    EXPECT_EQ(Print(0, false, true),
              (std::vector<std::string>{
                  Line(Head(key_.c_str(), "Rossi Spa", "1,000") + Right("1,200", 20) + Right("50", 20)),
                  Line(std::string(82, ' ') + Right("1,250", 20) + Right("-250", 20))}));
}

TEST_P(CreditPrintTest, UnlimitedCustomersAreListedOnlyWithoutTheExcludeFlag) {
    Switches(true, false, false, false);
    AddCustomer(0, 300, 0);
    AddName("C", key_.c_str(), "Bianchi");
    EXPECT_TRUE(Print(0, false, true).empty());
    EXPECT_EQ(Print(0, false, false),
              (std::vector<std::string>{Line(Head(key_.c_str(), "Bianchi", "illimitato") + Right("300", 20) +
                                             Right("300", 20)),
                                        Line(std::string(42 + 60, ' ') + Right("illimitato", 20))}));
}

TEST_P(CreditPrintTest, OverLimitPrintLeavesOutLimitsBelowTheThreshold) {
    Switches(true, false, false, false);
    struct Case {
        double limit;
        bool euro;
        bool listed;
    } cases[] = {{0.004, true, false}, {0.01, true, true}, {0.4, false, false}, {0.6, false, true},
                 {5000, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit));
        Exec("DELETE FROM CFVEN");
        Exec("DELETE FROM CLIFO");
        AddCustomer(c.limit, 100, 0, 100, 0);
        AddName("C", key_.c_str(), "Verdi");
        EXPECT_EQ(Print(1, c.euro, true).size(), c.listed ? 2u : 0u);
    }
}

TEST_P(CreditPrintTest, SupplierPrintShowsTheSupplierAndReadsNoBills) {
    Switches(true, false, false, true);
    AddCustomer(1000, 10, 0, 10, 0, "C");
    AddCustomer(2000, 20, 0, 20, 0, "F");
    AddName("C", key_.c_str(), "Cliente");
    AddName("F", key_.c_str(), "Fornitore");
    AddInstalment("0000001", "20270110", nullptr, 200);
    EXPECT_EQ(Print(0, false, true, "F"),
              (std::vector<std::string>{
                  Line(Head(key_.c_str(), "Fornitore", "2,000") + Right("20", 20) + Right("0", 20)),
                  Line(std::string(42 + 40, ' ') + Right("20", 20) + Right("1,980", 20))}));
    // The zone and code bounds of the keys select the rows.
    Exec("UPDATE CFVEN SET ZONA='05'");
    EXPECT_TRUE(Print(0, false, true, "C", "D", "").empty());
    EXPECT_EQ(Print(0, false, true, "C", "", (key_ + std::string(10 - key_.size(), ' ') + "99").c_str()).size(), 2u);
}

TELVO_DB_TEST_SUITE(CreditPrintTest);
