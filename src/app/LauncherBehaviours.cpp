#include "LauncherBehaviours.h"

#include "appstate/ApplicationState.h"
#include "framework/QVAppearance.h"
#include "framework/QVWindow.h"
#include "kit/CDesktop.h"

#include <map>

namespace {

// The windows kept by command: the single cash-flow window and the last phone-call window.
std::map<int, QVWindow*>& Kept() {
    static std::map<int, QVWindow*> kept;
    return kept;
}

constexpr int CallKey = 5555;

std::map<int, LauncherBehaviours::UsableCheck>& UsableChecks() {
    static std::map<int, LauncherBehaviours::UsableCheck> checks;
    return checks;
}

// The window as built, or null once it has been closed because it came out unusable.
QVWindow* KeptWhenUsable(int command, QVWindow* window) {
    auto check = UsableChecks().find(command);
    if (window == nullptr || check == UsableChecks().end() || !check->second || check->second(*window)) return window;
    window->Close();
    return nullptr;
}

bool OptionOn(long code) {
    return ApplicationState::Current().CompanyOptions().Flag(code);
}

}  // namespace

bool LauncherBehaviours::IsOpen(const QVWindow* window) {
    if (window == nullptr) return false;
    for (QVWindow* open : OpenWindowList)
        if (open == window) return true;
    return false;
}

QVWindow* LauncherBehaviours::OpenWindowOf(int command) {
    int key = command == 5556 ? CallKey : command;
    auto found = Kept().find(key);
    return found != Kept().end() && IsOpen(found->second) ? found->second : nullptr;
}

void LauncherBehaviours::ChooseVariant(const LauncherRow& row, std::string& windowClass,
                                       std::vector<LauncherValue>& arguments) {
    switch (row.command) {
    case 3005:
        // The second constructor takes a blank text after the document.
        if (OptionOn(10228)) arguments.insert(arguments.begin(), LauncherValue::MakeText(" "));
        return;
    case 5093:
        // The second constructor takes 1 before the document.
        if (OptionOn(10222)) arguments.insert(arguments.begin(), LauncherValue::MakeNumber(1));
        return;
    case 5090:
        if (OptionOn(10358)) windowClass = "QVWNotes";
        return;
    case 3205: {
        ApplicationState& state = ApplicationState::Current();
        ConfigOptions& options = state.CompanyOptions();
        int depth = options.Flag(10005) ? (options.Flag(10006) ? 1 : 0) + (options.Flag(10007) ? 1 : 0) : 3;
        LauncherValue keyLength = LauncherValue::MakeNumber(static_cast<long>(options.Number(10600)));
        LauncherValue numeric = LauncherValue::MakeFlag(options.Flag(10604));
        LauncherValue fiscal = LauncherValue::MakeFlag(options.Flag(10003));
        if (depth <= 2 && !fiscal.flag)
            arguments = {LauncherValue::MakeText(" "), keyLength, numeric, fiscal};
        else
            arguments = {keyLength, numeric, fiscal, LauncherValue::MakeNumber(0)};
        return;
    }
    default:
        return;
    }
}

void LauncherBehaviours::SetUsableCheck(int command, UsableCheck check) {
    if (check)
        UsableChecks()[command] = std::move(check);
    else
        UsableChecks().erase(command);
}

QVWindow* LauncherBehaviours::Build(const LauncherRow& row, const std::function<QVWindow*()>& factory) {
    if (row.behaviour == "single window") {
        if (QVWindow* open = OpenWindowOf(row.command)) {
            CDesktop::BringToFront(open);
            return nullptr;
        }
        QVWindow* window = factory();
        if (window != nullptr) Kept()[row.command] = window;
        return window;
    }
    if (row.command == 5555 || row.command == 5556) {
        int schema = Appearance.GetColorSchema();
        Appearance.SetColorSchema(CallSchema);
        QVWindow* window = factory();
        Appearance.SetColorSchema(schema);
        if (window != nullptr) Kept()[CallKey] = window;
        return window;
    }
    if (row.command == CrmCustomerCommand) return KeptWhenUsable(row.command, factory());
    return factory();
}

void LauncherBehaviours::EndCall(bool answered) {
    if (QVWindow* call = OpenWindowOf(CallKey)) call->DoCommand(20005, answered ? -777 : -666);
}
