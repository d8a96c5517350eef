// The IBAN alignment request on both databases: the partners selected (national, without IBAN, of
// the type and state asked, never prospects), the request file byte by byte against records written
// here from the record layout, the error list of the partners left out with their reasons, and the
// printing of that list line by line.
#include "admin/QVObjDITTE.h"
#include "db/QVDbase.h"
#include "receivables/QVObjCLIFOIban.h"
#include "support/RecordTest.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

std::string Pad(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Trim(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }
std::string B(size_t width) { return std::string(width, ' '); }

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class IbanAlignmentRequest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjCLIFO(Db(), "C", true, 6, false).CreateTable(0));
        ASSERT_TRUE(QVObjCFVEN(Db()).CreateTable(0));
        company_ = std::make_unique<QVObjDITTE>(Db());
    }
    // The records go before the connection they are on.
    void TearDown() override {
        company_.reset();
        RecordTest::TearDown();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql;
        Db()->CommitTransaction();
    }
    // A partner with its commercial data (iban "NULL" leaves the IBAN unset).
    void Partner(const char* type, const char* code, const char* name, const char* abi, const char* cab,
                 const char* account, const char* nation = "  0", const char* state = "S",
                 const char* iban = "NULL") {
        Exec(std::string("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, COD_NAZION, STATO) VALUES ('") + type + "', '" +
             code + "', '" + name + "', '" + nation + "', '" + state + "')");
        Exec(std::string("INSERT INTO CFVEN (TIPO, CODCF, CODABIPR, CODCABPR, CONTCORR, CIN, CODIBAN) VALUES ('") + type +
             "', '" + code +
             "', '" + abi + "', '" + cab + "', '" + account + "', 'X', " + iban + ")");
    }
    std::unique_ptr<QVObjCLIFOIban> Request() {
        auto request = std::make_unique<QVObjCLIFOIban>(Db());
        company_->ClearRecord();
        std::snprintf(company_->COD_CRED, sizeof company_->COD_CRED, "SIA01");
        request->SetCompany(company_.get());
        std::snprintf(request->AlignmentBankAbi, sizeof request->AlignmentBankAbi, "3069");
        std::snprintf(request->CreationDate, sizeof request->CreationDate, "20260115");
        std::snprintf(request->SupportName, sizeof request->SupportName, "AL20260115103000");
        request->RequestPath = WorkFolder() + "/AL20260115103000.DAT";
        request->ErrorListPath = WorkFolder() + "/TMPKMerr";
        return request;
    }
    // The selected codes, in order.
    static std::vector<std::string> Selected(QVObjCLIFOIban& request, const char* from = "", const char* to = "") {
        std::vector<std::string> codes;
        for (bool more = request.BrowseRange(from, to, 0); more; more = request.Fetch())
            codes.emplace_back(Trim(request.CODICE));
        return codes;
    }

    std::unique_ptr<QVObjDITTE> company_;
};

