// The IBAN alignment windows, opened through their launchers on both databases: the request window
// accepts only an existing, active bank before Esegui runs, writes the request file the user chose
// (keeping an older file of that name when no request is made) and prints the partners left out;
// the return window reads the bank's answer, prints its log and, after its question, stores the
// IBAN returned into the partners' commercial data.
#include "CodeTableFixture.h"

#include "admin/QVObjDITTE.h"
#include "codetables/QVWIbanAlignmentImport.h"
#include "codetables/QVWIbanAlignmentRequest.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjPIACON.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVDateField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "kit/RecordingPrintDevice.h"
#include "kit/WindowSnapshot.h"
#include "platform/Environment.h"
#include "print/PrintOutputs.h"
#include "print/QVPrintJob.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int RequestCommand = 3010;
constexpr int ImportCommand = 3011;
constexpr int Yes = 20003;
constexpr int No = 20004;
using R = QVWIbanAlignmentRequest;
using I = QVWIbanAlignmentImport;

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A record of 120 blanks with values put at their 1-based positions.
std::string Record(std::vector<std::pair<size_t, std::string>> fields) {
    std::string record(120, ' ');
    for (const auto& [position, value] : fields) record.replace(position - 1, value.size(), value);
    return record;
}

class IbanAlignmentWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ApplicationState& state = ApplicationState::Current();
        state.SetCompanyCode("TST");
        ConfigOptions& options = state.CompanyOptions();
        options.SetFlag(10800, true);
        options.SetNumber(10801, 6);
        ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
        ASSERT_TRUE(QVObjBANCHE(Company(), Common(), true, 6, false).CreateTable(0));
        ASSERT_TRUE(QVObjCLIFO(Company(), "C", true, 6, false).CreateTable(0));
        ASSERT_TRUE(QVObjCFVEN(Company()).CreateTable(0));
        QVObjDITTE company(Common());
        ASSERT_TRUE(company.CreateTable(0));
        company.ClearRecord();
        std::snprintf(company.CODDITTA, sizeof company.CODDITTA, "TST");
        std::snprintf(company.COD_CRED, sizeof company.COD_CRED, "SIA01");
        ASSERT_TRUE(company.Append(false));
        Common()->CommitTransaction();
        AddBank("200", "Banca Intesa c/c", "03069.09606", "S");
        AddBank("300", "Banca chiusa c/c", "05034.11701", "N");
        // The print job of the program, printing to a recording printer.
        savedOutputs_ = PrintOutputLinks();
        PrintOutputLinks().openPrinter = [this](const PrintRecord&, const std::string&) -> std::unique_ptr<PrintDevice> {
            auto device = std::make_unique<RecordingPrintDevice>();
            printed_ = device->SharedOperations();
            return device;
        };
        savedJob_ = PrintJob;
        job_ = std::make_unique<QVPrintJob>();
        PrintJob = job_.get();
        savedSink_ = ErrorSink::SetHandler([this](const std::string& text) { errors_.push_back(text); });
    }
    void TearDown() override {
        ErrorSink::SetHandler(savedSink_);
        PrintJob = savedJob_;
        job_.reset();
        PrintOutputLinks() = savedOutputs_;
        CodeTableTest::TearDown();
    }
    void Exec(QVDbase* db, const std::string& sql) {
        ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql;
        db->CommitTransaction();
    }
    void AddBank(const char* account, const char* description, const char* bank, const char* status) {
        QVObjPIACON row(Company(), true, 6, "", false);
        const std::string key = row.AccountKey(account);
        std::snprintf(row.GRUPPO, sizeof row.GRUPPO, "001");
        std::snprintf(row.CONTO, sizeof row.CONTO, "002");
        std::snprintf(row.GCONTO, sizeof row.GCONTO, "001.002");
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", key.c_str());
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.TIPOCONTO, sizeof row.TIPOCONTO, "A");
        std::snprintf(row.TIPO, sizeof row.TIPO, "A");
        std::snprintf(row.STATO, sizeof row.STATO, "S");
        ASSERT_TRUE(row.Append(false));
        Company()->CommitTransaction();
        Exec(Company(), "INSERT INTO BANCHE (SOTTOCONTO, TIPO_CC, NUMERO_CC, CODBANCA, STATO) VALUES ('" + key +
                            "', '2', '4455', '" + bank + "', '" + status + "')");
    }
    // A partner with its commercial data, the code in its stored form.
    void Partner(const char* type, const char* code, const char* name, const char* abi, const char* cab,
                 const char* account) {
        QVObjCLIFO partners(Company(), "", true, 6, false);
        const std::string key = partners.FormatCodeKey(code);
        Exec(Company(), std::string("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, COD_NAZION, STATO) VALUES ('") + type +
                            "', '" + key + "', '" + name + "', '  0', 'S')");
        Exec(Company(), std::string("INSERT INTO CFVEN (TIPO, CODCF, CODABIPR, CODCABPR, CONTCORR, CIN) VALUES ('") +
                            type + "', '" + key + "', '" + abi + "', '" + cab + "', '" + account + "', 'X')");
    }
    std::string StoredIban(const char* code) {
        QVObjCLIFO partners(Company(), "", true, 6, false);
        const std::string text =
            Trimmed(QueryText(std::string("SELECT CODIBAN FROM CFVEN WHERE CODCF='") + partners.FormatCodeKey(code) + "'"));
        return text == "<null>" ? "" : text;
    }
    static void Enter(QVWindow& window, QVTextField* field, int id, const std::string& text) {
        field->SetText(text);
        window.DoCommand(id, 0);
    }
    static void Choose(QVWindow& window, QVRadioButton* button) {
        button->SetValue(button->GetValue() ? 0 : 1);
        window.DoCommand(button->GetId(), 0);
    }
    // The texts printed since the last call.
    std::vector<std::string> Printed() {
        std::vector<std::string> texts;
        if (printed_)
            for (const std::string& op : *printed_)
                if (op.rfind("text ", 0) == 0) texts.push_back(op.substr(5));
        printed_.reset();
        return texts;
    }
    static bool AnyHolds(const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    std::string Path(const char* name) const { return WorkFolder() + "/" + name; }

    PrintOutputs savedOutputs_;
    QVPrintJob* savedJob_ = nullptr;
    std::unique_ptr<QVPrintJob> job_;
    std::shared_ptr<const std::vector<std::string>> printed_;
    ErrorSink::Handler savedSink_;
    std::vector<std::string> errors_;
};

