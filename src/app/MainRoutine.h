#pragma once
#include "StartupValues.h"

#include <string>

// The steps of the main routine that come before any window: the configuration code, the per-user
// files and their move from the start folder of older installations, the user's look settings and
// the hand-over switches with their exchange files.
class MainRoutine {
public:
    static constexpr const char* DefaultConfigurationCode = "KMXGENER";

    // All steps in order, into values (and the launch options the window framework reads).
    static void Prepare(StartupValues& values, int argc, const char* const* argv);

    static std::string ConfigurationCode();
    // The two per-user file names in the per-user folder; false when the folder is unknown.
    static bool PlaceUserFiles(StartupValues& values);
    // Moves an old settings or printer-settings file from the current folder to the per-user folder
    // when the per-user one is missing. The old file is deleted only once its copy is complete.
    static void MigrateUserFiles(const StartupValues& values);
    // Settings 5 (font size), 7 (classic look) and 554 (window switch).
    static void ReadUserSettings(StartupValues& values);
    static void ReadArguments(StartupValues& values, int argc, const char* const* argv);
    // The exchange file of a hand-over switch ("" for any other argument).
    static std::string ExchangeFile(const std::string& firstArgument);
    static void ReadHandOver(StartupValues& values, int argc, const char* const* argv);
};
