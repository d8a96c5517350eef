#pragma once
#include <string>

// The one-time key that identifies the installation to the maker's web services, appended to their
// links as the query parameter "k" (and shown in the version window).
//
// A 32-byte block of random bytes from the operating system's generator carries, at positions
// chosen anew for every key, the installation code (four and two characters), the program version
// (4 and 53), two zero bytes and the edition number; its bytes 0 to 2 record those positions and
// byte 31 a weighted check sum. The block is enciphered with RC4 under the cipher key text and
// written as 64 upper-case hexadecimal characters.
class QVLinkKey {
public:
    static constexpr int BlockSize = 32;
    static constexpr int KeySize = 2 * BlockSize;

    QVLinkKey(const char* installationCode4, const char* installationCode2, bool secondEdition);

    // Builds a new key; false when the operating system's generator failed (the key is then empty).
    bool Build();
    const std::string& Key() const { return key_; }

    // The cipher key text shared with the web services: a setting (section WEBLINK, key CIPHERKEY of
    // the given profile file); the built-in text when the file does not set it.
    static void LoadCipherKey(const std::string& profileFile);
    static void SetCipherKey(const std::string& text);
    static const std::string& CipherKey();
    // The built-in cipher key text.
    static const char* DefaultCipherKey();

    // Deciphers a key and checks it: the block's check sum and position record; the fields are
    // returned. This is what the web services do with a key; tests check keys with it.
    static bool Read(const std::string& key, std::string& code4, std::string& code2, int& major, int& minor,
                     int& edition);

private:
    unsigned char payload_[11];  // code (6), version (2), two zeros, edition
    std::string key_;
};
