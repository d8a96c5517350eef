#include "RegisterCodetablesWindows.h"

#include "QVWTableASPEBENI.h"
#include "QVWTableCODDOGAN.h"
#include "QVWTableMODSPEDI.h"
#include "QVWTablePERIOFA.h"
#include "QVWTableTABMANS.h"
#include "QVWTableTAZOCO.h"
#include "QVWTableTIPCONTR.h"
#include "QVWTableTMARCHI.h"

#include "app/LauncherRegistry.h"

namespace {

template <class Window>
void Plain(LauncherRegistry& registry, const char* name) {
    registry.RegisterFactory(name, [](const std::vector<LauncherValue>&) -> QVWindow* { return new Window(); });
}

}  // namespace

void RegisterCodetablesWindows(LauncherRegistry& registry) {
    Plain<QVWTableASPEBENI>(registry, "QVWTableASPEBENI");
    Plain<QVWTableMODSPEDI>(registry, "QVWTableMODSPEDI");
    Plain<QVWTableCODDOGAN>(registry, "QVWTableCODDOGAN");
    Plain<QVWTableTMARCHI>(registry, "QVWTableTMARCHI");
    Plain<QVWTablePERIOFA>(registry, "QVWTablePERIOFA");
    Plain<QVWTableTABMANS>(registry, "QVWTableTABMANS");
    Plain<QVWTableTAZOCO>(registry, "QVWTableTAZOCO");
    Plain<QVWTableTIPCONTR>(registry, "QVWTableTIPCONTR");
}
