#include "PrintWindowLinks.h"

#include "PrintFileConverter.h"
#include "QVWPrintDialog.h"
#include "QVWPrintOptions.h"
#include "framework/QVWindow.h"
#include "print/PrintOutputs.h"

PrintWindowFactories& PrintWindowLinks() {
    static PrintWindowFactories links;
    return links;
}

void RegisterPrintWindows() {
    PrintOutputs& outputs = PrintOutputLinks();
    outputs.runOptionsDialog = [](QVWindow* parent, QVPrintJob& job) { QVWPrintOptions::Run(parent, job); };
    outputs.openPrintDialog = [](const PreviewRequest& request) -> PrintDialogLink* {
        auto* dialog = new QVWPrintDialog(request.parent, request, true);
        dialog->Show();
        return dialog;
    };
    PrintFileConverter::Install();
}
