#pragma once
#include "LauncherRow.h"
#include "LauncherValue.h"

#include <functional>
#include <map>
#include <string>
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

    // The program's registry, holding the standard launcher table.
    static LauncherRegistry& Program();

    LauncherRegistry();
    explicit LauncherRegistry(const std::vector<LauncherRow>& rows);

    void AddRow(const LauncherRow& row);
    void RegisterFactory(const std::string& windowClass, Factory factory);

    const LauncherRow* FindRow(int command) const;
    // Whether the command's window can be built (a command without one is shown greyed).
    bool IsBuilt(int command) const;
    // Opens the command's window; null when the command has no row or its window is not built.
    QVWindow* Launch(int command) const;

private:
    std::map<int, LauncherRow> rows_;
    std::map<std::string, Factory> factories_;
};
