#pragma once

// The key codes that views and windows receive. Printable characters arrive as their Windows-1252
// byte (1 to 255); Ctrl with a letter arrives as 1 to 26 with the control flag set. The special keys
// have codes above 300. Which physical key gives which code is listed in the README.
struct Key {
    static constexpr int Backspace = 8;
    static constexpr int Tab = 9;
    static constexpr int Enter = 13;
    static constexpr int Escape = 27;
    static constexpr int Space = 32;
    static constexpr int Delete = 127;
    static constexpr int Up = 301;
    static constexpr int Down = 302;
    static constexpr int Right = 303;
    static constexpr int Left = 304;
    static constexpr int PageUp = 305;
    static constexpr int PageDown = 306;
    static constexpr int Home = 307;
    static constexpr int End = 308;
    static constexpr int PreviousWindow = 309;
    static constexpr int NextWindow = 310;
    static constexpr int Insert = 312;
    static constexpr int BackTab = 315;
    static constexpr int PreviousPage = 333;
    static constexpr int NextPage = 334;

    // Ctrl with a letter: 'A' -> 1 ... 'Z' -> 26.
    static constexpr int Ctrl(char letter) { return (letter | 0x20) - 'a' + 1; }
};
