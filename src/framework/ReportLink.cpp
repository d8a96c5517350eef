#include "ReportLink.h"

namespace {
ReportLink::Execute renderer = nullptr;
}

int ReportLink::Run(int command, const char* path, void* window) {
    return renderer ? renderer(command, path ? path : "", window) : NotPresent;
}

bool ReportLink::IsPresent() { return renderer != nullptr; }

void ReportLink::Install(Execute execute) { renderer = execute; }
