#include "LauncherRegistry.h"

#include "LauncherBehaviours.h"

#include "LauncherTable.h"
#include "ProgramLauncherTable.h"
#include "LauncherTerms.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/QVWindow.h"
#include "kit/CWindow.h"

LauncherRegistry& LauncherRegistry::Program() {
    static LauncherRegistry registry = [] {
        LauncherRegistry rows(ProgramLauncherRows());
        for (const LauncherRow& row : StandardLauncherRows()) rows.AddRow(row);
        return rows;
    }();
    return registry;
}

LauncherRegistry::LauncherRegistry() = default;

LauncherRegistry::LauncherRegistry(const std::vector<LauncherRow>& rows) {
    for (const LauncherRow& row : rows) AddRow(row);
}

void LauncherRegistry::AddRow(const LauncherRow& row) {
    rows_[row.command] = row;
}

void LauncherRegistry::RegisterFactory(const std::string& windowClass, Factory factory) {
    factories_[windowClass] = std::move(factory);
}

void LauncherRegistry::RegisterKeyOpener(const std::string& windowClass, KeyOpener opener) {
    keyOpeners_[windowClass] = std::move(opener);
}

QVWindow* LauncherRegistry::LaunchWithKeys(int command, const std::string& key1, const std::string& key2) const {
    QVWindow* window = Launch(command);
    const LauncherRow* row = FindRow(command);
    if (window == nullptr || row == nullptr) return window;
    auto blank = [](const std::string& key) { return key.find_first_not_of(' ') == std::string::npos; };
    bool keyed = (row->behaviour == "key" && !blank(key1)) ||
                 (row->behaviour == "two keys" && !blank(key1) && !blank(key2));
    auto opener = keyOpeners_.find(row->windowClass);
    if (!keyed || opener == keyOpeners_.end()) return window;
    window->Hide();
    opener->second(*window, key1, key2);
    window->Show();
    return window;
}

const LauncherRow* LauncherRegistry::FindRow(int command) const {
    auto found = rows_.find(command);
    return found == rows_.end() ? nullptr : &found->second;
}

bool LauncherRegistry::IsBuilt(int command) const {
    const LauncherRow* row = FindRow(command);
    return row != nullptr && !row->windowClass.empty() && factories_.count(row->windowClass) != 0;
}

std::vector<std::pair<std::string, int>> LauncherRegistry::ExtraCommands(const LauncherRow& row) {
    const ApplicationState& state = ApplicationState::Current();
    std::vector<std::pair<std::string, int>> commands;
    for (const LauncherExtraCommand& extra : row.extraCommands) {
        if (extra.right >= 0 && !state.HasRight(extra.right)) continue;
        if (!LauncherTerms::Holds(extra.condition)) continue;
        const char* caption = extra.message != 0 ? GetMessageText(static_cast<unsigned short>(extra.message))
                                                 : extra.text.c_str();
        commands.emplace_back(caption ? caption : "", extra.command);
    }
    return commands;
}

std::vector<LauncherValue> LauncherRegistry::Arguments(const LauncherRow& row,
                                                       const std::vector<LauncherValue>& parameters) {
    std::vector<LauncherValue> arguments;
    size_t parameter = 0;
    for (const std::string& term : row.arguments) {
        if (term == "P")
            arguments.push_back(parameter < parameters.size() ? parameters[parameter++] : LauncherValue());
        else
            arguments.push_back(LauncherTerms::Evaluate(term));
    }
    return arguments;
}

QVWindow* LauncherRegistry::Launch(int command, const std::vector<LauncherValue>& parameters) const {
    const LauncherRow* row = FindRow(command);
    if (row == nullptr || row->windowClass.empty()) return nullptr;
    std::string windowClass = row->windowClass;
    std::vector<LauncherValue> arguments = Arguments(*row, parameters);
    LauncherBehaviours::ChooseVariant(*row, windowClass, arguments);
    auto factory = factories_.find(windowClass);
    if (factory == factories_.end()) return nullptr;
    ApplicationState& state = ApplicationState::Current();
    state.SetHelpContext(row->helpContext);
    // The row's icon goes to the window about to be built (and stays for the next ones).
    if (row->helpContext != 0) CWindow::SetNextWindowIcon(row->helpContext);
    QVWindow* window = LauncherBehaviours::Build(*row, [&] { return factory->second(arguments); });
    if (window == nullptr) return nullptr;
    for (const auto& [caption, extra] : ExtraCommands(*row)) window->AddExtraCommand(caption, extra);
    if (row->helpTopic != 0) window->SetHelpTopic(row->helpTopic);
    return window;
}
