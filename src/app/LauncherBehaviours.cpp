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

LauncherValue TextValue(const std::string& text) {
    LauncherValue value;
    value.kind = LauncherValue::Kind::Text;
    value.text = text;
    return value;
}

LauncherValue NumberValue(long number) {
    LauncherValue value;
    value.kind = LauncherValue::Kind::Number;
    value.number = number;
    return value;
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
        if (OptionOn(10228)) arguments.insert(arguments.begin(), TextValue(" "));
        return;
    case 5093:
        // The second constructor takes 1 before the document.
        if (OptionOn(10222)) arguments.insert(arguments.begin(), NumberValue(1));
        return;
    case 5090:
        if (OptionOn(10358)) windowClass = "QVWNotes";
        return;
    case 3205: {
        ApplicationState& state = ApplicationState::Current();
        ConfigOptions& options = state.CompanyOptions();
        int depth = options.Flag(10005) ? (options.Flag(10006) ? 1 : 0) + (options.Flag(10007) ? 1 : 0) : 3;
        LauncherValue keyLength = NumberValue(static_cast<long>(options.Number(10600)));
        LauncherValue numeric;
        numeric.kind = LauncherValue::Kind::Flag;
        numeric.flag = options.Flag(10604);
        LauncherValue fiscal;
        fiscal.kind = LauncherValue::Kind::Flag;
        fiscal.flag = options.Flag(10003);
        if (depth <= 2 && !fiscal.flag)
            arguments = {TextValue(" "), keyLength, numeric, fiscal};
        else
            arguments = {keyLength, numeric, fiscal, NumberValue(0)};
        return;
    }
    default:
        return;
    }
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
    return factory();
}

void LauncherBehaviours::EndCall(bool answered) {
    if (QVWindow* call = OpenWindowOf(CallKey)) call->DoCommand(20005, answered ? -777 : -666);
}
