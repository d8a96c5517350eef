#include "DynamicLibrary.h"

#include "Cp1252.h"
#include "Folders.h"
#include "Path.h"

#include <dlfcn.h>

namespace {

std::map<std::string, DynamicLibrary::Entries>& StandIns() {
    static std::map<std::string, DynamicLibrary::Entries> table;
    return table;
}

std::string Key(const std::string& name) {
    return DynamicLibrary::FileName(name);
}

}  // namespace

DynamicLibrary::~DynamicLibrary() {
    Unload();
}

std::string DynamicLibrary::FileName(const std::string& name) {
    std::string base = Cp1252::ToLower(name);
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".dll") == 0) base.resize(base.size() - 4);
    return "lib" + base + ".so";
}

bool DynamicLibrary::Load(const std::string& name) {
    Unload();
    auto standIn = StandIns().find(Key(name));
    if (standIn != StandIns().end()) {
        standInCopy_ = standIn->second;
        standIn_ = &standInCopy_;
        return true;
    }
    std::string file = FileName(name);
    handle_ = dlopen(Path::Join(Folders::Program(), file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

void DynamicLibrary::Unload() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
    standIn_ = nullptr;
    standInCopy_.clear();
}

bool DynamicLibrary::IsLoaded() const {
    return handle_ != nullptr || standIn_ != nullptr;
}

void* DynamicLibrary::Entry(const char* name) const {
    if (standIn_) {
        auto it = standIn_->find(name);
        return it == standIn_->end() ? nullptr : it->second;
    }
    return handle_ ? dlsym(handle_, name) : nullptr;
}

void DynamicLibrary::RegisterStandIn(const std::string& name, const Entries& entries) {
    StandIns()[Key(name)] = entries;
}

void DynamicLibrary::RemoveStandIn(const std::string& name) {
    StandIns().erase(Key(name));
}
