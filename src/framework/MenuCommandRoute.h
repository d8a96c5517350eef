#pragma once
#include <functional>

// The application's command dispatch, which the commands chosen inside program windows (their
// extra commands) go through, so that they pass the same checks as the menu bar's commands. The
// application sets it at start-up and clears it when it ends.
void SetMenuCommandRoute(std::function<void(int command)> route);
// Sends the command along the route; false when no route is set.
bool RouteMenuCommand(int command);
