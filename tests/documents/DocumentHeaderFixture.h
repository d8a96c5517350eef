#pragma once
// The document-header tests' company: the header table, two document types with their numbering
// (FA numbered from 41 in 2025, BL whose numbering has no counter), the customers with their mail,
// fax and invoicing-period choices and their e-invoice channel, and helpers that write and read
// headers.
#include "appstate/ApplicationState.h"
#include "coretables/QVObjTIPODOCU.h"
#include "documents/QVObjTESDOCUM.h"
#include "vat/QVObjCFVEN.h"
#include "support/RecordTest.h"
#include "tables/QVObjNUMERAT.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

// A fixed-width text without its padding.
inline std::string Trimmed(const char* text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    return trimmed;
}

class DocumentHeaderTest : public RecordTest {
protected:
    using Values = std::initializer_list<std::pair<const char*, const char*>>;

    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ApplicationState::Current().CompanyOptions().Clear();
        QVObjTESDOCUM headers(Db(), Db(), "2025");
        ASSERT_TRUE(headers.CreateTable(0));
        QVObjTIPODOCU types(Db(), Db(), "2025");
        ASSERT_TRUE(types.CreateTable(0));
        QVObjNUMERAT numbering(Db(), "2025");
        ASSERT_TRUE(numbering.CreateTable(0));
        QVObjCLIFO customers(Db(), "C", false, 10, false);
        ASSERT_TRUE(customers.CreateTable(0));
        QVObjCFVEN sales(Db());
        ASSERT_TRUE(sales.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO NUMERAT (ESERCIZIO, CODICE, DESCRIZION, NUMERODOCU, STATO) "
                                        "VALUES ('2025', 'FA', 'Fatture', 41, 'S')"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TIPODOCU (CODICE, DESCRIZION, NUMERATORE, STATO) "
                                        "VALUES ('FA', 'Fattura', 'FA', 'S')"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TIPODOCU (CODICE, DESCRIZION, NUMERATORE, STATO) "
                                        "VALUES ('BL', 'Bolla', 'ZZ', 'S')"));
        // Customers: code, mail, fax, invoicing period, e-invoice through the exchange system.
        for (auto [code, mail, fax, period, exchange] :
             {std::tuple{"MAIL", "S", "N", "M", "S"}, std::tuple{"FAX", "N", "S", "M", "N"},
              std::tuple{"POST", "N", "N", "Q", "S"}, std::tuple{"D'ANGELO", "N", "N", "M", "N"}}) {
            customers.ClearRecord();
            Set(customers.TIPO, "C");
            Set(customers.CODICE, code);
            Set(customers.FTMAIL_SN, mail);
            Set(customers.FTFAX_SN, fax);
            Set(customers.PER_FATTUR, period);
            ASSERT_TRUE(customers.Append(false)) << code;
            sales.ClearRecord();
            Set(sales.TIPO, "C");
            Set(sales.CODCF, code);
            Set(sales.B2B_SDI_SN, exchange);
            ASSERT_TRUE(sales.Append(false)) << code;
        }
    }
    void TearDown() override {
        ApplicationState::Current().CompanyOptions().Clear();
        RecordTest::TearDown();
    }

    // A header of the year 2025 with the given columns over the defaults.
    bool AddHeader(const char* number, Values values) {
        QVObjTESDOCUM header(Db(), Db(), "2025");
        Set(header.NUMERO, number);
        Set(header.ESERPROTOC, "2025");
        for (const auto& [column, value] : values)
            if (!SetFieldValue(&header, column, value)) return false;
        return header.Append(false);
    }

    // A column of a header as stored, without the padding of fixed-width columns; "<null>" for NULL.
    std::string Column(const char* number, const char* column) {
        std::string text =
            QueryText(std::string("SELECT ") + column + " FROM TESDOCUM WHERE NUMERO='" + number + "'");
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    double Number(const char* number, const char* column) {
        return QueryNumber(std::string("SELECT ") + column + " FROM TESDOCUM WHERE NUMERO='" + number + "'");
    }

    // The document numbers of the selection just made, in the order read.
    static std::string Numbers(QVObjTESDOCUM& headers, bool selected) {
        std::string numbers;
        for (bool more = selected; more; more = headers.Fetch()) {
            std::string number = Trimmed(headers.NUMERO);
            numbers += (numbers.empty() ? "" : " ") + number;
        }
        return numbers;
    }
};
