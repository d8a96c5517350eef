#include "PrintWindowLinks.h"

#include "PrintFileConverter.h"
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
    PrintFileConverter::Install();
}
