#pragma once
// The common ground of the print tests: the catalogue, a scripted modal script (error boxes and
// notes are recorded, never shown), a test company in the print context and a capturing job.
#include "db/MessageCatalogue.h"
#include "framework/FormFixture.h"
#include "db/RecordSettings.h"
#include "kit/ModalScript.h"
#include "print/PrintContext.h"
#include "support/GuiTestApplication.h"
#include "support/PrintCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PrintTestBase {
protected:
    void SetUpPrint() {
        // The window look, the catalogue and the modal script of every window test: notes are message
        // boxes, recorded with their texts.
        FormTest::StartWindowTest();
        GraphicalReports = false;
        PrintContext& context = PrintState();
        context = PrintContext();
        context.companyCode = "00001";
        context.year = "2026";
        context.companyName = "DITTA PROVA SRL";
        context.today = "20261217";
        context.startFolder = folder.Path();
        context.spoolFolder = folder.Path();
    }
    void TearDownPrint() {
        FormTest::EndWindowTest();
        PrintState() = PrintContext();
    }
    // The texts of every box shown so far (error boxes and notes), one entry per box.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        for (const ShownModal& shown : ModalScript::Shown()) {
            std::string text;
            for (const std::string& t : shown.texts) text += (text.empty() ? "" : "|") + t;
            boxes.push_back(text);
        }
        return boxes;
    }
    static std::string Spaces(size_t n) { return std::string(n, ' '); }

    ScratchFolder folder;
};

class PrintTest : public ::testing::Test, protected PrintTestBase {
protected:
    void SetUp() override { SetUpPrint(); }
    void TearDown() override { TearDownPrint(); }
    PrintCapture capture;
};