TEST_P(IbanAlignmentRequest, SelectsNationalPartnersWithoutIban) {
    Partner("C", "1", "Rossi", "03069", "01600", "12345");
    Partner("F", "2", "Bianchi", "03069", "01600", "12345");
    Partner("P", "3", "Prospect", "03069", "01600", "12345");
    Partner("C", "4", "Estero", "03069", "01600", "12345", " 42");
    Partner("C", "5", "Con IBAN", "03069", "01600", "12345", "  0", "S", "'IT60X0542811101000000123456'");
    Partner("C", "6", "Inattivo", "03069", "01600", "12345", "  0", "N");
    auto request = Request();
    struct Case {
        const char* type;
        const char* state;
        const char* from;
        std::vector<std::string> codes;
    };
    const Case cases[] = {{"C", "", "", {"1", "6"}},
                          {"C", "S", "", {"1"}},
                          {"F", "", "", {"2"}},
                          {" ", "", "", {"1", "2", "6"}},
                          {" ", "", "2", {"2", "6"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.state + "/" + c.from);
        std::snprintf(request->TypeFilter, sizeof request->TypeFilter, "%s", c.type);
        std::snprintf(request->STATO, sizeof request->STATO, "%s", c.state);
        EXPECT_EQ(Selected(*request, c.from), c.codes);
    }
    EXPECT_FALSE(request->BrowseRange("", "", 1)) << "only mode 0";
}

TEST_P(IbanAlignmentRequest, RequestFileAndErrorListFollowTheRecordLayout) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    Partner("F", "2", "Lungo Srl", "03069", "01600", "1234-5678-9012");
    Partner("F", "3", "Bianchi Srl", "05428", "11101", "1234-5678-90");
    Partner("C", "4", "Vuoto", "", "", "");
    Partner("C", "5", "Senza CAB", "03069", "", "99");
    auto request = Request();
    std::snprintf(request->TypeFilter, sizeof request->TypeFilter, " ");
    ASSERT_TRUE(request->BrowseRange("", "", 0));
    ASSERT_TRUE(request->WriteAlignmentRequest());
    EXPECT_EQ(request->DispositionCount, 2);

    // The records as the layout gives them, position by position.
    const std::string head = "SIA01" + std::string(" 3069") + "150126" + Pad("AL20260115103000", 20);
    const std::vector<std::string> expected = {
        " AL" + head + B(81),
        " 12" + std::string("0000001") + "150126" + B(12) + "90717" + B(10) + B(2) + B(2) + " 3069" + B(16) + "X" +
            "03069" + "01600" + "000000012345" + "SIA01" + "4" + Pad("1", 10) + B(13),
        " 30" + std::string("0000001") + Pad("Rossi Spa", 50) + B(60),
        " 70" + std::string("0000001") + B(110),
        " 12" + std::string("0000002") + "150126" + B(12) + "90717" + B(10) + B(2) + B(2) + " 3069" + B(16) + "X" +
            "05428" + "11101" + "001234567890" + "SIA01" + "5" + Pad("3", 10) + B(13),
        " 30" + std::string("0000002") + Pad("Bianchi Srl", 50) + B(60),
        " 70" + std::string("0000002") + B(110),
        " EF" + head + B(6) + "0000002" + B(30) + "0000008" + B(31),
    };
    const std::vector<std::string> written = Lines(request->RequestPath);
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(written[i].size(), 120u);
        EXPECT_EQ(written[i], expected[i]);
    }

    const std::vector<std::string> errors = Lines(request->ErrorListPath);
    ASSERT_EQ(errors.size(), 3u);
    const std::string blankDescription = " " + B(50) + " ";
    EXPECT_EQ(errors[0], "FORNITORE  " + Pad("2", 10) + " " + blankDescription + "C/C LUNGHEZZA > 12");
    EXPECT_EQ(errors[1], "CLIENTE    " + Pad("4", 10) + " " + blankDescription + "ABI MANCANTE, CAB MANCANTE, C/C MANCANTE");
    EXPECT_EQ(errors[2], "CLIENTE    " + Pad("5", 10) + " " + blankDescription + "CAB MANCANTE");
    EXPECT_EQ(errors[0].find("C/C"), 74u) << "the reasons from position 75";

    // The list printed line by line (kind 1), then the end; the list deleted on closing.
    ASSERT_TRUE(request->OpenLog(request->ErrorListPath));
    char line[512];
    EXPECT_TRUE(request->FormatPrintLine(line, 0)) << "only kind 1";
    EXPECT_FALSE(request->FormatPrintLine(line, 1));
    EXPECT_EQ(std::string(line), Pad(errors[0], 220));
    EXPECT_FALSE(request->FormatPrintLine(line, 1));
    EXPECT_FALSE(request->FormatPrintLine(line, 1));
    EXPECT_TRUE(request->FormatPrintLine(line, 1));
    EXPECT_TRUE(request->EndOfLog);
    EXPECT_TRUE(request->CloseLog());
    EXPECT_FALSE(std::ifstream(request->ErrorListPath).good());
}

