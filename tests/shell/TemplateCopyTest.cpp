// The template copy dialog: OK copies the standard templates over the company's and says how it
// went, a second OK closes; the picture follows the colour schema.
#include "CDesktop.h"
#include "Folders.h"
#include "ModalScript.h"
#include "framework/FormFixture.h"
#include "framework/QVAppearance.h"
#include "shell/QVWTemplateCopy.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TemplateCopyTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        savedCommon_ = Folders::CommonData();
        Folders::SetCommonData(scratch_.File("common"));
        company_ = scratch_.File("company");
        std::filesystem::create_directories(company_);
    }
    void TearDown() override {
        Folders::SetCommonData(savedCommon_);
        Appearance.Reset();
        FormTest::TearDown();
    }
    void Standard(const std::string& name, const std::string& text) {
        const std::string folder = scratch_.File("common/VantexKORMA/Docums");
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/" + name) << text;
    }
    std::string Company(const std::string& name) const {
        std::ifstream in(company_ + "/" + name);
        if (!in) return "(none)";
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Runs the dialog; the script's first step checks it, then OK copies and OK closes.
    ModalAction Check(std::string& status, int& picture) {
        return ModalAction::Do([&](CModal& modal) {
            auto& dialog = dynamic_cast<QVWTemplateCopy&>(modal);
            picture = dialog.PictureId();
            dialog.DoCommand(QVWTemplateCopy::OkCommand, 0);
            status = dialog.StatusText();
            EXPECT_TRUE(dialog.IsDone());
        });
    }

    ScratchFolder scratch_;
    std::string savedCommon_;
    std::string company_;
};

TEST_F(TemplateCopyTest, OkCopiesTheTemplatesOverTheCompanysAndASecondOkCloses) {
    Standard("Fattura.repx", "nuovo");
    Standard("TIPO_prova.repx", "tipo");
    Standard("repx.ini", "[DOCUMS]\nVERSION=5\n");
    std::ofstream(company_ + "/Fattura.repx") << "vecchio";
    Appearance.SetColorSchema(3);
    std::string status;
    int picture = 0;
    ModalScript::Answer({Check(status, picture), ModalAction::Button(QVWTemplateCopy::OkCommand)});
    OpenTemplateCopy(nullptr, company_, QVWTemplateCopy::DocumentTemplates);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_EQ(ModalScript::Shown()[0].title, "Copia modelli");
    EXPECT_TRUE(ModalScript::Shown()[0].Shows("I modelli di stampa dei documenti"));
    EXPECT_FALSE(ModalScript::Shown()[0].leftOpen);
    EXPECT_EQ(status, "Copia eseguita con successo!  ");
    EXPECT_EQ(picture, 7308);
    EXPECT_EQ(Company("Fattura.repx"), "nuovo");
    EXPECT_EQ(Company("repx.ini"), "[DOCUMS]\nVERSION=5\n");
    EXPECT_EQ(Company("TIPO_prova.repx"), "(none)");
}

TEST_F(TemplateCopyTest, AFailedCopySaysSoAndKeepsTheCompanysIni) {
    Standard("Fattura.repx", "nuovo");  // no repx.ini among the standard templates
    std::ofstream(company_ + "/repx.ini") << "[DOCUMS]\nVERSION=1\n";
    Appearance.SetColorSchema(0);
    std::string status;
    int picture = 0;
    ModalScript::Answer({Check(status, picture), ModalAction::Button(QVWTemplateCopy::OkCommand)});
    OpenTemplateCopy(nullptr, company_, QVWTemplateCopy::DocumentTemplates);
    EXPECT_EQ(status, "Copia NON eseguita            ");
    EXPECT_EQ(picture, 7305);
    EXPECT_EQ(Company("repx.ini"), "[DOCUMS]\nVERSION=1\n");
    EXPECT_FALSE(ModalScript::Shown().back().leftOpen);
}
