#pragma once
#include <cstdint>
#include <string>

// The optional conference library KMXConf, loaded by name when the user's settings ask for
// conferences (slot 550): calls a peer by network address or machine name, hangs up, answers calls
// and shares the program's main window. Every failure shows a warning box without caption and
// answers -1; a missing library is said at load, a missing entry is silent.
class ConferenceBridge {
public:
    // The address kinds of a call.
    enum AddressKind : int { IpAddress = 0, MachineName = 1, PhoneNumber = 2 };

    // The layout the library's entries take: the address (its kind and, for an IP address, the
    // number, else the text) and the caller's description.
    struct Address {
        uint32_t size = sizeof(Address);
        uint32_t kind = 0;  // 1 IP address, 2 machine name, 3 telephone number
        uint32_t ip = 0;
        const char* text = nullptr;
    };
    struct Destination {
        uint32_t size = sizeof(Destination);
        uint32_t flags = 1;
        char localName[144] = {};
    };

    static int Load();
    static void Unload();
    static bool IsLoaded();
    static int Listen();
    static int Call(const std::string& address, int kind);
    static int HangUp();
    static int ShareWindow(void* window);
    static int UnshareWindow(void* window);
    // "10.0.0.1" as the number whose bytes from the highest are 10, 0, 0, 1; blanks skipped; 0 for
    // an empty text.
    static uint32_t ParseDottedAddress(const char* text);
};
