#pragma once
#include <string>

class CWindow;

// The coordinates dialog, modal over the window, on the window's latitude and longitude: they take
// what the user left there (Cancella empties both).
void EditCoordinates(CWindow* owner, std::string& latitude, std::string& longitude);
