#include "ProgramServices.h"

#include "framework/FrameBridge.h"
#include "framework/PrintingLibraryBridge.h"
#include "print-windows/HeldPrints.h"
#include "print-windows/PrintArchive.h"
#include "print-windows/PrintWindowLinks.h"
#include "print-windows/QVWReportPreview.h"
#include "db/QVObject.h"

void ProgramServices::InstallPrintWindows() {
    RegisterPrintWindows();
    QVWReportPreview::Install();
}

bool ProgramServices::StartPrintingLibrary() {
    return ::StartPrintingLibrary();
}

bool ProgramServices::StartFrameworkLibrary(void* mainWindow) {
    if (!FrameLoad(mainWindow)) return false;
    FrameSetVersion("4.53.0");
    FrameSetGetFieldFcn(FrameGetFieldValue);
    FrameSetSetFieldFcn(SetFieldValue);
    FrameSetLockPrn(HeldPrints::HoldPrint);
    FrameSetArchiviaPrn(PrintArchive::ArchivePrint);
    FrameSetApplicationName("KORMA");
    return true;
}