TEST_P(IbanAlignmentRequest, OnlyIncompletePartnersStillWriteHeaderAndTrailer) {
    Partner("C", "4", "Vuoto", "", "", "");
    auto request = Request();
    ASSERT_TRUE(request->BrowseRange("", "", 0));
    ASSERT_TRUE(request->WriteAlignmentRequest());
    EXPECT_EQ(request->DispositionCount, 0);
    const std::vector<std::string> written = Lines(request->RequestPath);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].substr(45, 7), "0000000");
    EXPECT_EQ(written[1].substr(82, 7), "0000002");
}


// A record of 120 blanks with values put at their 1-based positions.
std::string Record(std::initializer_list<std::pair<size_t, std::string>> fields) {
    std::string record(120, ' ');
    for (const auto& [position, value] : fields) record.replace(position - 1, value.size(), value);
    return record;
}

std::string AnswerHeader(const char* sender = "SIA01") {
    return Record({{1, " AL"}, {9, sender}, {14, "200126"}});
}
std::string Positive(const char* code, const char* kind) {
    return Record({{1, " 12"}, {17, "150126"}, {29, "90713"}, {44, "IT"}, {46, "60"}, {48, "03069"}, {69, "X"},
                   {70, "03069"}, {75, "01600"}, {80, "000000012345"}, {97, kind}, {98, code}});
}
std::string Negative(const char* code) {
    return Record({{1, " 12"}, {29, "90721"}, {97, "4"}, {98, code}});
}
std::string Second(const char* first = "", const char* second = "") {
    return Record({{1, " 30"}, {27, first}, {30, second}});
}
std::string Trailer(const char* dispositions, const char* records) {
    return Record({{1, " EF"}, {46, dispositions}, {83, records}});
}

class IbanAlignmentAnswer : public IbanAlignmentRequest {
protected:
    void WriteAnswer(const std::vector<std::string>& lines) {
        std::ofstream out(AnswerPath(), std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    }
    std::string AnswerPath() const { return WorkFolder() + "/risposta.dat"; }
    std::string LogPath() const { return WorkFolder() + "/TMPKMlog"; }
    std::string Log() {
        std::string all;
        for (const std::string& line : Lines(LogPath())) all += line + "\n";
        return all;
    }
    std::unique_ptr<QVObjCLIFOIban> Answer(bool update) {
        auto answer = Request();
        cfven_ = std::make_unique<QVObjCFVEN>(Db());
        answer->SetLookupRecords(nullptr, cfven_.get());
        answer->UpdateOption = update;
        answer->UpdateDate = "20260120";
        return answer;
    }
    std::string Stored(const char* column, const char* code) {
        const std::string text = Trim(QueryText(std::string("SELECT ") + column + " FROM CFVEN WHERE CODCF='" + code + "'"));
        return text == "<null>" ? "" : text;
    }
    void TearDown() override {
        cfven_.reset();
        IbanAlignmentRequest::TearDown();
    }
    std::unique_ptr<QVObjCFVEN> cfven_;
};

TEST_P(IbanAlignmentAnswer, PositiveAndNegativeAnswersAreLoggedAndStored) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    Partner("F", "3", "Bianchi Srl", "03069", "01600", "12345");
    WriteAnswer({AnswerHeader(), Positive("1", "4"), Second(), Positive("3", "5"), Second(), Positive("9", " "),
                 Second(), Negative("1"), Second("001", "004"), Negative("1"), Second("005"), Negative("1"), Second(),
                 Trailer("0000006", "0000014")});
    for (bool update : {false, true}) {
        SCOPED_TRACE(update ? "update" : "log only");
        auto answer = Answer(update);
        ASSERT_TRUE(answer->ProcessAlignmentReturn(AnswerPath(), LogPath()));
        EXPECT_EQ(answer->DispositionCount, 6);
        EXPECT_EQ(answer->UpdatedCount, update ? 2 : 0);
        const std::string log = Log();
        EXPECT_NE(log.find("  OK   1          "), std::string::npos) << log;
        EXPECT_NE(log.find(" IT 60 X 03069 01600 000000012345"), std::string::npos) << log;
        EXPECT_NE(log.find("  ERR  9          *** ERRORE: codice cli./for. non trovato ***"), std::string::npos) << log;
        EXPECT_NE(log.find("IBAN non fornito                 Cliente Sconosciuto (001)"), std::string::npos) << log;
        EXPECT_NE(log.find("\n" + B(102) + ", Numero conto/IBAN inesistente (004)\n"), std::string::npos) << log;
        EXPECT_NE(log.find(" *** Codice errore sconosciuto (005)  ***"), std::string::npos) << log;
        EXPECT_NE(log.find(" Motivazione esito negativo non fornita da banca"), std::string::npos) << log;
        EXPECT_NE(log.find("presenti nel file       :      14, numero dei record processati       :      14"),
                  std::string::npos) << log;
        EXPECT_NE(log.find(" Data creazione flusso di richiesta: 15/01/26"), std::string::npos) << log;
        const std::string updated = update ? ", numero delle anagrafiche aggiornate:       2" : "";
        EXPECT_NE(log.find(" Numero delle anagrafiche aggiornabili     :       2" + updated + "\n"), std::string::npos)
            << log;
        EXPECT_EQ(Stored("CODIBAN", "1"), update ? "IT60X0306901600000000012345" : "");
        EXPECT_EQ(Stored("CODIBAN", "3"), update ? "IT60X0306901600000000012345" : "");
        if (update) EXPECT_EQ(Stored("ULT_AGG", "1"), "20260120");
        ASSERT_TRUE(answer->OpenLog(LogPath()));
        char line[512];
        EXPECT_FALSE(answer->FormatPrintLine(line, 1));
        EXPECT_TRUE(answer->CloseLog());
    }
}