TEST_P(IbanAlignmentWindow, RunWaitsForAnAcceptedActiveBank) {
    R* window = Open<R>(RequestCommand);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2112);
    EXPECT_FALSE(window->RunButton()->IsEnabled());
    EXPECT_EQ(window->DateField()->GetDate(), "20260115");
    EXPECT_EQ(window->Button(R::SuppliersId)->GetValue(), 1);
    EXPECT_EQ(window->Button(R::ActiveOnlyId)->GetValue(), 1);
    struct Case {
        const char* account;
        const char* message;
        bool runs;
    };
    const Case cases[] = {{"999", "Codice sottoconto inesistente!", false},
                          {"200", nullptr, true},
                          {"300", "non attiva!", false},
                          {"200", nullptr, true},
                          {"", "Inserire il codice sottoconto!", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        const size_t before = ModalScript::Shown().size();
        Enter(*window, window->BankField(), R::BankId, c.account);
        EXPECT_EQ(window->RunButton()->IsEnabled(), c.runs) << "Esegui follows the bank shown";
        if (c.message != nullptr) {
            EXPECT_TRUE(LastBoxShows(c.message));
            EXPECT_EQ(window->GetCurrentField(), window->BankField());
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), before);
            EXPECT_EQ(Trimmed(window->BankDescription()->GetText()), "Banca Intesa c/c");
        }
    }
}

TEST_P(IbanAlignmentWindow, CodeChecksFollowTheChosenKind) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    Partner("F", "2", "Bianchi Srl", "03069", "01600", "12345");
    R* window = Open<R>(RequestCommand);
    ASSERT_NE(window, nullptr);
    struct Case {
        int kind;
        const char* code;
        int message;
        const char* name;
    };
    const Case cases[] = {{R::SuppliersId, "1", 60032, ""},
                          {R::SuppliersId, "2", 0, "Bianchi Srl"},
                          {R::CustomersId, "2", 60031, ""},
                          {R::CustomersId, "1", 0, "Rossi Spa"},
                          {R::CustomersId, "7", 60030, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        if (!window->Button(c.kind)->GetValue()) Choose(*window, window->Button(c.kind));
        const size_t before = ModalScript::Shown().size();
        Enter(*window, window->FromField(), R::FromId, c.code);
        EXPECT_EQ(Trimmed(window->FromDescription()->GetText()), c.name);
        if (c.message != 0) EXPECT_TRUE(LastBoxShows(Text(c.message)));
        else EXPECT_EQ(ModalScript::Shown().size(), before);
    }
    // A from code above the to code is told on leaving the to code.
    Enter(*window, window->FromField(), R::FromId, "2");
    Enter(*window, window->ToField(), R::ToId, "1");
    EXPECT_TRUE(LastBoxShows(Text(60034)));
    EXPECT_EQ(window->GetCurrentField(), window->ToField());
    // Both kinds: the code fields are disabled, their codes kept.
    Choose(*window, window->Button(R::BothKindsId));
    EXPECT_FALSE(window->FromField()->IsEnabled());
    EXPECT_EQ(window->Button(R::CustomersId)->GetValue(), 0);
    window->DateField()->SetDate("");
    window->DoCommand(R::DateId, 0);
    EXPECT_TRUE(LastBoxShows(Text(19032)));
}

