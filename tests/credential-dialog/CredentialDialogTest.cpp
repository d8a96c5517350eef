#include "CDesktop.h"
#include "CredentialApp.h"
#include "Clipboard.h"
#include "CredentialDialog.h"
#include "CredentialField.h"
#include "CredentialFile.h"
#include "Environment.h"
#include "Key.h"
#include "TestInput.h"
#include "WindowSnapshot.h"
#include "framework/FormFixture.h"
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Field = CredentialForm::Field;
constexpr int Ok = CredentialDialog::OkCommand;
constexpr int Cancel = CredentialDialog::CancelCommand;
// The "OK" button of the message boxes.
constexpr int BoxOk = 20001;

CredentialDialog& Dialog(CModal& modal) { return static_cast<CredentialDialog&>(modal); }

// Clicks into a field and types the text, as the user would.
ModalAction Fill(Field field, const std::string& text) {
    return ModalAction::Do([field, text](CModal& modal) {
        CredentialField& f = Dialog(modal).Field(field);
        ASSERT_TRUE(TestInput::Click(f));
        ASSERT_TRUE(f.HasFocus());
        TestInput::Type(modal, text);
    });
}

std::vector<ModalAction> FillAll(const std::string& dataSource, const std::string& user, const std::string& password,
                                 const std::string& repetition) {
    return {Fill(CredentialForm::DataSource, dataSource), Fill(CredentialForm::User, user),
            Fill(CredentialForm::Password, password), Fill(CredentialForm::Repetition, repetition)};
}

std::vector<ModalAction> Then(std::vector<ModalAction> steps, std::initializer_list<ModalAction> more) {
    steps.insert(steps.end(), more);
    return steps;
}

class CredentialDialogTest : public FormTest {
protected:
    ScratchFolder folder;
    std::string file = folder.File(CredentialFile::FileName);
    CredentialScrambleText scramble;

    void Run() { CDesktop::RunModal(new CredentialDialog(file, scramble)); }
    bool FileWritten() const { return std::filesystem::exists(file); }
    const std::vector<ShownModal>& Shown() const { return ModalScript::Shown(); }
};

TEST_F(CredentialDialogTest, ShowsItsLabelsAndButtons) {
    ModalScript::Answer({ModalAction::Button(Cancel)});
    Run();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "KMXPwd");
    for (const char* text : {"Nome fonte dati", "Utente", "Password", "Ripeti password", "OK", "Annulla"})
        EXPECT_TRUE(Shown()[0].Shows(text)) << text;
    EXPECT_FALSE(Shown()[0].leftOpen);
    EXPECT_FALSE(FileWritten());
}

// Each failing check shows its error box, only the first one; the dialog stays open with what was
// typed, and no file is written.
TEST_F(CredentialDialogTest, ShowsTheFirstFailingCheckAndStaysOpen) {
    struct Case { const char* dataSource; const char* user; const char* password; const char* repetition;
                  const char* message; };
    const Case cases[] = {
        {"", "", "", "", "Inserire il nome della fonte dati!"},
        {"", "admin", "a", "b", "Inserire il nome della fonte dati!"},
        {"KORMA", "", "a", "b", "Inserire il nome utente!"},
        {"KORMA", "admin", "segreto", "", "La password e la sua ripetizione non coincidono!"},
        {"KORMA", "admin", "Segreto", "segreto", "La password e la sua ripetizione non coincidono!"},
        {"KORMA", "admin", "", "x", "La password e la sua ripetizione non coincidono!"},
        {"KORMA;x", "admin", "", "", "Il nome della fonte dati non pu\xF2 contenere i caratteri ; = { }"},
        {"KORMA", "ad=min", "", "", "Il nome utente non pu\xF2 contenere i caratteri ; = { }"},
        {"KORMA", "admin", "{p}", "{p}", "La password non pu\xF2 contenere i caratteri ; = { }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ModalScript::Begin();
        std::vector<ModalAction> steps = FillAll(c.dataSource, c.user, c.password, c.repetition);
        steps.push_back(ModalAction::Button(Ok));
        bool stillOpen = false;
        steps.push_back(ModalAction::Do([c, &stillOpen](CModal& modal) {
            stillOpen = true;
            EXPECT_EQ(Dialog(modal).Field(CredentialForm::DataSource).GetText(), c.dataSource);
            EXPECT_EQ(Dialog(modal).Field(CredentialForm::Repetition).GetText(), c.repetition);
        }));
        steps.push_back(ModalAction::Button(Cancel));
        ModalScript::Answer(steps);
        ModalScript::Answer({ModalAction::Button(BoxOk)});
        Run();
        ASSERT_EQ(Shown().size(), 2u);
        EXPECT_EQ(Shown()[1].title, "Errore");
        EXPECT_TRUE(Shown()[1].Shows(c.message));
        EXPECT_TRUE(stillOpen) << "the dialog stays open after the error box";
        EXPECT_FALSE(Shown()[0].leftOpen);
        EXPECT_FALSE(FileWritten());
    }
}

TEST_F(CredentialDialogTest, WritesTheFileConfirmsAndCloses) {
    ModalScript::Answer(Then(FillAll(" KORMA ", "d'Amico", "s\xE8gr\xE8to", "s\xE8gr\xE8to"), {ModalAction::Button(Ok)}));
    ModalScript::Answer({ModalAction::Button(BoxOk)});
    Run();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1].title, "Operazione completata");
    EXPECT_TRUE(Shown()[1].Shows("Il file KMXPWD.PWD e' stato generato nella directory corrente."));
    EXPECT_FALSE(Shown()[0].leftOpen) << "the dialog closes after the confirmation";
    // Values exactly as typed: blanks kept, the apostrophe and the accented letters unchanged.
    EXPECT_EQ(CredentialFile::Read(file, scramble), "dsn= KORMA ;uid=d'Amico;pwd=s\xE8gr\xE8to;");
}

