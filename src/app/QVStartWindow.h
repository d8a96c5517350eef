#pragma once
#include "CWindow.h"

// The window shown while the program starts, 450 x 283 pixels; the application timer closes it once
// the common database is connected.
class QVStartWindow : public CWindow {
public:
    explicit QVStartWindow(const std::string& title);
};