TEST_P(IbanAlignmentWindow, RequestFileWrittenAndLeftOutPartnersPrinted) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    Partner("F", "2", "Bianchi Srl", "05428", "11101", "1234-5678-90");
    Partner("F", "3", "Vuoto Srl", "", "", "");
    R* window = Open<R>(RequestCommand);
    ASSERT_NE(window, nullptr);
    Enter(*window, window->BankField(), R::BankId, "200");
    ASSERT_TRUE(window->RunButton()->IsEnabled());
    Choose(*window, window->Button(R::BothKindsId));
    window->DateField()->SetDate("20260120");

    // A cancelled save dialog writes nothing and prints nothing.
    ModalScript::AnswerFile("");
    window->DoCommand(R::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows(Text(60072)));
    EXPECT_TRUE(Printed().empty());

    const std::string request = Path("RICHIESTA.DAT");
    ModalScript::AnswerFile(request);
    window->DoCommand(R::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows("Richieste 2 anagrafiche."));
    const std::vector<std::string> written = Lines(request);
    ASSERT_EQ(written.size(), 8u) << "header, three records for each of two partners, trailer";
    for (const std::string& line : written) EXPECT_EQ(line.size(), 120u);
    EXPECT_EQ(written[0].substr(0, 22), " ALSIA0103069200126AL2");
    EXPECT_EQ(written[7].substr(0, 3), " EF");
    EXPECT_FALSE(std::ifstream(request + ".new").good());
    const std::vector<std::string> printed = Printed();
    EXPECT_EQ(PrintJob->Title(), "Codici NON INVIATI per richiesta allineamento");
    EXPECT_TRUE(AnyHolds(printed, "Clienti e Fornitori - Da codice: "));
    EXPECT_TRUE(AnyHolds(printed, " - Solo attivi"));
    EXPECT_TRUE(AnyHolds(printed, "Identificativo----"));
    EXPECT_TRUE(AnyHolds(printed, "FORNITORE           3"));
    EXPECT_TRUE(AnyHolds(printed, "ABI MANCANTE, CAB MANCANTE, C/C MANCANTE"));
    EXPECT_FALSE(AnyHolds(printed, "Rossi Spa"));

    // Only partners with incomplete data: no request, and the file chosen keeps what it held.
    Choose(*window, window->Button(R::SuppliersId));
    Enter(*window, window->FromField(), R::FromId, "3");
    ModalScript::AnswerFile(request);
    window->DoCommand(R::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows("Controllare il log!"));
    EXPECT_EQ(Lines(request), written);
    EXPECT_TRUE(AnyHolds(Printed(), "FORNITORE           3"));

    // Nothing selected: nothing asked.
    Enter(*window, window->FromField(), R::FromId, "2");
    Enter(*window, window->ToField(), R::ToId, "2");
    Exec(Company(), "UPDATE CFVEN SET CODIBAN='IT60X0542811101000000123456'");
    window->DoCommand(R::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows("per la selezione immessa!"));
}

class IbanAlignmentReturnWindow : public IbanAlignmentWindow {
protected:
    void WriteAnswer(const std::vector<std::string>& lines) {
        std::ofstream out(Path("risposta.dat"), std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    }
    std::string Positive(const char* code, const char* kind) {
        QVObjCLIFO partners(Company(), "", true, 6, false);
        return Record({{1, " 12"}, {17, "150126"}, {29, "90713"}, {44, "IT"}, {46, "60"}, {48, "03069"}, {69, "X"},
                       {70, "03069"}, {75, "01600"}, {80, "000000012345"}, {97, kind},
                       {98, partners.FormatCodeKey(code)}});
    }
    std::vector<std::string> GoodAnswer(const char* sender = "SIA01") {
        return {Record({{1, " AL"}, {9, sender}, {14, "200126"}}), Positive("1", "4"), Record({{1, " 30"}}),
                Record({{1, " EF"}, {46, "0000001"}, {83, "0000004"}})};
    }
};

TEST_P(IbanAlignmentReturnWindow, AnswerListedThenStoredAfterTheQuestion) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    WriteAnswer(GoodAnswer());
    I* window = Open<I>(ImportCommand);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2112);
    EXPECT_EQ(window->WithoutUpdate()->GetValue(), 1);

    // Without the update: listed and counted, nothing stored, the window stays.
    ModalScript::AnswerFile(Path("risposta.dat"));
    window->DoCommand(I::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows("Elaborate 1 anagrafiche."));
    const std::vector<std::string> printed = Printed();
    EXPECT_EQ(PrintJob->Title(), "Stampa log allineamento elettronico archivi IBAN");
    EXPECT_TRUE(AnyHolds(printed, "File elaborato: " + Path("risposta.dat")));
    EXPECT_TRUE(AnyHolds(printed, "  OK  "));
    EXPECT_EQ(StoredIban("1"), "");

    // With the update, a no keeps everything.
    Choose(*window, window->WithUpdate());
    EXPECT_EQ(window->WithoutUpdate()->GetValue(), 0);
    ModalScript::AnswerFile(Path("risposta.dat"));
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(I::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows("Elaborazione file annullata!"));
    EXPECT_EQ(StoredIban("1"), "");
    EXPECT_TRUE(Printed().empty());
}

