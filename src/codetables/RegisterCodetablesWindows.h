#pragma once

class LauncherRegistry;

// Registers the factories of the code-table windows in the launcher registry.
void RegisterCodetablesWindows(LauncherRegistry& registry);
