#pragma once
#include "LauncherRow.h"
#include "LauncherValue.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QVWindow;

// The one launcher table of the program and the window factories that the folders owning windows
// register (Register<Folder>Windows). A launcher hands the row's help context to the application
// state, builds the window through its factory with the row's arguments, adds the extra commands
// whose right and condition hold, and stores the row's help topic in the window. It keeps no
// pointer to the window: the window shows itself and is deleted when it closes.
class LauncherRegistry {
public:
    using Factory = std::function<QVWindow*(const std::vector<LauncherValue>& arguments)>;

    // The program's registry: the launcher table of every command, with the rows that the windows'
    // own folders correct in their place.
    static LauncherRegistry& Program();

    LauncherRegistry();
    explicit LauncherRegistry(const std::vector<LauncherRow>& rows);

    void AddRow(const LauncherRow& row);
    void RegisterFactory(const std::string& windowClass, Factory factory);
    void RemoveFactory(const std::string& windowClass) { factories_.erase(windowClass); }
    // How a window puts a key into its key field and loads the record (the field-exit event with
    // -666); the folder that owns the window registers it beside its factory.
    using KeyOpener = std::function<void(QVWindow& window, const std::string& key1, const std::string& key2)>;
    void RegisterKeyOpener(const std::string& windowClass, KeyOpener opener);

    const LauncherRow* FindRow(int command) const;
    // Whether the command's window can be built (a command without one is shown greyed).
    bool IsBuilt(int command) const;
    // Opens the command's window; null when the command has no row or its window is not built. The
    // parameters stand, in order, for the row's P terms.
    QVWindow* Launch(int command, const std::vector<LauncherValue>& parameters = {}) const;
    // The values of the row's arguments as the launcher hands them to the window's factory.
    // Opens the command's window on keys (the object hand-over): built as from the menu; then, when
    // the row takes a key ("key", or "two keys" with both) that is not blank and the window has its
    // key opener, the window is hidden, given the keys and shown again.
    QVWindow* LaunchWithKeys(int command, const std::string& key1, const std::string& key2) const;
    // The extra commands of the row whose right and condition hold, in order: caption and command.
    static std::vector<std::pair<std::string, int>> ExtraCommands(const LauncherRow& row);
    static std::vector<LauncherValue> Arguments(const LauncherRow& row, const std::vector<LauncherValue>& parameters);

private:
    std::map<int, LauncherRow> rows_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, KeyOpener> keyOpeners_;
};
