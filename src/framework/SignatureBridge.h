#pragma once

// The optional digital-signature library QVDGTPRS, loaded by name at start-up; its absence is
// silent. Its one entry identifies the user by his signature device: it fills a text with the user
// code, "#" and the device's key, and answers a negative value on failure, else 0 or the length of
// the password to use.
class SignatureBridge {
public:
    static constexpr int TextSize = 256;

    // True when loaded (also when it was already); false when the library or its entry is missing.
    static bool Load();
    static void Unload();
    static bool IsLoaded();
    // The entry with the colour schema, the fixed-pitch and bold switches and a text of TextSize
    // bytes; 0 when the library is not loaded.
    static int Login(int schema, int fixed, int bold, char* text);
};

// Set once a sign-in was completed by the signature device.
extern bool SignatureLoginMarker;
