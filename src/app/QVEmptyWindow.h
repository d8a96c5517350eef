#pragma once
#include "CWindow.h"

// The application's anchor window: a window without visible content, over the task window, that a
// company opening makes and keeps while the company is open.
class QVEmptyWindow : public CWindow {
public:
    explicit QVEmptyWindow(CWindow* taskWindow);
};
