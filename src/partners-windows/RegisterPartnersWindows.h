#pragma once

class LauncherRegistry;

// The factories of the customer and supplier windows in the program's launcher registry.
void RegisterPartnersWindows(LauncherRegistry& registry);
