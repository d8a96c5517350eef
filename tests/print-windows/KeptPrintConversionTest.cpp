// A kept print saved as a text file, mailed with and without PDF into the outbox (each mail read
// back), held in the user's settings and archived with a stand-in archive window.
#include "KeptPrintFixture.h"
#include "admin/QVObjQVCONFIG.h"
#include "print-windows/HeldPrints.h"
#include "print-windows/PrintArchive.h"
#include "print-windows/QVWPrintDialog.h"
#include "print-windows/SpoolConversions.h"
#include "support/DbTest.h"
#include "support/ParsedMail.h"
#include "support/StandInProgram.h"
#include "framework/OfficeBridge.h"
#include "platform/PrintfFormat.h"

#include <regex>

namespace {

std::string Slot(int n) {
    char text[UserSettingSize] = "";
    ReadUserSetting(n, text);
    return text;
}

using ConversionTest = KeptPrintTest;

TEST_F(ConversionTest, SavedAsTextEveryRecordIsALineAndACarriedPageEndIsBlank) {
    KeptPrint print = Keep({{"uno"}, {"\f"}, {"due \xe0 \x80"}});
    const std::string target = folder.File("salvata.txt");
    folder.Write("salvata.txt", "vecchio contenuto molto piu lungo di quello nuovo ....................");
    ModalScript::AnswerFile(target);
    ASSERT_TRUE(SpoolConversions::SaveAsText(nullptr, print));
    EXPECT_EQ(Read(target), AsTextLines(spool));

    print.carryLineOn = true;
    ModalScript::AnswerFile(target);
    ASSERT_TRUE(SpoolConversions::SaveAsText(nullptr, print));
    std::string carried;
    for (size_t at = 0; at + 221 <= spool.size(); at += 221)
        carried += (spool[at + 220] == '\f' ? std::string(220, ' ') : spool.substr(at, 220)) + "\r\n";
    EXPECT_EQ(Read(target), carried);
    EXPECT_NE(spool.find('\f'), std::string::npos);

    ModalScript::AnswerFile("");
    std::remove(target.c_str());
    EXPECT_FALSE(SpoolConversions::SaveAsText(nullptr, print));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(ModalScript::Shown().back().title, "Salva la stampa come file di testo");
}

TEST_F(ConversionTest, MailedWithoutPdfTheRecordsGoAsTextLinesHeadingsIncluded) {
    KeptPrint print = Keep({{"uno"}, {"due \xe0"}});
    ASSERT_TRUE(SpoolConversions::Mail(print, false, "ignorato@example.com"));
    const ParsedMail mail = Parse(LastOutboxMail());
    EXPECT_EQ(mail.subject, "ELENCO CLIENTI");
    EXPECT_TRUE(mail.to.empty());
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first, "STAMPA.TXT");
    EXPECT_EQ(mail.attachments[0].second, AsTextLines(spool));
    EXPECT_NE(spool.find('*'), std::string::npos) << "the heading records are among them";
}

TEST_F(ConversionTest, MailedAsPdfItGoesToTheRecipientAndTheSubjectFallsBackToTheTitle) {
    KeptPrint print = Keep({{"uno"}}, "");
    ASSERT_TRUE(SpoolConversions::Mail(print, true, "rossi@example.com"));
    const ParsedMail mail = Parse(LastOutboxMail());
    EXPECT_EQ(mail.subject, "Clienti");
    EXPECT_EQ(mail.to, (std::vector<std::string>{"rossi@example.com"}));
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first, "STAMPA.PDF");
    EXPECT_EQ(mail.attachments[0].second.substr(0, 5), "%PDF-");
}

