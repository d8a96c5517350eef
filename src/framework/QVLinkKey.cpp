#include "QVLinkKey.h"

#include "IniFile.h"
#include "Rc4.h"
#include "SecureRandom.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kFirstFree = 3;                // bytes 0-2 record the positions
constexpr int kLastFree = QVLinkKey::BlockSize - 2;  // byte 31 is the check sum
constexpr int kFieldSize[3] = {6, 4, 1};    // code, version and zeros, edition
constexpr unsigned char kEditions[2] = {0x11, 0x22};

std::string& CipherKeyText() {
    static std::string text = QVLinkKey::DefaultCipherKey();
    return text;
}

unsigned char CheckSum(const unsigned char* block) {
    unsigned sum = 0;
    for (int i = 0; i < QVLinkKey::BlockSize - 1; ++i) sum += static_cast<unsigned>(i + 1) * block[i];
    return static_cast<unsigned char>(sum & 0xFF);
}

void Encipher(unsigned char* block) {
    const std::string& key = CipherKeyText();
    Rc4Apply(block, QVLinkKey::BlockSize, reinterpret_cast<const unsigned char*>(key.data()), key.size());
}

}  // namespace

QVLinkKey::QVLinkKey(const char* code4, const char* code2, bool secondEdition) {
    std::memset(payload_, 0, sizeof payload_);
    for (int i = 0; i < 4 && code4 && code4[i]; ++i) payload_[i] = static_cast<unsigned char>(code4[i]);
    for (int i = 0; i < 2 && code2 && code2[i]; ++i) payload_[4 + i] = static_cast<unsigned char>(code2[i]);
    payload_[6] = 4;
    payload_[7] = 53;
    payload_[10] = kEditions[secondEdition ? 1 : 0];
}

bool QVLinkKey::Build() {
    key_.clear();
    unsigned char block[BlockSize];
    if (!SecureRandom::Fill(block, sizeof block)) return false;
    // The three fields in a random order, with the spare bytes spread at random between them.
    int order[3] = {0, 1, 2};
    for (int i = 2; i > 0; --i) {
        int j = static_cast<int>(SecureRandom::Below(static_cast<unsigned>(i + 1)));
        std::swap(order[i], order[j]);
    }
    int spare = (kLastFree - kFirstFree + 1) - (kFieldSize[0] + kFieldSize[1] + kFieldSize[2]);
    int at = kFirstFree;
    const unsigned char* field[3] = {payload_, payload_ + 6, payload_ + 10};
    for (int k = 0; k < 3; ++k) {
        int gap = static_cast<int>(SecureRandom::Below(static_cast<unsigned>(spare + 1)));
        spare -= gap;
        at += gap;
        block[order[k]] = static_cast<unsigned char>(at);
        std::memcpy(block + at, field[order[k]], static_cast<size_t>(kFieldSize[order[k]]));
        at += kFieldSize[order[k]];
    }
    block[BlockSize - 1] = CheckSum(block);
    Encipher(block);
    char hex[3];
    for (unsigned char b : block) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        key_ += hex;
    }
    return true;
}

bool QVLinkKey::Read(const std::string& key, std::string& code4, std::string& code2, int& major, int& minor,
                     int& edition) {
    if (key.size() != static_cast<size_t>(KeySize)) return false;
    unsigned char block[BlockSize];
    for (int i = 0; i < BlockSize; ++i) {
        unsigned value = 0;
        if (std::sscanf(key.c_str() + 2 * i, "%2X", &value) != 1) return false;
        block[i] = static_cast<unsigned char>(value);
    }
    Encipher(block);
    if (CheckSum(block) != block[BlockSize - 1]) return false;
    for (int f = 0; f < 3; ++f) {
        if (block[f] < kFirstFree || block[f] + kFieldSize[f] - 1 > kLastFree) return false;
    }
    const unsigned char* c = block + block[0];
    const unsigned char* v = block + block[1];
    code4.assign(reinterpret_cast<const char*>(c), 4);
    code2.assign(reinterpret_cast<const char*>(c + 4), 2);
    major = v[0];
    minor = v[1];
    edition = block[block[2]];
    return v[2] == 0 && v[3] == 0;
}

void QVLinkKey::LoadCipherKey(const std::string& profileFile) {
    std::string text = IniFile::Read(profileFile, "WEBLINK", "CIPHERKEY", DefaultCipherKey());
    SetCipherKey(text);
}

void QVLinkKey::SetCipherKey(const std::string& text) {
    CipherKeyText() = text.empty() ? std::string(DefaultCipherKey()) : text;
}

const std::string& QVLinkKey::CipherKey() {
    return CipherKeyText();
}

const char* QVLinkKey::DefaultCipherKey() {
    return "Tlv#WebK3y!4530";
}
