// The renderer behind the report link: datasets written by the real writer rendered into PDF files
// (checked with pdfinfo and pdftotext), onto the recording printer device and into the preview
// hook, command by command; files that cannot be read leave no PDF; the command text of the user
// reports read by its tags.
#include "ReportRenderer.h"
#include "PdfText.h"
#include "SampleDatasets.h"

#include "db/MessageCatalogue.h"
#include "framework/LogBridge.h"
#include "framework/ReportCommandText.h"
#include "platform/DynamicLibrary.h"
#include "framework/ReportLinkEntries.h"
#include "kit/RecordingPrintDevice.h"
#include "print/PrintContext.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using PdfText::Has;
using PdfText::PageSizes;
using PdfText::Words;

class ReportRendererTest : public ::testing::Test {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};
    ReportRenderer& renderer_ = ReportRenderer::Instance();
    std::vector<std::shared_ptr<const std::vector<std::string>>> printed_;
    std::vector<std::string> previews_;
    int dialogs_ = 0;
    bool confirm_ = true;

    void SetUp() override {
        OpenMessageCatalogue();
        PrintState() = PrintContext();
        PrintState().today = "20250115";
        renderer_.Reset();
        renderer_.hooks = ReportRenderer::Hooks();
        renderer_.hooks.openPrinter = [this](const PrintRecord&, const std::string&) {
            auto device = std::make_unique<RecordingPrintDevice>();
            printed_.push_back(device->SharedOperations());
            return device;
        };
        renderer_.hooks.printerDialog = [this](PrintRecord& record) {
            ++dialogs_;
            record.printer = "Ufficio";
            return confirm_;
        };
        renderer_.hooks.openPreview = [this](const std::string& path, bool, const std::string&, void*) {
            previews_.push_back(path);
            return true;
        };
        ReportRenderer::Install();
        const std::string info = std::string(std::getenv("TELVO_FIXTURES")) + "/report-renderer/reportinfo.xml";
        ASSERT_EQ(KORMARPTLNKInitialize(2, info.c_str()), 0);
    }
    void TearDown() override {
        ReportLink::Install(nullptr);
        renderer_.hooks = ReportRenderer::Hooks();
        CloseMessageCatalogue();
    }
    static int Pages(const std::vector<std::string>& operations) {
        return static_cast<int>(std::count_if(operations.begin(), operations.end(),
                                              [](const std::string& op) { return op.rfind("open ", 0) == 0; }));
    }
};

}  // namespace

TEST_F(ReportRendererTest, TheCompanyDataOfTheReportInfoFileAreKept) {
    EXPECT_EQ(renderer_.Company().name, "Rossi & Figli S.r.l.");
    EXPECT_EQ(renderer_.Company().reportPath, "C:/ProgramData/VantexKORMA/Reports/");
    EXPECT_NE(KORMARPTLNKInitialize(2, scratch_.File("manca.xml").c_str()), 0);
    EXPECT_EQ(renderer_.Company().name, "Rossi & Figli S.r.l.") << "a missing file keeps what was read";
    EXPECT_EQ(KORMARPTLNKInitialize(3, "C:\\Dati\\KORMADataDic.xml"), 0);
    EXPECT_EQ(renderer_.DataDictionary(), "C:/Dati/KORMADataDic.xml");
}

TEST_F(ReportRendererTest, AJournalBecomesAPdfBesideItWithHeadingValuesDetailsFooterAndRegisterPages) {
    const std::string path = SampleDatasets::Journal(3);
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(KORMARPTLNKExecute(190, path.c_str(), nullptr), 0);
    const std::string pdf = path.substr(0, path.rfind('.')) + ".PDF";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const auto pages = Words(pdf);
    ASSERT_EQ(pages.size(), 2u) << "one page, two copies";
    for (const char* word : {"Rossi", "Figli", "01234567890", "2024/101", "bollato", "Descrizione", "Dare",
                             "31/12/2024", "1.234,50", "3.703,50", "C1.1", "CC1", "C3.2", "7.407,00", "15/01/2025"})
        EXPECT_TRUE(Has(pages[0], word)) << word;
    EXPECT_EQ(pages[1], pages[0]);
}

