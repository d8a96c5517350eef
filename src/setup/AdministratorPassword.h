#pragma once
#include <cstdio>
#include <optional>
#include <string>

// The administrator's password of the demo: asked on the terminal (typed twice, not echoed, at most
// 8 characters) or, when the input is no terminal, taken from TELVO_ADMIN_PASSWORD. Never from the
// command line.
class AdministratorPassword {
public:
    static constexpr size_t MaxLength = 8;
    static constexpr const char* Variable = "TELVO_ADMIN_PASSWORD";

    static std::optional<std::string> Ask();
    // The checks every password passes: not empty, at most 8 characters, no control character.
    // 0 when valid, else the catalogue number of the reason.
    static unsigned short Check(const std::string& password);

    static constexpr unsigned short PromptMessage = 62410;
    static constexpr unsigned short RepeatMessage = 62411;
    static constexpr unsigned short DifferMessage = 62412;
    static constexpr unsigned short TooLongMessage = 62413;
    static constexpr unsigned short EmptyMessage = 62414;
    static constexpr unsigned short NoTerminalMessage = 62415;

private:
    static std::optional<std::string> ReadHidden(const char* prompt);
};
