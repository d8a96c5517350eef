// The PDF button: the record's file path, the import dialog (a missing file keeps it open, an
// existing one is copied under the record's name), removal only after the question, cancel, collect
// mode, and the document-button routine showing or importing by mouse button.
#include "FormFixture.h"
#include "ProcessLauncher.h"
#include "ProgramFolders.h"
#include "QVButtonPDF.h"
#include "QVTextField.h"
#include "QVWImPDF.h"
#include "RecordDocuments.h"
#include "TestInput.h"
#include "support/ScratchFolder.h"
#include <fstream>
#include <sys/stat.h>

namespace {
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Types a file name into the import dialog.
ModalAction TypeName(const std::string& path) {
    return ModalAction::Do([path](CModal& modal) {
        for (CView* view : modal.GetViews()) {
            if (view->GetId() == QVWImPDF::NameField) {
                static_cast<QVTextField*>(view)->SetText(path);
            }
        }
    });
}

class PdfButtonTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        DocumentFolder = dir.File("doc");
        mkdir(DocumentFolder.c_str(), 0700);
        window = new FormWindow;
        button = new QVButtonPDF(window, QVCharRect(2, 2, 8, 4));
        window->Show();
        Write(dir.File("fattura.pdf"), "%PDF-1.4 fattura");
        ProcessLauncher::SetDesktopOpener("true");
    }
    void TearDown() override {
        DocumentFolder.clear();
        ProcessLauncher::SetDesktopOpener("xdg-open");
        FormTest::TearDown();
    }
    ScratchFolder dir;
    FormWindow* window = nullptr;
    QVButtonPDF* button = nullptr;
};

TEST_F(PdfButtonTest, TheRecordPathFollowsFolderKeyAndExtension) {
    button->SetFolder("/srv/doc/");
    EXPECT_EQ(button->RecordPath("00012345"), "/srv/doc/00012345.PDF");
    button->SetFolder("/srv/doc");
    EXPECT_EQ(button->RecordPath("00012345"), "/srv/doc/00012345.PDF");
    button->SetPdfExtension(false);
    EXPECT_EQ(button->RecordPath("00012345"), "/srv/doc/00012345.DCX");
    button->SetFolder("   ");
    EXPECT_EQ(button->RecordPath("K"), DocumentFolder + "/K.DCX");
}

TEST_F(PdfButtonTest, AMissingFileKeepsTheDialogOpenAnExistingOneIsImported) {
    ModalScript::Answer({TypeName(dir.File("manca.pdf")), ModalAction::Button(20083),
                         ModalAction::Do([](CModal&) { EXPECT_EQ(Bell::Count(), 1); }), TypeName(dir.File("fattura.pdf")),
                         ModalAction::Button(20083)});
    EXPECT_EQ(button->AcquirePdf(false, "00012345", -1), QVButtonPDF::Copied);
    EXPECT_FALSE(ModalScript::Shown().at(0).leftOpen);
    EXPECT_EQ(Read(DocumentFolder + "/00012345.PDF"), "%PDF-1.4 fattura");
    EXPECT_TRUE(button->HasPdf("00012345"));
}

TEST_F(PdfButtonTest, RemovalAsksFirst) {
    Write(DocumentFolder + "/R1.PDF", "x");
    button->SetIndicator(1);
    ModalScript::Answer({ModalAction::Button(20008)});
    ModalScript::Answer({ModalAction::Button(20004)});  // "No"
    EXPECT_EQ(button->AcquirePdf(false, "R1", -1), QVButtonPDF::Nothing);
    EXPECT_TRUE(button->HasPdf("R1")) << "kept after No";
    EXPECT_EQ(button->GetIndicator(), 1);
    ModalScript::Answer({ModalAction::Button(20008)});
    ModalScript::Answer({ModalAction::Button(20003)});  // "Si"
    EXPECT_EQ(button->AcquirePdf(false, "R1", -1), QVButtonPDF::Nothing);
    EXPECT_FALSE(button->HasPdf("R1"));
    EXPECT_EQ(button->GetIndicator(), 0);
}

TEST_F(PdfButtonTest, AnnullaChangesNothing) {
    Write(DocumentFolder + "/R2.PDF", "x");
    ModalScript::Answer({TypeName(dir.File("fattura.pdf")), ModalAction::Button(20005)});
    EXPECT_EQ(button->AcquirePdf(false, "R2", -1), QVButtonPDF::Cancelled);
    EXPECT_EQ(Read(DocumentFolder + "/R2.PDF"), "x");
}

TEST_F(PdfButtonTest, CollectModeGathersAndReleasesEntries) {
    EXPECT_EQ(button->AcquirePdf(true, dir.File("fattura.pdf"), QVButtonPDF::CollectAnew), QVButtonPDF::CollectAnew);
    EXPECT_EQ(button->GetEntryCount(), 1);
    Write(dir.File("b.pdf"), "b");
    ModalScript::Answer({TypeName(dir.File("b.pdf")), ModalAction::Button(20083)});
    EXPECT_EQ(button->AcquirePdf(true, "", 0), 1);
    EXPECT_EQ(button->GetEntry(1), dir.File("b.pdf"));
    ModalScript::Answer({ModalAction::Button(20008)});
    EXPECT_EQ(button->AcquirePdf(true, "", 1), QVButtonPDF::Nothing);
    EXPECT_EQ(button->GetEntry(1), "");
    EXPECT_TRUE(button->StoreEntry(0, "DOC9"));
    EXPECT_EQ(Read(DocumentFolder + "/DOC9.PDF"), "%PDF-1.4 fattura");
    EXPECT_FALSE(button->StoreEntry(1, "DOC9")) << "a released entry";
    EXPECT_FALSE(button->StoreEntry(QVButtonPDF::MaxEntries, "DOC9"));
}

TEST_F(PdfButtonTest, TheRightButtonImportsTheLeftButtonShows) {
    struct PdfWindow : FormWindow {
        void DoCommand(int id, long argument) override {
            if (id == QVButtonPDF::Command) {
                OpenOfficeDocument(id, "R3", false, false, pdf);
            }
            FormWindow::DoCommand(id, argument);
        }
        QVButtonPDF* pdf = nullptr;
    };
    auto* own = new PdfWindow;
    own->pdf = new QVButtonPDF(own, QVCharRect(2, 2, 8, 4));
    own->Show();
    ASSERT_TRUE(TestInput::Click(*own->pdf));
    EXPECT_EQ(own->pdf->GetIndicator(), 0) << "no PDF yet";
    EXPECT_TRUE(ModalScript::Shown().empty());
    ModalScript::Answer({TypeName(dir.File("fattura.pdf")), ModalAction::Button(20083)});
    ASSERT_TRUE(TestInput::Click(*own->pdf, CView::RightButton));
    EXPECT_EQ(own->pdf->rightButtonClick, 1);
    EXPECT_EQ(Read(DocumentFolder + "/R3.PDF"), "%PDF-1.4 fattura");
    EXPECT_EQ(own->pdf->GetIndicator(), 1);
}
}  // namespace