TEST_F(ReportRendererTest, TheCompanyLogoIsDrawnOnEveryPageOfThePdf) {
    const std::string info = SampleDatasets::ReportInfoWithLogo(scratch_.Path());
    ASSERT_EQ(KORMARPTLNKInitialize(2, info.c_str()), 0);
    const std::string path = SampleDatasets::Journal(3);
    ASSERT_EQ(KORMARPTLNKExecute(190, path.c_str(), nullptr), 0);
    const std::string pdf = path.substr(0, path.rfind('.')) + ".PDF";
    EXPECT_EQ(PdfText::ImagePages(pdf), (std::vector<int>{1, 2})) << "the logo on each of the two copies";

    std::filesystem::remove(scratch_.Path() + "/Loghi/logo.png");
    ASSERT_EQ(KORMARPTLNKExecute(190, path.c_str(), nullptr), 0) << "a logo gone missing prints without it";
    EXPECT_TRUE(PdfText::ImagePages(pdf).empty());
    EXPECT_TRUE(Has(Words(pdf).at(0), "Verdi"));
}

TEST_F(ReportRendererTest, RegisterPagesAreNumberedFromTheFirstPageAndReportsKeepTheirOrientation) {
    const std::string journal = SampleDatasets::Journal(150, false);
    ASSERT_EQ(KORMARPTLNKExecute(190, journal.c_str(), nullptr), 0);
    const auto pages = Words(journal.substr(0, journal.rfind('.')) + ".PDF");
    ASSERT_GE(pages.size(), 4u);
    EXPECT_TRUE(Has(pages[0], "2024/101"));
    EXPECT_TRUE(Has(pages[1], "2024/102"));

    const std::string two = SampleDatasets::TwoReports();
    ASSERT_EQ(KORMARPTLNKExecute(190, two.c_str(), nullptr), 0);
    const std::string pdf = two.substr(0, two.rfind('.')) + ".PDF";
    const auto sizes = PageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_LT(sizes[0].first, sizes[0].second) << "portrait";
    EXPECT_GT(sizes[1].first, sizes[1].second) << "landscape";
    const auto words = Words(pdf);
    EXPECT_TRUE(Has(words[0], "A1"));
    EXPECT_TRUE(Has(words[1], "B2"));
}

TEST_F(ReportRendererTest, ADatasetThatCannotBeReadAnswersNonZeroAndLeavesNoPdf) {
    const std::string journal = SampleDatasets::Journal(5);
    std::string bytes;
    {
        std::ifstream in(journal, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string cut = scratch_.Write("$S0CUT.TMP", bytes.substr(0, bytes.size() / 2));
    const std::string broken = scratch_.Write("$S0BAD.TMP", "<?xml version='1.0'?><REPORT><a></b>");
    for (const std::string& path : {cut, broken, scratch_.File("$S0NONE.TMP")}) {
        for (int command : {190, 140, 150, 100}) {
            EXPECT_NE(KORMARPTLNKExecute(command, path.c_str(), nullptr), 0) << path << " " << command;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.Path()))
        EXPECT_NE(entry.path().extension().string().size() >= 4 ? entry.path().extension().string().substr(0, 4) : "",
                  ".PDF") << entry.path();
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".pdf"), std::string::npos) << name;
        EXPECT_EQ(name.find(".PDF"), std::string::npos) << name;
    }
    EXPECT_TRUE(printed_.empty()) << "no printer opened for a file that cannot be read";
    EXPECT_TRUE(previews_.empty());
}