TEST_F(CredentialDialogTest, WithoutPasswordTheFileHoldsNoPasswordPart) {
    folder.Write(CredentialFile::FileName, std::string(300, 'o'));
    ModalScript::Answer(Then(FillAll("   ", " ", "", ""), {ModalAction::Button(Ok)}));
    ModalScript::Answer({ModalAction::Button(BoxOk)});
    Run();
    EXPECT_EQ(CredentialFile::Read(file, scramble), "dsn=   ;uid= ;");
    EXPECT_EQ(folder.Read(CredentialFile::FileName).size(), 14u);
}

// The keyboard alone: the focus starts on OK, Tab goes on to Annulla and then through the fields,
// Enter in a field presses OK, Esc and Enter on Annulla cancel.
TEST_F(CredentialDialogTest, WorksFromTheKeyboard) {
    ModalScript::Answer({
        ModalAction::Do([](CModal& modal) { EXPECT_EQ(modal.GetFocusedView()->GetId(), Ok); }),
        ModalAction::KeyPress(Key::Tab),
        ModalAction::KeyPress(Key::Tab),
        ModalAction::Do([](CModal& modal) { TestInput::Type(modal, "KORMAPLUS"); }),
        ModalAction::KeyPress(Key::Tab),
        ModalAction::Do([](CModal& modal) { TestInput::Type(modal, "telvo"); }),
        ModalAction::KeyPress(Key::Tab),
        ModalAction::Do([](CModal& modal) { TestInput::Type(modal, "pw"); }),
        ModalAction::KeyPress(Key::Tab),
        ModalAction::Do([](CModal& modal) { TestInput::Type(modal, "pw"); }),
        ModalAction::KeyPress(Key::Enter),
    });
    ModalScript::Answer({ModalAction::KeyPress(Key::Enter)});
    Run();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1].title, "Operazione completata");
    EXPECT_EQ(CredentialFile::Read(file, scramble), "dsn=KORMAPLUS;uid=telvo;pwd=pw;");

    struct Case { const char* name; std::vector<ModalAction> steps; };
    const Case cancels[] = {
        {"Esc", Then(FillAll("d", "u", "", ""), {ModalAction::KeyPress(Key::Escape)})},
        {"Annulla", Then(FillAll("d", "u", "", ""), {ModalAction::Button(Cancel)})},
        {"Enter on Annulla", Then(FillAll("d", "u", "", ""),
                                  {ModalAction::Do([](CModal& modal) {
                                       for (CView* view : modal.GetViews())
                                           if (view->GetId() == Cancel) modal.SetFocusedView(view);
                                   }),
                                   ModalAction::KeyPress(Key::Enter)})},
    };
    for (const Case& c : cancels) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        ModalScript::Begin();
        ModalScript::Answer(c.steps);
        Run();
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_FALSE(Shown()[0].leftOpen);
        EXPECT_FALSE(FileWritten());
    }
}

