#pragma once
#include "QVModalWindow.h"

// The About box of kmxpwd: the program's picture, its name and version, the notice of its makers
// and one "OK" button.
class CredentialAboutBox : public QVModalWindow {
public:
    explicit CredentialAboutBox(CWindow* owner);
    void DoCommand(int id, long argument) override;
};
