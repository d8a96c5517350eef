#pragma once
#include "ModalAction.h"
#include "ShownModal.h"
#include <cstddef>
#include <string>
#include <vector>

class CModal;

// For tests: answers the next dialogs from a queue instead of waiting for a person, and records every
// dialog shown (title and drawn texts). A dialog shown while the queue is empty is recorded as not
// answered and closed, so that a test never hangs. Error boxes are recorded too.
class ModalScript {
public:
    // Starts a script: empty queue, empty record.
    static void Begin();
    static void End();
    static bool IsActive();
    // The answer for the next dialog: its steps, in order.
    static void Answer(std::vector<ModalAction> steps);
    static std::size_t PendingAnswers();
    static const std::vector<ShownModal>& Shown();
    // The answer of the next file dialog: a path, or empty for a cancel.
    static void AnswerFile(const std::string& path);
    static std::string TakeFileAnswer();
    // The answer of the next menu of commands (CPopupMenu): the command chosen, 0 for none.
    static void AnswerMenu(int command);
    static int TakeMenuAnswer();
    // Records a box that shows itself without a dialog of the kit (the error box).
    static void RecordBox(const std::string& title, const std::vector<std::string>& texts);

    // Called by the desktop once the dialog runs; closed becomes true when the dialog is gone.
    static void Play(CModal& modal, const bool& closed);
};
