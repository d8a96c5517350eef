#pragma once
// The report link and the customisation hook of the graphical print tests: every command that
// reached the link with its file ("100 /path"), the link's answer, and the files offered to the
// hook with code 491.
#include "PluginStandIn.h"
#include "framework/ReportLink.h"

#include <string>
#include <vector>

namespace ReportLinkStandIn {

inline std::vector<std::string> links;
inline int linkResult = 0;
inline std::vector<std::string> hookFiles;

inline int RecordingLink(int command, const char* path, void*) {
    links.push_back(std::to_string(command) + " " + path);
    return linkResult;
}

inline bool PluginSave(void* object, int code) {
    if (code == 491) hookFiles.push_back(static_cast<const char*>(object));
    return true;
}

// Both installed with empty records and a link that answers 0; false when the hook stand-in
// could not be loaded.
inline bool Install() {
    links.clear();
    hookFiles.clear();
    linkResult = 0;
    ReportLink::Install(&RecordingLink);
    return LoadPluginStandIn(&PluginSave);
}

inline void Remove() {
    UnloadPluginStandIn();
    ReportLink::Install(nullptr);
}

}  // namespace ReportLinkStandIn
