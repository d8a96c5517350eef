#include "ConferenceBridge.h"

#include "DynamicLibrary.h"
#include "ServiceMessages.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr const char* LibraryName = "KMXConf";

using ConnectEntry = int (*)(void** conference, const ConferenceBridge::Address*, const ConferenceBridge::Destination*,
                             int);
using DisconnectEntry = int (*)(void* conference);
using ListenEntry = int (*)(int);
using ShareEntry = int (*)(void* conference, void* window, int mode);

struct Entries {
    ConnectEntry connect = nullptr;
    DisconnectEntry disconnect = nullptr;
    ListenEntry listen = nullptr;
    ShareEntry share = nullptr;
};

DynamicLibrary library;
Entries entries;
bool loaded = false;
void* conference = nullptr;
std::string calledAddress;

template <typename F>
bool Resolve(const char* name, F& entry) {
    entry = reinterpret_cast<F>(library.Entry(name));
    return entry != nullptr;
}

int Warn(const char* text) {
    ServiceMessages::Show("", text);
    return -1;
}

}  // namespace

int ConferenceBridge::Load() {
    Unload();
    if (!library.Load(LibraryName)) return Warn("Impossibile caricare KMXConf");
    if (!Resolve("ConferenceConnectA3", entries.connect) || !Resolve("ConferenceDisconnect3", entries.disconnect) ||
        !Resolve("ConferenceListen3", entries.listen) || !Resolve("ConferenceShareWindow3", entries.share)) {
        Unload();
        return -1;
    }
    loaded = true;
    return 0;
}

void ConferenceBridge::Unload() {
    library.Unload();
    entries = Entries();
    loaded = false;
    conference = nullptr;
}

bool ConferenceBridge::IsLoaded() { return loaded; }

int ConferenceBridge::Listen() {
    if (!loaded || entries.listen(0) != 0) return Warn("Impossibile attivare NetMeeting");
    return 0;
}

int ConferenceBridge::Call(const std::string& address, int kind) {
    calledAddress = address;
    Address described;
    if (kind == IpAddress) {
        described.kind = 1;
        described.ip = ParseDottedAddress(calledAddress.c_str());
    } else {
        described.kind = kind == PhoneNumber ? 3 : 2;
        described.text = calledAddress.c_str();
    }
    Destination destination;
    void* opened = nullptr;
    if (!loaded || entries.connect(&opened, &described, &destination, 0) != 0)
        return Warn("Tentativo di chiamata fallito.");
    conference = opened;
    return 0;
}

int ConferenceBridge::HangUp() {
    if (!loaded || entries.disconnect(conference) != 0) return Warn("Chiusura chiamata fallita.");
    conference = nullptr;
    return 0;
}

int ConferenceBridge::ShareWindow(void* window) {
    if (!loaded || entries.share(conference, window, 1) != 0) return Warn("Condivisione applicazione fallita.");
    return 0;
}

int ConferenceBridge::UnshareWindow(void* window) {
    if (!loaded || entries.share(conference, window, 2) != 0) return Warn("Rimozione condivisione fallita.");
    return 0;
}

uint32_t ConferenceBridge::ParseDottedAddress(const char* text) {
    if (text == nullptr || *text == '\0') return 0;
    uint32_t result = 0;
    uint32_t group = 0;
    int groups = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ') continue;
        if (std::isdigit(static_cast<unsigned char>(*c))) {
            group = group * 10 + static_cast<uint32_t>(*c - '0');
            continue;
        }
        result = group | (result << 8);
        group = 0;
        if (++groups == 4) return result;
    }
    return group | (result << 8);
}
