#pragma once
#include "TempFileName.h"

#include <cstddef>

// Where the program keeps per-user data, finds the user's documents and the data common to all
// users, names unique temporary files, and checks, creates and fills folders. In the portable
// layout every folder is a fixed path below the current folder.

void SetPortableLayout(bool portable);
bool IsPortableLayout();

// Each copies the folder into the buffer only when it and its zero fit; otherwise false and the
// buffer is untouched. The per-user folder ends with '/', and is created when missing.
bool GetUserDataFolder(char* buffer, size_t size);
bool GetDocumentsFolder(char* buffer, size_t size);
bool GetCommonDataFolder(char* buffer, size_t size);

// CreateTempFileName (TempFileName.h) names the program's temporary files.
// A new empty file "<prefix>XXXXXX.TMP" in the folder (null: "$qvk.tmp" in the private temporary
// folder), created when missing. 0 on success, else the system error.
int CreateTempFileNameIn(const char* folder, const char* prefix, char* out, size_t size);
// Copies a file; without overwrite an existing destination makes it fail. The destination is
// written beside and renamed into place, so a failed copy never leaves half a file.
bool CopyDiskFile(const char* source, const char* destination, bool overwrite);
// Trailing blanks of the path are ignored. With report set a failure is shown in a box.
bool CheckFolderExists(const char* path, bool report);
bool EnsureFolder(const char* path, bool report);
// Copies the standard report templates (*.repx except those named "Tipo_...", and repx.ini) from
// "VantexKORMA<subFolder>" below the common data folder to the destination. Any failure is shown.
bool CopyStandardReportTemplates(const char* destination, const char* subFolder);
