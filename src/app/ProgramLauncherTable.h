#pragma once
#include "LauncherRow.h"

#include <string>
#include <vector>

// The launcher table of every command that opens a program window, as written, and its rows.
std::string ProgramLauncherTableText();
const std::vector<LauncherRow>& ProgramLauncherRows();
