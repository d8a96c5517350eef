#pragma once
#include <string>

// The outside programs and services that commands of the utilities menu start: the word processor
// (5054), the spreadsheet (5055), the sound recorder (5056), the paint program (5057), the text
// editor (5058), the maker's home page (5125) and a new mail (5126). Each program is a setting of
// section PROGRAMS of the installation settings, named as the original program ("winword",
// "wordpro", "excel", "123w", "sndrec32", "pbrush", "write"), with a program of this desktop as its
// default; the home page is the setting WEB/HOMEPAGE, without default. A program is started with an
// argument vector through the platform's launcher, never through a shell, without waiting.
class DesktopPrograms {
public:
    // Whether the command is one of these.
    static bool Handles(long command);
    // The program the command starts, by its setting (lotus: the company's office suite is Lotus).
    static std::string ProgramFor(long command, bool lotus, const std::string& settingsFile);
    // Whether the command can run here: its program is on the search path, its address is set.
    static bool IsAvailable(long command, bool lotus, const std::string& settingsFile);
    // Starts it; false when it cannot run here or could not be started.
    static bool Start(long command, bool lotus, const std::string& settingsFile);
};
