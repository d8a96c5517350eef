// The fax sending window: the information file beside the printed text, the cover list of the fax
// folder, Annulla's removal of the printed text, the print engine's factory and the print-run form.
#include "Bell.h"
#include "CDesktop.h"
#include "ModalScript.h"
#include "ShellWindowFixture.h"
#include "admin/QVSendInfoRecord.h"
#include "appstate/CompanyParameters.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "print/PrintContext.h"
#include "print/PrintOutputs.h"
#include "shell/FaxFolderFiles.h"
#include "shell/QVWFileList.h"
#include "shell/QVWFileListMail.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <string>
#include <vector>

using A = ModalAction;

class FaxSendingWindowTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        if (HasFatalFailure()) return;
        PrintState().spoolFolder = scratch_.Path();
        CompanyParameters::Current().FaxCoverPage = "MITTENTE";
        scratch_.Write("00000042.txt", "testo stampato\n");
    }
    void TearDown() override {
        PrintState().spoolFolder.clear();
        PrintOutputLinks().openFaxDispatch = nullptr;
        CompanyParameters::Current().ResetAll();
        ShellWindowTest::TearDown();
    }
    void Run(std::vector<ModalAction> steps, const std::string& number = "0215551234",
             const std::string& cover = "") {
        ModalScript::Answer(std::move(steps));
        CDesktop::RunModal(new QVWFileList(nullptr, number, "00000042", "ROSSI SPA", 0, cover, ""));
    }
    static ModalAction Fill() {
        return A::Do([](CModal& modal) {
            auto& window = dynamic_cast<QVWFileList&>(modal);
            window.SendDate().SetDate("20261224");
            window.SendTime().SetText("09:45");
            window.Line(0).SetText("Alla cortese attenzione");
            window.Line(3).SetText("Quarta riga");
            window.Reference().SetText("RIF-7");
        });
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch_.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    ScratchFolder scratch_;
};

TEST_P(FaxSendingWindowTest, EseguiWritesTheRecordIntoTheInformationFileBesideThePrintedText) {
    Run({Fill(), A::Button(QVWFileList::EseguiCommand)});
    ASSERT_FALSE(ModalScript::Shown().back().leftOpen);
    QVSendInfoRecord::FaxFields fields;
    fields.faxNumber = "0215551234";
    fields.sendDate = "20261224";
    fields.sendTime = "09:45";
    fields.lines = {"Alla cortese attenzione", "ROSSI SPA", "", "Quarta riga", "", ""};
    fields.senderCode = "MITTENTE";
    fields.reference = "RIF-7";
    const std::string expected =
        std::string(QVSendInfoRecord::ForFaxWindow(fields).Data(), QVSendInfoRecord::Length) + "\n";
    const std::string written = scratch_.Read("00000042.inf");
    EXPECT_EQ(written, expected);
    EXPECT_EQ(written.substr(31, 20), "          0215551234");
    EXPECT_EQ(written.substr(305, 12), std::string(12, ' ')) << "no cover file in the folder";
    EXPECT_EQ(Files(), (std::vector<std::string>{"00000042.inf", "00000042.txt"})) << "no work file left behind";
}

TEST_P(FaxSendingWindowTest, ABlankNumberBeepsAndAnnullaRemovesThePrintedText) {
    const int rings = Bell::Count();
    Run({A::Button(QVWFileList::EseguiCommand), A::Button(QVWFileList::AnnullaCommand)}, " ");
    EXPECT_EQ(Bell::Count(), rings + 1);
    EXPECT_TRUE(Files().empty()) << "nothing written, the printed text removed";
}