TEST_F(ConversionTest, HoldMovesTheSpoolFileAndWritesEverySlot) {
    KeptPrint print = Keep({{"uno"}});
    print.companyHeadingOn = true;
    print.registerLayout = 1;
    print.registerText = "REGISTRO IVA VENDITE";
    print.pagePrefix = "2026";
    print.registerStartPage = 12;
    print.carryLineOn = true;
    print.carryLine = "Riporto";
    print.copies = 2;
    print.formName = "MODULO.SRC";
    const std::string original = print.spoolPath;
    ASSERT_TRUE(HeldPrints::Hold(nullptr, print));
    EXPECT_FALSE(std::filesystem::exists(original));
    EXPECT_EQ(Slot(50), print.spoolPath);
    EXPECT_EQ(print.spoolPath.rfind(HeldPrints::Folder() + "/", 0), 0u) << print.spoolPath;
    EXPECT_EQ(Read(print.spoolPath), spool);
    EXPECT_EQ(std::filesystem::status(HeldPrints::Folder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::regex_match(Slot(10), std::regex(R"([0-3][0-9]/[01][0-9]/20[0-9][0-9] [0-2][0-9]:[0-5][0-9])")))
        << Slot(10);
    EXPECT_EQ(Slot(30), "[00001:2026]");
    EXPECT_EQ(Slot(70), std::to_string(print.records));
    EXPECT_EQ(Slot(90), "Clienti");
    EXPECT_EQ(Slot(110), "ELENCO CLIENTI");
    EXPECT_EQ(Slot(130), "Intestazione 2");
    EXPECT_EQ(Slot(150), "");
    EXPECT_EQ(Slot(170), "1");
    EXPECT_EQ(Slot(190), "0");
    EXPECT_EQ(Slot(210), "2 REGISTRO IVA VENDITE                    202612.000000");
    EXPECT_EQ(Slot(230), "MODULO.SRC");
    EXPECT_EQ(Slot(250), " 0");
    EXPECT_EQ(Slot(270), " 2");
    EXPECT_EQ(Slot(290), " Riporto" + std::string(63, ' '));
    EXPECT_EQ(Slot(11), "") << "the next position stays free";
}

TEST_F(ConversionTest, ATwentyFirstHoldShowsMessagesThirteenAndFourteenAndWritesNothing) {
    for (int i = 0; i < HeldPrints::Positions; ++i) ASSERT_TRUE(HeldPrints::HoldPrint("/tmp/stampa.prn", "Frame"));
    EXPECT_EQ(Slot(49), "[00001:2026]");
    EXPECT_EQ(Slot(69), "/tmp/stampa.prn");
    EXPECT_EQ(Slot(109), "Frame");
    const std::string before = Read(folder.File("UTENTE.USR"));
    KeptPrint print = Keep({{"uno"}});
    EXPECT_FALSE(HeldPrints::Hold(nullptr, print));
    EXPECT_FALSE(HeldPrints::HoldPrint("/tmp/altra.prn", "Altra"));
    EXPECT_EQ(Read(folder.File("UTENTE.USR")), before);
    EXPECT_TRUE(std::filesystem::exists(print.spoolPath)) << "the print stays where it was";
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (std::string box : boxes) {
        std::replace(box.begin(), box.end(), '|', ' ');
        EXPECT_NE(box.find("Non ci sono posizioni libere per bloccare la stampa:"), std::string::npos) << box;
        EXPECT_NE(box.find("eliminare una delle 20 stampe bloccate e riprovare."), std::string::npos) << box;
    }
}

// The archive window as the print dialog uses it: the entries it receives.
class ArchiveStandIn : public DocumentArchiveLink {
public:
    struct Entry {
        std::string description, row, number;
    };
    explicit ArchiveStandIn(QVDbase* db, std::vector<Entry>& entries, std::vector<std::string>& pdfs)
        : db_(db), entries_(entries), pdfs_(pdfs) {}
    QVDbase* CounterConnection() override { return db_; }
    void AcquirePdf(const std::string& path) override { pdfs_.push_back(path); }
    void AddEntry(const std::string& description, const std::string& row, const std::string& number) override {
        entries_.push_back({description, row, number});
    }
    int EntryCount() const override { return static_cast<int>(entries_.size()); }

private:
    QVDbase* db_;
    std::vector<Entry>& entries_;
    std::vector<std::string>& pdfs_;
};

class ArchiveTest : public DbTest, protected KeptPrintBase {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        SetUpKept();
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
        PrintWindowLinks().openDocumentArchive = [this](QVWindow*) -> std::unique_ptr<DocumentArchiveLink> {
            return std::make_unique<ArchiveStandIn>(connection, entries, pdfs);
        };
        connection = Db();
    }
    void TearDown() override {
        TearDownKept();
        DbTest::TearDown();
    }
    std::string Number() {
        return PrintfFormat::Format("%08ld", static_cast<long>(QueryNumber("SELECT NDATA FROM QVCONFIG WHERE CODICE=90000")));
    }
    std::string Documents(const std::string& name) { return folder.File("documenti") + "/" + name; }

    QVDbase* connection = nullptr;
    std::vector<ArchiveStandIn::Entry> entries;
    std::vector<std::string> pdfs;
};

