#pragma once
#include <string>

// Private folders for files handed to a desktop program that reads them after the call returns (a
// mail client's attachments, a word-processor document), while the caller deletes its own file at
// once. Each hand-off gets a fresh folder of this user's alone below the private folder; folders
// left by earlier runs are purged at a later start, once they are old enough that no program still
// reads them.
class HandOffFolder {
public:
    // Creates a new folder and returns its path; empty when it cannot be made.
    static std::string Create();
    // Removes the hand-off folders older than the age, with everything in them; the number removed.
    static int Purge(int minimumAgeSeconds = 12 * 3600);
    // Purges once per run (the first hand-off of the run calls it too).
    static void PurgeOnce();
    // The folder that holds the hand-off folders.
    static std::string Root();
    // A file name that is safe to create in a hand-off folder: the last part of the name (no folder,
    // no control characters), "allegato" when nothing usable is left.
    static std::string SafeFileName(const std::string& name);
};