TEST_P(FaxSendingWindowTest, TheCoverListOffersTheImagesOfTheFaxFolderAndSelectsThePreselectedOne) {
    for (const char* name : {"logo.src", "Firma.TIF", "nota.txt", "z.pcx", "b.src", "foto.JPG"}) scratch_.Write(name, "x");
    std::vector<std::string> items;
    int selected = -1;
    std::string cover;
    Run({A::Do([&](CModal& modal) {
             auto& window = dynamic_cast<QVWFileList&>(modal);
             for (int i = 0; i < window.Covers().Count(); ++i) items.push_back(window.Covers().GetItem(i));
             selected = window.Covers().GetSelected();
         }),
         A::Button(QVWFileList::EseguiCommand)},
        "0215551234", "LOGO.SRC");
    EXPECT_EQ(items, (std::vector<std::string>{FaxFolderFiles::NoFile, "b.src", "logo.src", "Firma.TIF", "z.pcx",
                                               "foto.JPG"}));
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(scratch_.Read("00000042.inf").substr(305, 12), "logo.src    ");

    struct Case {
        const char* item;
        const char* preselected;
        bool same;
    };
    const Case cases[] = {{"logo.src", "LOGO.SRC", true},   {"logo.src", "logo", true},
                          {"logotipo1.src", "LOGOTIPO", true}, {"logo.src", "LOGO2.SRC", false},
                          {"firma bis.tif", "FIRMA.TIF", true}, {"logo.src", " ", false}};
    for (const Case& c : cases) EXPECT_EQ(FaxFolderFiles::IsPreselected(c.item, c.preselected), c.same) << c.item;
}

TEST_P(FaxSendingWindowTest, ThePrintEngineOpensTheWindowThroughItsFactory) {
    QVWFileList::InstallAsFaxDispatch();
    FaxDispatchRequest request;
    request.number = "0301234";
    request.spoolNumber = "00000042";
    request.recipient = "ROSSI SPA";
    std::string number;
    std::string line2;
    ModalScript::Answer({A::Do([&](CModal& modal) {
                             auto& window = dynamic_cast<QVWFileList&>(modal);
                             number = window.FaxNumber().GetText();
                             line2 = window.Line(1).GetText();
                         }),
                         A::Button(QVWFileList::AnnullaCommand)});
    PrintOutputLinks().openFaxDispatch(request);
    EXPECT_EQ(number.substr(0, 7), "0301234");
    EXPECT_EQ(line2.substr(0, 9), "ROSSI SPA");
    EXPECT_TRUE(Files().empty());
}

TEST_P(FaxSendingWindowTest, ThePrintRunFormHandsTheRecordBackWithItsTwoFlags) {
    char buffer[QVSendInfoRecord::Size] = {};
    char confirmed = 7;
    bool numberEnabled = true;
    ModalScript::Answer({A::Do([&](CModal& modal) {
                             auto& window = dynamic_cast<QVWFileListMail&>(modal);
                             numberEnabled = window.FaxNumber().IsEnabled();
                             window.OptionB().SetValue(0);
                             window.Line(2).SetText("Terza");
                         }),
                         A::Button(QVWFileList::EseguiCommand)});
    auto* window = new QVWFileListMail(nullptr, "");
    window->SetResultBuffer(buffer, &confirmed);
    EXPECT_EQ(confirmed, 0);
    CDesktop::RunModal(window);
    EXPECT_FALSE(numberEnabled);
    EXPECT_EQ(confirmed, 1);
    const std::string record(buffer, QVSendInfoRecord::Length);
    EXPECT_EQ(record.substr(31, 20), std::string(20, ' '));
    EXPECT_EQ(record.substr(103, 2), "SN");
    EXPECT_EQ(record.substr(143, 40), std::string(35, ' ') + "Terza");
    EXPECT_EQ(buffer[QVSendInfoRecord::Length], '\0');
    EXPECT_TRUE(std::filesystem::exists(scratch_.File("00000042.txt"))) << "nothing written or removed";
    EXPECT_EQ(Files().size(), 1u);

    ModalScript::Answer({A::Button(QVWFileList::AnnullaCommand)});
    window = new QVWFileListMail(nullptr, "");
    window->SetResultBuffer(buffer, &confirmed);
    CDesktop::RunModal(window);
    EXPECT_EQ(confirmed, 0);
}

TELVO_DB_TEST_SUITE(FaxSendingWindowTest);