TEST_P(ArchiveTest, WithoutPdfTheSpoolIsCopiedBesideItsFourteenLineInformationFile) {
    KeptPrint print = Keep({{"uno"}, {"due"}});
    print.carryLineOn = true;
    print.carryLine = "Riporto";
    const std::string number = Number();
    ASSERT_TRUE(PrintArchive::Archive(nullptr, print, false));
    EXPECT_EQ(Number(), PrintfFormat::Format("%08ld", std::stol(number) + 1));
    EXPECT_EQ(Read(Documents(number + ".PRN")), spool);
    const std::string inf = Read(Documents(number + ".INF"));
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = inf.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(inf.substr(at, end - at));
    ASSERT_EQ(lines.size(), 14u) << inf;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"([0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2})")));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"[00001:2026]", std::to_string(print.records), "Clienti", "ELENCO CLIENTI",
                                        "Intestazione 2", "", "1", "0", "0", "", " 0", " 1",
                                        " Riporto" + std::string(63, ' ')}));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].description, "[2026] Clienti                          ");
    EXPECT_EQ(entries[0].row, "  1 [2026] Clienti                           " + std::string(30, ' ') + "  0");
    EXPECT_EQ(entries[0].number, number);
    EXPECT_TRUE(pdfs.empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(ArchiveTest, WithPdfTheWindowTakesThePdfNamedAfterTheNumber) {
    KeptPrint print = Keep({{"uno"}});
    entries.push_back({"", "", "precedente"});
    const std::string number = Number();
    ASSERT_TRUE(PrintArchive::Archive(nullptr, print, true));
    EXPECT_EQ(pdfs, (std::vector<std::string>{Documents(number + ".pdf")}));
    EXPECT_EQ(Read(pdfs[0]).substr(0, 5), "%PDF-");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].row.substr(0, 4), "  2 ");
    EXPECT_EQ(entries[1].row.substr(entries[1].row.size() - 3), " -1");
    EXPECT_FALSE(std::filesystem::exists(Documents(number + ".PRN")));
}

TEST_P(ArchiveTest, AFailedCounterStopsWithAMessageAndWritesNothing) {
    KeptPrint print = Keep({{"uno"}});
    connection = nullptr;
    PrintState().company = nullptr;
    EXPECT_FALSE(PrintArchive::Archive(nullptr, print, false));
    EXPECT_FALSE(PrintArchive::ArchivePrint(print.spoolPath.c_str(), "Frame"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("documenti")));
    EXPECT_TRUE(entries.empty());
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Numero di archivio non disponibile"), std::string::npos) << boxes[0];
}

TEST_P(ArchiveTest, AnExistingFileOfTheNumberIsNeverOverwritten) {
    KeptPrint print = Keep({{"uno"}});
    const std::string number = Number();
    std::ofstream(Documents(number + ".PRN")) << "altro";
    EXPECT_FALSE(PrintArchive::Archive(nullptr, print, false));
    EXPECT_EQ(Read(Documents(number + ".PRN")), "altro");
    EXPECT_FALSE(std::filesystem::exists(Documents(number + ".INF")));
    EXPECT_TRUE(entries.empty());
    ASSERT_EQ(Boxes().size(), 1u);
}

TEST_P(ArchiveTest, TheFrameworkLibrarysPrintIsCopiedUnderTheNumberWithItsExtension) {
    const std::string file = folder.Write("lista.prn", "contenuto");
    const std::string number = Number();
    ASSERT_TRUE(PrintArchive::ArchivePrint(file.c_str(), "Stampa esterna"));
    EXPECT_EQ(Read(Documents(number + ".prn")), "contenuto");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].row, "  1 [2026] Stampa esterna                   ");
}

