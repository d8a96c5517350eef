#pragma once
#include <map>
#include <string>

// An outside library loaded by name: "NAME" (or "NAME.DLL") is looked for as lib<name>.so in lower
// case, first in the program's folder, then along the library path. Entries are looked up by their
// exact names. Tests (and built-in replacements) may register an in-process stand-in under a
// library name; a registered stand-in is used in place of any file.
class DynamicLibrary {
public:
    using Entries = std::map<std::string, void*>;

    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // True when the library (or a stand-in) was found; a library already loaded is unloaded first.
    bool Load(const std::string& name);
    void Unload();
    bool IsLoaded() const;
    // The address of an entry, or null when the library is not loaded or has no such entry.
    void* Entry(const char* name) const;

    // The file name searched for a library name: "KMXFRAME.DLL" -> "libkmxframe.so".
    static std::string FileName(const std::string& name);

    static void RegisterStandIn(const std::string& name, const Entries& entries);
    static void RemoveStandIn(const std::string& name);

private:
    void* handle_ = nullptr;
    const Entries* standIn_ = nullptr;
    Entries standInCopy_;
};
