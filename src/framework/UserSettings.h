#pragma once

// The per-user settings file: 600 slots of 256 bytes, slot n at offset n x 256 holding a text and
// its terminating zero. Bytes 16 to 34 hold the layout tag "Init Versione 1.00", so slot 0 (the
// user code) holds at most 15 characters. A file of the older layout (600 slots of 128 bytes, no
// tag) is converted by the first read or write.

constexpr int UserSettingSlots = 600;
constexpr int UserSettingSize = 256;

// The path of the settings file, set when the application is launched.
void SetUserSettingsFile(const char* path);
const char* GetUserSettingsFile();

// The text of slot n into out (UserSettingSize bytes); an empty text when the file cannot be read
// or the slot lies outside it.
void ReadUserSetting(int slot, char* out);
// Stores the text in slot n, creating the file when missing. A text of 256 characters or more is
// cut to 255 in place (slot 0 to 15, so that the layout tag stays intact). A slot outside 0-599 or
// a file that cannot be written leaves the setting unwritten.
void WriteUserSetting(int slot, char* text);
