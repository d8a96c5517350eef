#pragma once
#include <functional>

class CModal;

// One step of a scripted answer to a dialog: press the button with an id (a click through Qt's mouse
// events), press a key (through Qt's key events, to the focused control), or run code on the dialog.
struct ModalAction {
    enum class Kind { Button, KeyPress, Call };
    Kind kind = Kind::Button;
    int id = 0;
    bool shift = false;
    bool control = false;
    std::function<void(CModal&)> call;

    static ModalAction Button(int id) { return ModalAction{Kind::Button, id, false, false, {}}; }
    static ModalAction KeyPress(int key, bool shift = false, bool control = false) {
        return ModalAction{Kind::KeyPress, key, shift, control, {}};
    }
    static ModalAction Do(std::function<void(CModal&)> call) {
        return ModalAction{Kind::Call, 0, false, false, std::move(call)};
    }
};
