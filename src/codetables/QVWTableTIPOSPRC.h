#pragma once
#include "CodeTableWindow.h"

// The typologies of costs and revenues (common database), in the older form of the cycle: the code
// field has id 100, Salva and Cancella stay enabled, Salva neither looks the code up nor runs the
// field checks, and no hook is called.
class QVWTableTIPOSPRC : public CodeTableWindow {
public:
    static constexpr int TypologyCodeId = 100;
    QVWTableTIPOSPRC();

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

private:
    void TypologyExit();
    void SaveAsLookedUp();
};
