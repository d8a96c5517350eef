#pragma once
#include <string>

// The standard texts of the window cycle (catalogue messages 3 to 7: mode texts, the question
// before dropping changes and the one before a deletion), as loaded at start-up or from the
// catalogue.
std::string StandardText(int number);
