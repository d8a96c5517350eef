#pragma once
#include <string>

class QKeyEvent;

// Turns Qt's key events into the kit's key codes and back (the way back is for tests, which press keys
// through Qt's events). The physical keys behind the codes are listed in the README.
class KeyTranslator {
public:
    // False when the event carries no key of the kit (a modifier alone, Alt combinations, a character
    // that Windows-1252 cannot hold).
    static bool FromQt(const QKeyEvent& event, int& key, bool& shift, bool& control);
    // The Qt key, modifier bits and text that produce the kit's code.
    static void ToQt(int key, bool shift, bool control, int& qtKey, int& modifiers, std::string& cp1252Text);
};