TEST_P(IbanAlignmentReturnWindow, UpdateStoresTheIbanAndCloses) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    WriteAnswer(GoodAnswer());
    I* window = Open<I>(ImportCommand);
    ASSERT_NE(window, nullptr);
    Choose(*window, window->WithUpdate());
    ModalScript::AnswerFile(Path("risposta.dat"));
    ModalScript::Answer({ModalAction::Button(Yes)});
    const int open = OpenWindowCount;
    window->DoCommand(I::RunCommand, 0);
    EXPECT_TRUE(LastBoxShows("Aggiornate 1 anagrafiche."));
    EXPECT_EQ(StoredIban("1"), "IT60X0306901600000000012345");
    EXPECT_EQ(OpenWindowCount, open - 1) << "a run with the update closes the window";
}

TEST_P(IbanAlignmentReturnWindow, WrongFilesAreReportedAndStoreNothing) {
    Partner("C", "1", "Rossi Spa", "03069", "01600", "12345");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool update;
        const char* outcome;
    };
    std::vector<std::string> noHeader = GoodAnswer();
    noHeader.erase(noHeader.begin());
    std::vector<std::string> noTrailer = GoodAnswer();
    noTrailer.pop_back();
    const Case cases[] = {{"no header", noHeader, true, "struttura file non corretta!"},
                          {"another sender", GoodAnswer("OTHER"), true, "struttura file non corretta!"},
                          {"no trailer", noTrailer, true, "struttura file non corretta!"},
                          {"all negative", {GoodAnswer()[0], Record({{1, " 12"}, {29, "90721"}, {97, "4"}}),
                                            Record({{1, " 30"}, {27, "001"}}), GoodAnswer()[3]},
                           true, "Nessuna anagrafica aggiornata, "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAnswer(c.lines);
        I* window = Open<I>(ImportCommand);
        ASSERT_NE(window, nullptr);
        if (c.update) Choose(*window, window->WithUpdate());
        ModalScript::AnswerFile(Path("risposta.dat"));
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(I::RunCommand, 0);
        EXPECT_TRUE(LastBoxShows(c.outcome));
        EXPECT_FALSE(Printed().empty()) << "the log is printed";
        EXPECT_EQ(StoredIban("1"), "");
    }
    // A file that is not there: the error box, then the cancelled run.
    I* window = Open<I>(ImportCommand);
    ASSERT_NE(window, nullptr);
    ModalScript::AnswerFile(Path("manca.dat"));
    window->DoCommand(I::RunCommand, 0);
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.back().find("Impossibile aprire il file"), std::string::npos);
    EXPECT_TRUE(LastBoxShows("Elaborazione file annullata!"));
    window->DoCommand(I::CancelCommand, 0);
}

// The request window with a bank chosen, saved as PNG where TELVO_SNAPSHOTS names a folder.
TEST_P(IbanAlignmentWindow, SnapshotWithABankChosen) {
    if (IsPostgres()) GTEST_SKIP() << "the picture does not depend on the database";
    R* window = Open<R>(RequestCommand);
    ASSERT_NE(window, nullptr);
    Enter(*window, window->BankField(), R::BankId, "200");
    if (!Environment::IsSet("TELVO_SNAPSHOTS")) GTEST_SKIP() << "no snapshot folder named";
    EXPECT_TRUE(WindowSnapshot::Save(*window, "iban-alignment-request"));
}

}  // namespace

TELVO_DB_TEST_SUITE(IbanAlignmentWindow);
TELVO_DB_TEST_SUITE(IbanAlignmentReturnWindow);
