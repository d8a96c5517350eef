#pragma once

// The trace text (TRACCIA.TXT in the private folder): single dated lines written by the numbering
// routines when a counter misbehaves.

// The application's working date, YYYYMMDD; set by the application.
extern char WorkingDate[9];

// Appends "<text> del giorno <WorkingDate> alle ore <HH:MM:SS>" as one line. Nothing is written
// when the file cannot be opened.
void WriteTrace(const char* text);
