#include "AdministratorPassword.h"

#include "db/MessageCatalogue.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

unsigned short AdministratorPassword::Check(const std::string& password) {
    if (password.empty()) return EmptyMessage;
    if (password.size() > MaxLength) return TooLongMessage;
    for (unsigned char c : password)
        if (c < 0x20 || c == 0x7F) return EmptyMessage;
    return 0;
}

std::optional<std::string> AdministratorPassword::ReadHidden(const char* prompt) {
    std::cerr << prompt << std::flush;
    termios saved {};
    bool hidden = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hidden) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    bool read = static_cast<bool>(std::getline(std::cin, line));
    if (hidden) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::cerr << '\n';
    if (!read) return std::nullopt;
    return line;
}

std::optional<std::string> AdministratorPassword::Ask() {
    if (!::isatty(STDIN_FILENO)) {
        const char* given = std::getenv(Variable);
        std::string password = given ? given : "";
        unsigned short reason = given ? Check(password) : NoTerminalMessage;
        if (reason == 0) return password;
        std::cerr << GetMessageText(reason) << '\n';
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<std::string> first = ReadHidden(GetMessageText(PromptMessage));
        if (!first) return std::nullopt;
        if (unsigned short reason = Check(*first)) {
            std::cerr << GetMessageText(reason) << '\n';
            continue;
        }
        std::optional<std::string> second = ReadHidden(GetMessageText(RepeatMessage));
        if (!second) return std::nullopt;
        if (*first == *second) return first;
        std::cerr << GetMessageText(DifferMessage) << '\n';
    }
    return std::nullopt;
}
