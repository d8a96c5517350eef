#pragma once
#include "LauncherRow.h"

#include <vector>

// The program's launcher table: one row per menu command that opens a window.
const std::vector<LauncherRow>& StandardLauncherRows();
