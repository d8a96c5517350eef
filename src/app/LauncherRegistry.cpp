#include "LauncherRegistry.h"

#include "LauncherTable.h"
#include "LauncherTerms.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/QVWindow.h"

LauncherRegistry& LauncherRegistry::Program() {
    static LauncherRegistry registry(StandardLauncherRows());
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

const LauncherRow* LauncherRegistry::FindRow(int command) const {
    auto found = rows_.find(command);
    return found == rows_.end() ? nullptr : &found->second;
}

bool LauncherRegistry::IsBuilt(int command) const {
    const LauncherRow* row = FindRow(command);
    return row != nullptr && factories_.count(row->windowClass) != 0;
}

QVWindow* LauncherRegistry::Launch(int command) const {
    const LauncherRow* row = FindRow(command);
    if (row == nullptr) return nullptr;
    auto factory = factories_.find(row->windowClass);
    if (factory == factories_.end()) return nullptr;
    ApplicationState& state = ApplicationState::Current();
    state.SetHelpContext(row->helpContext);
    std::vector<LauncherValue> arguments;
    for (const std::string& term : row->arguments) arguments.push_back(LauncherTerms::Evaluate(term));
    QVWindow* window = factory->second(arguments);
    if (window == nullptr) return nullptr;
    for (const LauncherExtraCommand& extra : row->extraCommands) {
        if (extra.right >= 0 && !state.HasRight(extra.right)) continue;
        if (!LauncherTerms::Holds(extra.condition)) continue;
        window->AddExtraCommand(GetMessageText(static_cast<unsigned short>(extra.message)), extra.command);
    }
    if (row->helpTopic != 0) window->SetHelpTopic(row->helpTopic);
    return window;
}