TEST_P(IbanAlignmentAnswer, BlockingErrorsUpdateNothing) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool write;
        const char* text;
    };
    const Case cases[] = {
        {"missing file", {}, false, "  Impossibile aprire il file!"},
        {"empty file", {}, true, "  Il file e' vuoto!"},
        {"no header", {Positive("1", "4"), Second()}, true, "  Il file NON e' un flusso di risposta!"},
        {"another company", {AnswerHeader("OTHER"), Positive("1", "4"), Second(), Trailer("1", "4")}, true,
         "  Il codice SIA del mittente della richiesta (OTHER) diverso dal codice SIA dell'azienda (SIA01)!"},
        {"no trailer, pairs complete", {AnswerHeader(), Positive("1", "4"), Second()}, true,
         "  Il file NON e' un flusso di risposta, non ci sono disposizioni!"},
        {"no trailer, odd record", {AnswerHeader(), Positive("1", "4"), Second(), Negative("1")}, true,
         "  Il file NON e' un flusso di risposta, tipo record sconosciuto!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(AnswerPath().c_str());
        std::remove(LogPath().c_str());
        if (c.write) WriteAnswer(c.lines);
        auto answer = Answer(true);
        EXPECT_FALSE(answer->ProcessAlignmentReturn(AnswerPath(), LogPath()));
        const std::string log = Log();
        EXPECT_NE(log.find("  ***  ELABORAZIONE INTERROTTA PER ERRORE BLOCCANTE ***"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string(c.text) + "\n"), std::string::npos) << log;
        EXPECT_EQ(answer->UpdatedCount, 0);
        EXPECT_EQ(Stored("CODIBAN", "1"), "");
        EXPECT_EQ(std::ifstream(AnswerPath()).good(), c.write) << "a missing answer is not created";
    }
}

}  // namespace

TELVO_DB_TEST_SUITE(IbanAlignmentRequest);
TELVO_DB_TEST_SUITE(IbanAlignmentAnswer);
