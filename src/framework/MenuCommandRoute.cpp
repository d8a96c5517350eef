#include "MenuCommandRoute.h"

#include <utility>

namespace {

std::function<void(int)>& Route() {
    static std::function<void(int)> route;
    return route;
}

}  // namespace

void SetMenuCommandRoute(std::function<void(int command)> route) {
    Route() = std::move(route);
}

bool RouteMenuCommand(int command) {
    // A copy: the command may open a window that sets another route.
    std::function<void(int)> route = Route();
    if (!route) return false;
    route(command);
    return true;
}
