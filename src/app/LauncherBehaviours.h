#pragma once
#include "LauncherRow.h"
#include "LauncherValue.h"

#include <functional>
#include <string>
#include <vector>

class QVWindow;

// What the launchers that do more than build their window add to it:
//  - the constructor variants chosen by a company option (3005, 5093, 5090, 3205): another class or
//    other leading arguments;
//  - the single window (5268): while it is open the command brings it to the front;
//  - the phone-call windows (5555, 5556): built in colour schema 4 whatever the user's schema, kept
//    as the open call; the end of a call (1002, 11110, 11111) sends that window 20005 with -666, or
//    -777 for a call ended with an answer;
//  - the CRM customer window (3508): a window that finds nothing to show marks itself unusable
//    while it is built, and the launcher closes it at once, adding nothing to it.
class LauncherBehaviours {
public:
    static constexpr int CallSchema = 4;
    static constexpr int CrmCustomerCommand = 3508;

    // How the window of a command tells whether it came out usable; the window's own code registers
    // it with the window's factory. Without one every window is usable.
    using UsableCheck = std::function<bool(QVWindow&)>;
    static void SetUsableCheck(int command, UsableCheck check);

    // The class and the arguments the row's window is built with, once its variant is chosen.
    static void ChooseVariant(const LauncherRow& row, std::string& windowClass, std::vector<LauncherValue>& arguments);

    // Builds the window through the factory as the row's behaviour asks; null when nothing new was
    // built (a single window already open is brought to the front instead).
    static QVWindow* Build(const LauncherRow& row, const std::function<QVWindow*()>& factory);

    // Ends the phone call: the open call window, when there is one, gets 20005 with -666 (-777 when
    // ended with an answer).
    static void EndCall(bool answered);
    // The open window of the command's single window or call, null when none is open.
    static QVWindow* OpenWindowOf(int command);

private:
    static bool IsOpen(const QVWindow* window);
};
