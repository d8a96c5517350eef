#pragma once
#include "Bell.h"
#include "CApplication.h"
#include "LaunchOptions.h"
#include "MessageCatalogue.h"
#include "ModalScript.h"
#include "QVAppearance.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVDisplayApplication.h"
#include "QVWindow.h"
#include "TextAndAmount.h"
#include "support/GuiTestApplication.h"
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

// A program window that writes down its commands and can refuse the value of chosen fields (the
// field handler makes the field current again, as program windows do).
class FormWindow : public QVWindow {
public:
    explicit FormWindow(const char* title = "Finestra di prova")
        : QVWindow(QVCharRect(0, 0, 80, 24), title, 0, ProgramWindowType, ProgramMenuBar) {}
    void DoCommand(int id, long argument) override {
        commands.emplace_back(id, argument);
        if (refused.count(id) && argument != 20099) {
            for (CView* view : GetViews()) {
                if (view->GetId() == id) {
                    SetCurrentField(view);
                }
            }
        }
        if (id == 20006 && closeOnFine) {
            Close();
            return;
        }
        QVWindow::DoCommand(id, argument);
    }
    void DoMenuCommand(int command) override { menuCommands.push_back(command); }
    bool Saw(int id, long argument = 0) const {
        for (const auto& c : commands) {
            if (c.first == id && c.second == argument) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::pair<int, long>> commands;
    std::vector<int> menuCommands;
    std::set<int> refused;
    bool closeOnFine = false;
};

// Every window test starts from the default look, a 10-point cell, the catalogue and a modal script.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override { StartWindowTest(); }
    void TearDown() override { EndWindowTest(); }

public:
    // The steps of every window test, for fixtures that derive from another base (database tests).
    static void StartWindowTest() {
        Appearance.Reset();
        FontSizeSetting = 10;
        ItalianNumberFormat = false;
        AllCapitalsInput = 0;
        SetOfficeSuiteLetter(' ');
        ScreenFont = CFont(CFont::FixedFamily, Appearance.GetFontStyleCode(), FontSizeSetting);
        QVDisplayApplication::MeasureCell(ScreenFont, CellWidth, CellHeight);
        OpenMessageCatalogue();
        Bell::ResetCount();
        ModalScript::Begin();
    }
    static void EndWindowTest() {
        while (OpenWindowList[0]) {
            OpenWindowList[0]->Close();
        }
        ModalScript::End();
        CApplication::ProcessEvents();
    }
};