TEST_F(ReportRendererTest, EveryCommandOfTheTableDoesItsPart) {
    const std::string path = SampleDatasets::Journal(2);
    struct Case {
        int command;
        int previews;
        int printed;  // printers opened
        int dialogs;
        bool confirm;
    };
    const Case cases[] = {
        {100, 1, 0, 0, true}, {110, 1, 0, 0, true}, {120, 1, 0, 0, true}, {300, 1, 0, 0, true},
        {310, 1, 0, 0, true}, {320, 1, 0, 0, true}, {200, 1, 0, 0, true}, {150, 0, 1, 0, true},
        {170, 0, 1, 0, true}, {330, 0, 1, 0, true}, {160, 0, 1, 1, true}, {180, 0, 1, 1, true},
        {340, 0, 1, 1, true}, {160, 0, 0, 1, false}, {180, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        previews_.clear();
        printed_.clear();
        dialogs_ = 0;
        confirm_ = c.confirm;
        EXPECT_EQ(KORMARPTLNKExecute(c.command, path.c_str(), nullptr), 0) << c.command;
        EXPECT_EQ(static_cast<int>(previews_.size()), c.previews) << c.command;
        EXPECT_EQ(static_cast<int>(printed_.size()), c.printed) << c.command;
        EXPECT_EQ(dialogs_, c.dialogs) << c.command;
        if (!printed_.empty()) {
            EXPECT_EQ(Pages(*printed_[0]), 2) << c.command << ": one page, two copies";
            EXPECT_EQ(printed_[0]->back(), "finish");
        }
    }
    EXPECT_EQ(renderer_.printRecord.printer, "Ufficio") << "the confirmed dialog's printer is kept";
    EXPECT_NE(KORMARPTLNKExecute(730, path.c_str(), nullptr), 0) << "no transport window yet";
    EXPECT_NE(KORMARPTLNKExecute(400, ReportCommandText::Build(7, "Mio").c_str(), nullptr), 0);
    EXPECT_EQ(KORMARPTLNKExecute(490, ReportCommandText::Build(7, "Mio").c_str(), nullptr), 0) << "no layout";
}

TEST_F(ReportRendererTest, TheLastReportIsShownAgainAndTheLoginDataAreKept) {
    EXPECT_NE(KORMARPTLNKExecute(200, "", nullptr), 0) << "no report yet";
    const std::string path = SampleDatasets::Journal(1);
    ASSERT_EQ(KORMARPTLNKExecute(150, path.c_str(), nullptr), 0);
    ASSERT_EQ(KORMARPTLNKExecute(200, "", nullptr), 0);
    ASSERT_EQ(previews_.size(), 1u);
    EXPECT_EQ(previews_[0], path);
    const std::string login = "DSN=ditta;UID=mario;PWD=segreto";
    EXPECT_EQ(KORMARPTLNKExecute(440, login.c_str(), nullptr), 0);
    EXPECT_EQ(KORMARPTLNKExecute(460, "2024", nullptr), 0);
    EXPECT_EQ(renderer_.LoginData(), login);
    EXPECT_EQ(renderer_.FinancialYear(), "2024");
}

TEST_F(ReportRendererTest, PdfNamesOfTheDocumentAndDatasetCommands) {
    const std::string journal = SampleDatasets::Journal(1, false);
    const std::string named = scratch_.File("$S0A1B.TMP");
    std::filesystem::copy_file(journal, named);
    ASSERT_EQ(KORMARPTLNKExecute(190, named.c_str(), nullptr), 0);
    EXPECT_TRUE(std::filesystem::exists(scratch_.File("$S0A1B.PDF")));
    const std::string xml = scratch_.File("doc0001.xml");
    std::filesystem::copy_file(journal, xml);
    ASSERT_EQ(KORMARPTLNKExecute(140, xml.c_str(), nullptr), 0);
    EXPECT_TRUE(std::filesystem::exists(scratch_.File("doc0001.pdf")));
    EXPECT_EQ(PageSizes(scratch_.File("doc0001.pdf")).size(), 2u);
}

TEST_F(ReportRendererTest, APerDocumentFileGetsItsPdfAndThenItsInf) {
    QVReportDataset d;
    d.SetHeadingTitle("2024", "Sollecito");
    d.AddColumn("Cliente", 0, 20);
    d.NewRow(0);
    d.SetString("Cliente", "Bianchi");
    const std::string pdf = scratch_.File("out/Sollecito 1.pdf");
    std::filesystem::create_directories(scratch_.File("out"));
    const std::string origin = scratch_.Write("orig.inf", "[INF]\nA=1\n");
    const std::string destination = scratch_.File("out/Sollecito 1.inf");
    d.AddStringParameter("NomeFilePDF", 1, pdf.c_str());
    d.AddStringParameter("NomeFileINFOrig", 2, origin.c_str());
    d.AddStringParameter("NomeFileINFDest", 3, destination.c_str());
    ASSERT_TRUE(d.WriteFile());
    ASSERT_EQ(KORMARPTLNKExecute(150, d.GetFileName().c_str(), nullptr), 0);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(Has(Words(pdf).at(0), "Bianchi"));
    EXPECT_EQ(scratch_.Read("out/Sollecito 1.inf"), "[INF]\nA=1\n");

    // A PDF that cannot be written leaves the INF where it was not.
    QVReportDataset e;
    e.SetHeadingTitle("2024", "Sollecito");
    e.AddColumn("Cliente", 0, 20);
    e.NewRow(0);
    e.SetString("Cliente", "Verdi");
    e.AddStringParameter("NomeFilePDF", 1, (origin + "/Sollecito 2.pdf").c_str());
    e.AddStringParameter("NomeFileINFOrig", 2, origin.c_str());
    e.AddStringParameter("NomeFileINFDest", 3, scratch_.File("Sollecito 2.inf").c_str());
    ASSERT_TRUE(e.WriteFile());
    EXPECT_NE(KORMARPTLNKExecute(150, e.GetFileName().c_str(), nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(scratch_.File("Sollecito 2.inf")));
}

TEST(ReportCommandTextTest, IdAndTitleAreReadByTheirTagsWhateverTheTitleHolds) {
    const struct {
        std::string text;
        long id;
        std::string title;
    } cases[] = {
        {ReportCommandText::Build(12, "Vendite & acquisti <2024>"), 12, "Vendite & acquisti <2024>"},
        {"<XML><ROOT><ID>7</ID><DESC>Rossi & Figli</DESC><PARAM0/></ROOT></XML>", 7, "Rossi & Figli"},
        {"<XML><ROOT><ID>8</ID><DESC>a < b &amp; c &#233; &bogus;</DESC></ROOT></XML>", 8, "a < b & c \xE9 &bogus;"},
        {"<XML><ROOT><ID>9</ID></ROOT></XML>", 9, ""},
    };
    for (const auto& c : cases) {
        long id = 0;
        std::string title;
        ASSERT_TRUE(ReportCommandText::Parse(c.text, id, title)) << c.text;
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(title, c.title);
    }
    long id = 0;
    std::string title;
    for (const char* bad : {"", "<XML><ROOT><DESC>x</DESC></ROOT></XML>", "<ID>12x</ID>", "<ID>99999999999999999999</ID>"})
        EXPECT_FALSE(ReportCommandText::Parse(bad, id, title)) << bad;
}

TEST_F(ReportRendererTest, TheCompanysTemplateChoosesTheColumnsAndTheOneShotReportIgnoresIt) {
    const std::string templates = scratch_.File("modelli");
    std::filesystem::create_directories(templates);
    scratch_.Write("modelli/725.repx",
                   "<template><body><column name='CALCOLATO.Numero' caption='Num. reg.'/>"
                   "<column name='CALCOLATO.Dare' caption='Importo'/></body></template>");
    const std::string info = scratch_.Write(
        "reportinfo.xml", "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><REPORTINFO><DITTA>"
                          "<RAGIONESOCIALE>Verdi</RAGIONESOCIALE></DITTA><REPORTPATH>" + templates +
                              "</REPORTPATH></REPORTINFO>");
    ASSERT_EQ(KORMARPTLNKInitialize(2, info.c_str()), 0);
    const std::string path = SampleDatasets::Journal(2, false);
    ASSERT_EQ(KORMARPTLNKExecute(190, path.c_str(), nullptr), 0);
    const auto templated = Words(path.substr(0, path.rfind('.')) + ".PDF");
    ASSERT_FALSE(templated.empty());
    EXPECT_TRUE(Has(templated[0], "reg."));
    EXPECT_TRUE(Has(templated[0], "Importo"));
    EXPECT_FALSE(Has(templated[0], "Descrizione")) << "only the template's columns";

    // The one-shot report: the generic layout in preview, whatever template exists.
    bool generic = false;
    renderer_.hooks.openPreview = [&](const std::string&, bool asked, const std::string&, void*) {
        generic = asked;
        return true;
    };
    ASSERT_EQ(KORMARPTLNKExecute(110, path.c_str(), nullptr), 0);
    EXPECT_TRUE(generic);
    struct Texts : ReportPageSink {
        std::vector<std::string> texts;
        void Page(const ReportPage& page) override {
            for (const std::string& t : page.Texts()) texts.push_back(t);
        }
    } sink;
    std::string error;
    ASSERT_TRUE(renderer_.LayOut(path, true, sink, error)) << error;
    EXPECT_TRUE(Has(sink.texts, "Descrizione"));
    EXPECT_FALSE(Has(sink.texts, "Num. reg."));
}

namespace {

std::vector<std::string> logged;
void LogNothing() {}
void LogCompany(const char*, const char*, const char*, const char*, const char*, const char*, const char*) {}
void LogMenu(int) {}
int LogSave(void*, int) { return 0; }
void LogDelete(void*, int) {}
int LogText(const char* text, int) {
    logged.emplace_back(text ? text : "");
    return 0;
}

}  // namespace

TEST_F(ReportRendererTest, TheLoginDataNeverReachTheLog) {
    DynamicLibrary::RegisterStandIn(
        "KORPPLOG", {{"KMXLogI1", reinterpret_cast<void*>(&LogNothing)}, {"KMXLogF", reinterpret_cast<void*>(&LogNothing)},
                     {"KMXLogI2", reinterpret_cast<void*>(&LogCompany)}, {"KMXLogM", reinterpret_cast<void*>(&LogMenu)},
                     {"KMXLogS", reinterpret_cast<void*>(&LogSave)},     {"KMXLogD", reinterpret_cast<void*>(&LogDelete)},
                     {"KMXLogT1", reinterpret_cast<void*>(&LogNothing)}, {"KMXLogT2", reinterpret_cast<void*>(&LogNothing)},
                     {"KMXLogT3", reinterpret_cast<void*>(&LogNothing)}, {"KMXLogG", reinterpret_cast<void*>(&LogText)}});
    ASSERT_TRUE(LogLoad());
    logged.clear();
    const std::string login = "<LOGIN><DITTA>DSN=ditta;UID=mario;PWD=Segreto99</DITTA><COMUNE>PWD=Segreto99</COMUNE></LOGIN>";
    EXPECT_EQ(KORMARPTLNKExecute(440, login.c_str(), nullptr), 0);
    EXPECT_EQ(KORMARPTLNKExecute(460, "2024", nullptr), 0);
    const std::string path = SampleDatasets::Journal(1, false);
    EXPECT_EQ(KORMARPTLNKExecute(150, path.c_str(), nullptr), 0);
    EXPECT_NE(KORMARPTLNKExecute(190, scratch_.File("manca.TMP").c_str(), nullptr), 0);
    LogUnload();
    DynamicLibrary::RemoveStandIn("KORPPLOG");
    EXPECT_FALSE(logged.empty()) << "the commands are logged";
    for (const std::string& line : logged) EXPECT_EQ(line.find("Segreto99"), std::string::npos) << line;
    EXPECT_EQ(renderer_.LoginData(), login);
}