// A field takes 64 characters, typed or pasted, and no more; the password fields show marks.
TEST_F(CredentialDialogTest, FieldsTakeAtMost64Characters) {
    const std::string seventy = std::string(60, 'a') + "bcdefghijk";
    ModalScript::Answer({
        Fill(CredentialForm::DataSource, seventy),
        ModalAction::Do([seventy](CModal& modal) {
            Clipboard::SetText(seventy + "\nsecond line");
            CredentialField& user = Dialog(modal).Field(CredentialForm::User);
            ASSERT_TRUE(TestInput::Click(user));
            TestInput::Type(modal, "xy");
            TestInput::PressKey(modal, Key::Ctrl('V'), false, true);
            EXPECT_EQ(user.GetText(), "xy" + seventy.substr(0, 62));
            CredentialField& password = Dialog(modal).Field(CredentialForm::Password);
            ASSERT_TRUE(TestInput::Click(password));
            TestInput::PressKey(modal, Key::Ctrl('V'), false, true);
            EXPECT_EQ(password.GetText(), seventy.substr(0, 64));
            EXPECT_EQ(Dialog(modal).Field(CredentialForm::DataSource).GetText(), seventy.substr(0, 64));
            for (int f = 0; f < 4; ++f)
                EXPECT_EQ(Dialog(modal).Field(static_cast<Field>(f)).IsMasked(), f >= CredentialForm::Password) << f;
        }),
        ModalAction::Button(Cancel),
    });
    Run();
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(CredentialDialogTest, AFileFailureIsShownWithTheSystemDescription) {
    const std::string missing = folder.File("missing");
    file = missing + "/" + CredentialFile::FileName;
    // After the error the dialog stays open: once the folder is there, OK again writes the file.
    ModalScript::Answer(Then(FillAll("d", "u", "", ""),
                             {ModalAction::Button(Ok),
                              ModalAction::Do([missing](CModal&) { std::filesystem::create_directory(missing); }),
                              ModalAction::Button(Ok)}));
    ModalScript::Answer({ModalAction::Button(BoxOk)});
    ModalScript::Answer({ModalAction::Button(BoxOk)});
    Run();
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Shown()[2].title, "Operazione completata");
    EXPECT_EQ(CredentialFile::Read(file, scramble), "dsn=d;uid=u;");
    EXPECT_EQ(Shown()[1].title, "Errore");
    ASSERT_GE(Shown()[1].texts.size(), 2u);
    EXPECT_EQ(Shown()[1].texts[0], "Errore in creazione del file KMXPWD.PWD.");
    EXPECT_EQ(Shown()[1].texts[1].rfind("Errore: " + folder.Path(), 0), 0u) << Shown()[1].texts[1];
    EXPECT_FALSE(Shown()[0].leftOpen);
}

// The dialog's menu opens on a right click and holds the About item; its command shows the About box.
TEST_F(CredentialDialogTest, MenuLeadsToTheAboutBox) {
    ModalScript::Answer({
        ModalAction::Do([](CModal& modal) { TestInput::ClickAt(modal, CPoint(4, 4), CView::RightButton); }),
        ModalAction::Do([](CModal& modal) { Dialog(modal).DoMenuCommand(CredentialDialog::AboutCommand | 0x3); }),
        ModalAction::Do([](CModal& modal) { Dialog(modal).DoMenuCommand(CredentialDialog::AboutCommand + 0x10); }),
        ModalAction::Button(Cancel),
    });
    ModalScript::Answer({ModalAction::Button(BoxOk)});
    Run();
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_TRUE(Shown()[1].Shows("Informazioni su KMXPwd"));
    EXPECT_EQ(Shown()[2].title, "Infor&mazioni su KMXPwd");
    EXPECT_TRUE(Shown()[2].Shows("KMXPwd Versione 2.1"));
    EXPECT_TRUE(Shown()[2].Shows("OK"));
    EXPECT_FALSE(Shown()[2].leftOpen);
}

// With a scramble setting that the reader refuses the program says why and shows no dialog; with a
// valid one the dialog writes under that text.
TEST_F(CredentialDialogTest, StartsOnlyWithAValidScrambleSetting) {
    CredentialApp::RunDialog(std::nullopt, file);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Errore");
    ASSERT_FALSE(Shown()[0].texts.empty());
    EXPECT_EQ(Shown()[0].texts[0].rfind("Il valore SCRAMBLE della sezione [CREDENTIAL] di KMXPWD.INI", 0), 0u)
        << Shown()[0].texts[0];

    ModalScript::Begin();
    const CredentialScrambleText other = *CredentialScrambleText::FromText(std::string(100, 'k'));
    ModalScript::Answer(Then(FillAll("d", "u", "", ""), {ModalAction::Button(Ok)}));
    ModalScript::Answer({ModalAction::Button(BoxOk)});
    CredentialApp::RunDialog(other, file);
    EXPECT_EQ(CredentialFile::Read(file, other), "dsn=d;uid=u;");
    EXPECT_NE(CredentialFile::Read(file, scramble), "dsn=d;uid=u;");
}

// Saves the filled dialog as a PNG into the folder named by TELVO_SNAPSHOTS (a temporary folder
// when the variable is not set).
TEST_F(CredentialDialogTest, DialogIsSavedAsPng) {
    const bool named = Environment::IsSet("TELVO_SNAPSHOTS");
    std::string snapshots = named ? Environment::Get("TELVO_SNAPSHOTS") : folder.Path();
    const std::string path = snapshots + "/kmxpwd-dialog.png";
    ModalScript::Answer(Then(FillAll("KORMAPLUS", "telvo", "segreto", "segreto"),
                             {ModalAction::Do([path](CModal& modal) { EXPECT_TRUE(WindowSnapshot::SaveAs(modal, path)); }),
                              ModalAction::Button(Cancel)}));
    Run();
    std::ifstream png(path, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
