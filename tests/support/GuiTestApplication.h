#pragma once
#include "CApplication.h"
#include "ModalScript.h"
#include <gtest/gtest.h>
#include <memory>

// Window tests share one application object for the whole test program; it is created before the
// first test and destroyed after the last one, with the windows closed meanwhile.
class GuiTestApplication : public ::testing::Environment {
public:
    void SetUp() override {
        static char name[] = "telvo-test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<CApplication>(1, argv);
    }
    void TearDown() override {
        ModalScript::End();
        CApplication::ProcessEvents();
        app_.reset();
    }

private:
    std::unique_ptr<CApplication> app_;
};

inline const bool GuiTestApplicationRegistered =
    (::testing::AddGlobalTestEnvironment(new GuiTestApplication), true);
