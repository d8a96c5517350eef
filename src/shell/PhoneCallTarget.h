#pragma once
#include <string>

class QVWindow;

// What a program window offers to the phone-call window that opened it for a caller: it takes the
// caller's kind ('C' customer, 'F' supplier, 'P' prospect) and code as shown, sets its selection
// for the function with that action code and starts its search when the function asks for one.
// A window whose search opens a second window answers it as its companion.
class PhoneCallTarget {
public:
    virtual ~PhoneCallTarget() = default;
    virtual void TakeCaller(int actionCode, char kind, const std::string& code) = 0;
    virtual QVWindow* CompanionWindow() { return nullptr; }
};
