#include "ReportLink.h"

namespace {
ReportLink::Entries renderer;
ReportLink::Callback callback = nullptr;
ReportLink::Execute userReports = nullptr;
}

int ReportLink::Run(int command, const char* path, void* window) {
    if (userReports && IsUserReportCommand(command)) return userReports(command, path ? path : "", window);
    return renderer.execute ? renderer.execute(command, path ? path : "", window) : NotPresent;
}

int ReportLink::Initialize(int code, const char* text) {
    return renderer.initialize ? renderer.initialize(code, text ? text : "") : NotPresent;
}

int ReportLink::CountWindows() { return renderer.countWindows ? renderer.countWindows() : 0; }

int ReportLink::CloseAllWindows() { return renderer.closeAllWindows ? renderer.closeAllWindows() : NotPresent; }

bool ReportLink::IsPresent() { return renderer.execute != nullptr; }

void ReportLink::InstallUserReports(Execute execute) { userReports = execute; }

bool ReportLink::IsUserReportCommand(int command) {
    switch (command) {
    case 400: case 410: case 411: case 420: case 430: case 490: case 500: return true;
    default: return false;
    }
}

void ReportLink::Install(Execute execute) {
    renderer = Entries();
    renderer.execute = execute;
}

void ReportLink::Install(const Entries& entries) { renderer = entries; }

void ReportLink::SetCallback(Callback function) { callback = function; }

ReportLink::Callback ReportLink::GetCallback() { return callback; }
