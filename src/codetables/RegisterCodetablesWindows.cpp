#include "RegisterCodetablesWindows.h"

#include "QVWChartOfAccounts.h"
#include "QVWMunicipalities.h"
#include "QVWTableABICAB.h"
#include "QVWTableAGENTI.h"
#include "QVWTableATTIVITA.h"
#include "QVWIbanAlignmentImport.h"
#include "QVWIbanAlignmentRequest.h"
#include "QVWTableBANCHE.h"
#include "QVWTableCAUSCONT.h"
#include "QVWTableCAUTRASP.h"
#include "QVWTableCENTRCOS.h"
#include "QVWTableASPEBENI.h"
#include "QVWTableCODDOGAN.h"
#include "QVWTableLIBRISOC.h"
#include "QVWTableMODSPEDI.h"
#include "QVWTableOFFERTE.h"
#include "QVWTablePERIOFA.h"
#include "QVWTableTABMANS.h"
#include "QVWTableTAZOCO.h"
#include "QVWTableTIPCONTR.h"
#include "QVWTableTMARCHI.h"
#include "QVWTableRAGCAUMA.h"
#include "QVWTableRAGGRMAG.h"
#include "QVWTableCPG.h"
#include "QVWTableINDSPED.h"
#include "QVWTableREGIVA.h"
#include "QVWTableRIPARTCC.h"
#include "QVWTableRAGRFISC.h"
#include "QVWTableSCONCLIE.h"
#include "QVWTableSPMASTRI.h"
#include "QVWTableSTATIEST.h"
#include "QVWTableTABCLABI.h"
#include "QVWTableTABCONT.h"
#include "QVWTableTABCAMBI.h"
#include "QVWTableTABSUDSC.h"
#include "QVWTableTABVALUT.h"
#include "QVWTableTACONTI.h"
#include "QVWTableTACLCCOS.h"
#include "QVWTableTACLCLFO.h"
#include "QVWTableTAGLIE.h"
#include "QVWTableTIDOIVA.h"
#include "QVWTableSTPCLCOS.h"
#include "QVWTableSEDIINPS.h"
#include "QVWTableTATRIB.h"
#include "QVWTableTIPOSPRC.h"
#include "QVWTableTPAS770.h"
#include "QVWTableUFFCONC.h"
#include "QVWTableUFFCSERV.h"
#include "QVWTableUFFIVA.h"
#include "QVWTableUFFREG.h"
#include "QVWTableUFFIMDIR.h"
#include "RegisterStockAndVatTableWindows.h"

#include "app/LauncherRegistry.h"
#include "appstate/ApplicationState.h"

namespace {

// The level count and names of the classification windows: a number, then the name texts.
template <class Window>
void Levels(LauncherRegistry& registry, const char* name) {
    registry.RegisterFactory(name, [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        long count = arguments.empty() ? 0 : arguments[0].number;
        std::vector<std::string> names;
        for (size_t i = 1; i < arguments.size(); ++i) names.push_back(arguments[i].text);
        return new Window(count, std::move(names));
    });
}

// The flag of a launcher argument (a switch, or a number not 0); off when missing.
bool ArgumentFlag(const std::vector<LauncherValue>& arguments, size_t index) {
    if (index >= arguments.size()) return false;
    const LauncherValue& value = arguments[index];
    return value.kind == LauncherValue::Kind::Flag ? value.flag : value.number != 0;
}
long ArgumentNumber(const std::vector<LauncherValue>& arguments, size_t index) {
    return index < arguments.size() ? arguments[index].number : 0;
}

template <class Window>
void Plain(LauncherRegistry& registry, const char* name) {
    registry.RegisterFactory(name, [](const std::vector<LauncherValue>&) -> QVWindow* { return new Window(); });
}

}  // namespace

