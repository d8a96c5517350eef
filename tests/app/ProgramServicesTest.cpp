#include "app/ProgramServices.h"

#include "framework/FrameBridge.h"
#include "print/PrintOutputs.h"
#include "report-renderer/ReportRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ProgramServicesTest, TheStartUpInstallsThePrintWindowsAndThePreviews) {
    PrintOutputLinks().openPrintDialog = nullptr;
    PrintOutputLinks().runOptionsDialog = nullptr;
    ReportRenderer::Instance().hooks.openPreview = nullptr;
    ProgramServices::InstallPrintWindows();
    EXPECT_TRUE(PrintOutputLinks().openPrintDialog);
    EXPECT_TRUE(PrintOutputLinks().runOptionsDialog);
    EXPECT_TRUE(ReportRenderer::Instance().hooks.openPreview);
    EXPECT_TRUE(ReportRenderer::Instance().hooks.countWindows);
}

TEST(ProgramServicesTest, MissingLibrariesStayOff) {
    ::unsetenv("QVKPPPRN");
    EXPECT_FALSE(ProgramServices::StartPrintingLibrary());
    EXPECT_FALSE(ProgramServices::StartFrameworkLibrary(nullptr));
    EXPECT_FALSE(FrameLoaded);
}

}  // namespace
