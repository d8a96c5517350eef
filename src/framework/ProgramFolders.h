#pragma once
#include <string>

// The working folder at start-up (user layout files, empty document templates) and the company's
// document folder (the files of the record documents). Set by the application's start-up and
// company opening; empty means the current folder.
extern std::string ProgramFolder;
extern std::string DocumentFolder;
