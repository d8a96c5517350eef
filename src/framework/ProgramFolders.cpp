#include "ProgramFolders.h"

std::string ProgramFolder;
std::string DocumentFolder;