TEST_P(ArchiveTest, ArchiviaInTheDialogArchivesTheShownPrint) {
    KeptPrint print = Keep({{"uno"}});
    PreviewRequest request = capture.previews.back();
    request.archiveAllowed = true;
    auto* dialog = new QVWPrintDialog(nullptr, request, true);
    dialog->Show();
    bool enabled = false;
    for (CView* view : dialog->GetViews())
        if (view->GetId() == 20076) enabled = view->IsEnabled();
    EXPECT_TRUE(enabled);
    const std::string number = Number();
    dialog->DoCommand(20076, 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, number);
    EXPECT_EQ(Read(Documents(number + ".PRN")), spool);
    dialog->DoCommand(20006, 0);
    EXPECT_FALSE(std::filesystem::exists(print.spoolPath)) << "the fresh print's spool file goes with the window";
    EXPECT_TRUE(std::filesystem::exists(Documents(number + ".PRN")));
}

INSTANTIATE_TEST_SUITE_P(Backends, ArchiveTest, ::testing::ValuesIn(DbTest::Backends()), DbTest::BackendName);

}  // namespace

namespace {

TEST_F(ConversionTest, TheWordProcessorGetsTheBodyLinesUnderTheHeadings) {
    StandInProgram open(userData, "xdg-open");
    const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", StandInProgram::OnPath(userData).c_str(), 1);
    KeptPrint print = Keep({{"riga uno"}, {std::string(81, 'w')}});
    std::string header[4];
    SpoolConversions::WordHeader(print, "20261217", "DITTA PROVA SRL", header);
    EXPECT_EQ(header[0], "[00001:2026]  ELENCO CLIENTI");
    EXPECT_EQ(header[1], "17/12/2026    DITTA PROVA SRL");
    EXPECT_EQ(header[2], "Intestazione 2");
    print.registerLayout = 1;
    SpoolConversions::WordHeader(print, "20261217", "DITTA PROVA SRL", header);
    EXPECT_EQ(header[0], "  ");
    print.fresh = false;
    print.workLines[0] = "Pag.     3 kept";
    SpoolConversions::WordHeader(print, "20261217", "DITTA PROVA SRL", header);
    EXPECT_EQ(header[0], "Pag.     3 kept");
    print.fresh = true;
    print.registerLayout = 0;

    const bool shown = SpoolConversions::ToWordProcessor(print, "20261217", "DITTA PROVA SRL");
    setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(shown);
    const std::string rtf = Read(LastWordProcessorFile());
    EXPECT_NE(rtf.find("\\landscape"), std::string::npos);
    EXPECT_NE(rtf.find("riga uno"), std::string::npos);
    EXPECT_NE(rtf.find("[00001:2026]  ELENCO CLIENTI"), std::string::npos);
    EXPECT_EQ(rtf.find("Ditta:"), std::string::npos) << "the heading records are left out";
    EXPECT_EQ(open.Arguments(), (std::vector<std::string>{LastWordProcessorFile()}));
}

}  // namespace

namespace {

TEST_F(ConversionTest, ThroughTheDesktopMailerTheAttachmentIsACopyUnderItsDisplayName) {
    ScratchFolder bin;
    StandInProgram mailer(bin, "xdg-email");
    const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", StandInProgram::OnPath(bin).c_str(), 1);
    SetMailSettings(MailSettings());
    KeptPrint print = Keep({{"uno \xe0"}});
    const bool sent = SpoolConversions::Mail(print, false, "");
    setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(sent);
    const std::vector<std::string> arguments = mailer.Arguments();
    ASSERT_EQ(arguments.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(arguments.begin(), arguments.begin() + 4),
              (std::vector<std::string>{"--utf8", "--subject", "ELENCO CLIENTI", "--attach"}));
    EXPECT_EQ(arguments[4].substr(arguments[4].size() - 11), "/STAMPA.TXT");
    EXPECT_EQ(Read(arguments[4]), AsTextLines(spool)) << "the copy outlives the file the dialog deleted";
}

}  // namespace