void RegisterCodetablesWindows(LauncherRegistry& registry) {
    RegisterStockAndVatTableWindows(registry);
    Plain<QVWTableASPEBENI>(registry, "QVWTableASPEBENI");
    Plain<QVWTableABICAB>(registry, "QVWTableABICAB");
    Plain<QVWMunicipalities>(registry, "QVWMunicipalities");
    Plain<QVWTableATTIVITA>(registry, "QVWTableATTIVITA");
    Plain<QVWTableCAUTRASP>(registry, "QVWTableCAUTRASP");
    Plain<QVWTableMODSPEDI>(registry, "QVWTableMODSPEDI");
    Plain<QVWTableCODDOGAN>(registry, "QVWTableCODDOGAN");
    Plain<QVWTableTMARCHI>(registry, "QVWTableTMARCHI");
    Plain<QVWTablePERIOFA>(registry, "QVWTablePERIOFA");
    Plain<QVWTableOFFERTE>(registry, "QVWTableOFFERTE");
    Plain<QVWTableTABMANS>(registry, "QVWTableTABMANS");
    Plain<QVWTableTAZOCO>(registry, "QVWTableTAZOCO");
    Plain<QVWTableTIPCONTR>(registry, "QVWTableTIPCONTR");
    Plain<QVWTableRAGGRMAG>(registry, "QVWTableRAGGRMAG");
    Plain<QVWTableRAGRFISC>(registry, "QVWTableRAGRFISC");
    Plain<QVWTableTABSUDSC>(registry, "QVWTableTABSUDSC");
    Plain<QVWTableSCONCLIE>(registry, "QVWTableSCONCLIE");
    Plain<QVWTableRAGCAUMA>(registry, "QVWTableRAGCAUMA");
    Plain<QVWTableTABVALUT>(registry, "QVWTableTABVALUT");
    Plain<QVWTableTABCAMBI>(registry, "QVWTableTABCAMBI");
    Plain<QVWTableSPMASTRI>(registry, "QVWTableSPMASTRI");
    Plain<QVWTableTACONTI>(registry, "QVWTableTACONTI");
    Plain<QVWTableSTATIEST>(registry, "QVWTableSTATIEST");
    Plain<QVWTableTABCLABI>(registry, "QVWTableTABCLABI");
    Plain<QVWTableTIPOSPRC>(registry, "QVWTableTIPOSPRC");
    Plain<QVWTableTPAS770>(registry, "QVWTableTPAS770");
    Plain<QVWTableSTPCLCOS>(registry, "QVWTableSTPCLCOS");
    Plain<QVWTableSEDIINPS>(registry, "QVWTableSEDIINPS");
    Plain<QVWTableTATRIB>(registry, "QVWTableTATRIB");
    Plain<QVWTableTIDOIVA>(registry, "QVWTableTIDOIVA");
    Plain<QVWTableUFFCONC>(registry, "QVWTableUFFCONC");
    Plain<QVWTableUFFCSERV>(registry, "QVWTableUFFCSERV");
    Plain<QVWTableUFFIVA>(registry, "QVWTableUFFIVA");
    Plain<QVWTableUFFREG>(registry, "QVWTableUFFREG");
    Plain<QVWTableUFFIMDIR>(registry, "QVWTableUFFIMDIR");
    Levels<QVWTableTACLCCOS>(registry, "QVWTableTACLCCOS");
    Levels<QVWTableTACLCLFO>(registry, "QVWTableTACLCLFO");
    // The seven office switches: WordPad, Paint, Word, Excel, Scan, Viewer, Suoni (missing: off).
    registry.RegisterFactory("QVWTableLIBRISOC", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        QVWTableLIBRISOC::Switches switches{};
        for (size_t i = 0; i < switches.size() && i < arguments.size(); ++i) switches[i] = arguments[i].number != 0;
        return new QVWTableLIBRISOC(switches);
    });
    // The company's account codes: numeric or not, and their length.
    registry.RegisterFactory("QVWTableBANCHE", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 1);
        return new QVWTableBANCHE(ArgumentFlag(arguments, 0), width > 0 && width <= 10 ? static_cast<int>(width) : 10);
    });
    // The IBAN alignment with a bank: the request (the company's account codes) and the answer.
    registry.RegisterFactory("QVWIbanAlignmentRequest", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 1);
        return new QVWIbanAlignmentRequest(ArgumentFlag(arguments, 0),
                                           width > 0 && width <= 10 ? static_cast<int>(width) : 10);
    });
    registry.RegisterFactory("QVWIbanAlignmentImport", [](const std::vector<LauncherValue>&) -> QVWindow* {
        return new QVWIbanAlignmentImport();
    });
    // The company's analytic switch.
    registry.RegisterFactory("QVWTableCAUSCONT", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        return new QVWTableCAUSCONT(ArgumentFlag(arguments, 0));
    });
    // The telephony switch, and the customer and supplier codes: numeric or not, and their width.
    registry.RegisterFactory("QVWTableAGENTI", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 2);
        return new QVWTableAGENTI(ArgumentFlag(arguments, 0), ArgumentFlag(arguments, 1),
                                  width > 0 && width <= 10 ? static_cast<int>(width) : 10);
    });
    // The telephony switch, and the customer and supplier codes: numeric or not, and their width.
    registry.RegisterFactory("QVWTableINDSPED", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 2);
        return new QVWTableINDSPED(ArgumentFlag(arguments, 0), ArgumentFlag(arguments, 1),
                                   width > 0 && width <= 10 ? static_cast<int>(width) : 10);
    });
    // The customer and supplier codes (numeric or not, their width), the level count and names.
    registry.RegisterFactory("QVWTableCENTRCOS", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 1);
        std::vector<std::string> names;
        for (size_t i = 3; i < arguments.size(); ++i) names.push_back(arguments[i].text);
        return new QVWTableCENTRCOS(ArgumentFlag(arguments, 0), width > 0 && width <= 10 ? static_cast<int>(width) : 10,
                                    static_cast<int>(ArgumentNumber(arguments, 2)), names);
    });
    // The company's account codes: numeric or not, and their length.
    registry.RegisterFactory("QVWTableCPG", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        return new QVWTableCPG(ArgumentFlag(arguments, 0));
    });
    registry.RegisterFactory("QVWTableREGIVA", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 1);
        return new QVWTableREGIVA(ArgumentFlag(arguments, 0), width > 0 && width <= 10 ? static_cast<int>(width) : 10);
    });
    registry.RegisterFactory("QVWTableRIPARTCC", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 1);
        return new QVWTableRIPARTCC(ArgumentFlag(arguments, 0), width > 0 && width <= 10 ? static_cast<int>(width) : 10);
    });
    // A company without goods groups has no posting accounts by group: no window.
    registry.RegisterFactory("QVWTableTABCONT", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const int depth = ApplicationState::Current().GoodsGroupDepth();
        if (depth < 0 || depth > 2) return nullptr;
        const long width = ArgumentNumber(arguments, 1);
        return new QVWTableTABCONT(ArgumentFlag(arguments, 0), width > 0 && width <= 10 ? static_cast<int>(width) : 10,
                                   depth);
    });
    // The company's sub-account codes (numeric or not, their width) and its cost-centre switch.
    registry.RegisterFactory("QVWChartOfAccounts", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        const long width = ArgumentNumber(arguments, 1);
        return new QVWChartOfAccounts(ArgumentFlag(arguments, 0), width > 0 && width <= 10 ? static_cast<int>(width) : 10,
                                      ArgumentFlag(arguments, 2));
    });
    registry.RegisterFactory("QVWTableTAGLIE", [](const std::vector<LauncherValue>& arguments) -> QVWindow* {
        long sizes = arguments.empty() ? 0 : arguments[0].number;
        return new QVWTableTAGLIE(sizes);
    });
}
