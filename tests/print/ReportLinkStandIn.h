#pragma once
// The report link and the customisation hook of the graphical print tests: every command that
// reached the link with its file ("100 /path") and the window handle it came with, the link's
// answer, and the files offered to the hook with code 491.
#include "support/PluginStandIn.h"
#include "framework/QVDisplayApplication.h"
#include "framework/ReportLink.h"
#include "kit/CWindow.h"

#include <string>
#include <vector>

namespace ReportLinkStandIn {

inline std::vector<std::string> links;
inline std::vector<void*> linkWindows;
inline int linkResult = 0;
inline std::vector<std::string> hookFiles;

inline int RecordingLink(int command, const char* path, void* window) {
    links.push_back(std::to_string(command) + " " + path);
    linkWindows.push_back(window);
    return linkResult;
}

// A task window for the life of the object: the window over which program windows open.
class TaskWindow {
public:
    TaskWindow() : window_(new CWindow(nullptr, CRect(0, 0, 400, 300), "Telvo", 0)) { ProgramWindowParent = window_; }
    ~TaskWindow() {
        ProgramWindowParent = nullptr;
        window_->Close();
    }
    TaskWindow(const TaskWindow&) = delete;
    TaskWindow& operator=(const TaskWindow&) = delete;
    void* Handle() const { return window_->NativeHandle(); }

private:
    CWindow* window_;
};

inline bool PluginSave(void* object, int code) {
    if (code == 491) hookFiles.push_back(static_cast<const char*>(object));
    return true;
}

// Both installed with empty records and a link that answers 0; false when the hook stand-in
// could not be loaded.
inline bool Install() {
    links.clear();
    linkWindows.clear();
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
