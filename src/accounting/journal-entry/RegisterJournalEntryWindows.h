#pragma once

class LauncherRegistry;

// Registers the factory of the journal entry window. No menu command opens it; the windows that
// open a registration build it by its class name.
void RegisterJournalEntryWindows(LauncherRegistry& registry);
