// The fixed-record file contab.txt: the exact four record kinds of a document, amounts rounded to
// whole units, and nothing written when the file could not be opened.
#include "DocumentEngineFixture.h"

#include "warehouse/QVObjTABIVA.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

class ContabRecordsTest : public DocumentEngineTest {
protected:
    void SetUp() override {
        DocumentEngineTest::SetUp();
        if (HasFatalFailure()) return;
        documents_ = std::make_unique<DocumentsFolder>(WorkFolder());
        QVObjTABIVA codes(Db());
        ASSERT_TRUE(codes.CreateTable(0));
        Sql("INSERT INTO TABIVA (CODICE, PERCENTIVA, STATO) VALUES ('4', 4, 'S')");
    }
    void TearDown() override {
        documents_.reset();
        DocumentEngineTest::TearDown();
    }
    std::string FileText() {
        std::ifstream in(WorkFolder() + "/contab.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::unique_ptr<DocumentsFolder> documents_;
};

TEST_P(ContabRecordsTest, FourRecordKinds) {
    SalesInvoice("0000012", "20240315");
    Put(document_->ESERPROTOC, "2024");
    Put(document_->TIPODOCUM, "F");
    Put(document_->CODABIPR, "01005");
    Put(document_->CODCABPR, "03200");
    QVObjDocumentEngine& e = Engine();
    ASSERT_TRUE(e.VatRegisters()->FindByCode("V1"));
    Vat(e, 0, "4", 1234.56, 49.38);
    Put(e.Vat[0].description, "Iva 4%");
    Account(e, 0, "CC1   4000", 1234.56);
    Account(e, 1, "      4010", 0);
    e.DocumentTotals.taxable = 1234.56;
    e.DocumentTotals.vat = 49.38;
    e.DocumentTotals.document = 1283.94;
    e.DocumentTotals.foreignDocument = 1234.56;
    Instalment(e, 0, "20240415", "7", 1283.94);
    Instalment(e, 1, "20240515", "7", 0.004);
    EXPECT_TRUE(e.WriteContabRecords());  // not open: nothing written
    ASSERT_FALSE(e.OpenContabFile());
    EXPECT_FALSE(e.WriteContabRecords());
    const std::string common = "2024202403150000012FC      CLI1";
    const std::string rate = "            0.00000";
    const std::string expected =
        "0" + common + "           1284        1234.56           1235           0.00             49           0.00" +
        " FTV" + "           " + rate + " R30" + "0100503200" + "D" + "      2500" + "V1\r\n" +
        "1" + common + "           1235           0.00" + "   CC1" + "      4000" + "    " + "           " + rate +
        "A\r\n" +
        "1" + common + "              0           0.00" + "      " + "      4010" + "    " + "           " + rate +
        "A\r\n" +
        "2" + common + "           1235           0.00             49           0.00" + std::string(44, ' ') +
        "Iva 4%" + " 4.00" + "   4" + "           " + rate + "202403\r\n" +
        "3" + common + "           1284           0.00" + "20240415" + "7" + " 0 2" + "           " + rate + "A\r\n";
    EXPECT_EQ(FileText(), expected);
    std::istringstream lines(FileText());
    std::vector<size_t> lengths;
    for (std::string line; std::getline(lines, line);) lengths.push_back(line.size() - 1);
    EXPECT_EQ(lengths, (std::vector<size_t>{183, 113, 113, 187, 106}));
    e.CloseContabFile();
}

TEST_P(ContabRecordsTest, UnopenableFileIsReported) {
    setenv("XDG_DOCUMENTS_DIR", (WorkFolder() + "/missing/folder").c_str(), 1);
    QVObjDocumentEngine& e = Engine();
    EXPECT_TRUE(e.OpenContabFile());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("contab.txt"), std::string::npos);
    EXPECT_TRUE(e.WriteContabRecords());
}

TELVO_DB_TEST_SUITE(ContabRecordsTest);
