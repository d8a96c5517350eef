#include "QVAppearance.h"

#include "IniFile.h"
#include "TextAndAmount.h"
#include "UserSettings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

QVAppearance Appearance;

namespace {
struct SchemaColours {
    unsigned background;
    unsigned focus;
};
constexpr SchemaColours kSchemas[6] = {
    {0x0AC0C0C0, 0x01FF0000}, {0x0CC8B4A0, 0x0D3C640F}, {0x0CB4C8C8, 0x0D0050AA},
    {0x0CA0BECC, 0x030000FF}, {0x0CA0BEDC, 0x030000FF}, {0x12F0F0F0, 0x030000FF},
};

const SchemaColours& ColoursOf(int schema) {
    return kSchemas[schema >= 0 && schema <= 5 ? schema : 0];
}

const char* YesNo(bool on) { return on ? "yes" : "no"; }
}  // namespace

QVAppearance::QVAppearance() {
    Reset();
}

void QVAppearance::Reset() {
    schema_ = 5;
    version2_ = false;
    bold_ = false;
    fixed_ = false;
    navigator_ = false;
    flat_ = true;
    viewerType_ = 0;
}

void QVAppearance::SetVersion2Schema(bool on) {
    if (!on) {
        Reset();
        return;
    }
    version2_ = true;
    schema_ = 0;
    bold_ = true;
    fixed_ = true;
    flat_ = false;
}

int QVAppearance::SetColorSchema(int n) {
    schema_ = n >= 0 && n <= 5 ? n : 5;
    return n;
}

unsigned QVAppearance::GetBackgroundColor() const {
    return ColoursOf(schema_).background;
}

unsigned QVAppearance::GetFocusColor() const {
    return ColoursOf(schema_).focus;
}

bool QVAppearance::SetFileName(const char* name, size_t length) {
    if (!name || length > MaxFileName) {
        fileName_.clear();
        return false;
    }
    fileName_.assign(name, length);
    return true;
}

std::string QVAppearance::Read(const char* section, const char* key, const char* fallback) const {
    return IniFile::Read(fileName_, section, key, fallback).substr(0, 63);  // a 64-byte read buffer
}

bool QVAppearance::ReadYes(const char* section, const char* key, const char* fallback) const {
    std::string value = Read(section, key, fallback);
    return !value.empty() && (value[0] == 'y' || value[0] == 'Y');
}

bool QVAppearance::Write(const char* section, const char* key, const char* value) const {
    return IniFile::Write(fileName_, section, key, value);
}

bool QVAppearance::Load() {
    Reset();
    if (IsBlank(fileName_.c_str())) return false;
    if (std::atoi(Read("GLOBAL", "INIFILEVERSION", "0").c_str()) == 0) return false;
    SetVersion2Schema(ReadYes("APPEARANCE", "ISV2COLORSCHEMA", "no"));
    if (!version2_) {
        if (ReadYes("APPEARANCE", "ENABLECOLORSCHEMA", "yes")) SetVersion2Schema(false);
        SetColorSchema(std::atoi(Read("APPEARANCE", "COLORSCHEMANO", "5").c_str()));
        flat_ = ReadYes("APPEARANCE", "ISFLATSTYLE", "yes");
        bold_ = ReadYes("APPEARANCE", "ISBOLD", "no");
        fixed_ = ReadYes("APPEARANCE", "ISFIXED", "no");
        if (flat_) {
            fixed_ = false;
            bold_ = false;
            version2_ = false;
        }
    }
    navigator_ = ReadYes("APPEARANCE", "ENABLEKMXNAV", "yes");
    std::string viewer = Read("PDF", "VIEWERTYPE", "0");
    viewerType_ = viewer[0] == '1' ? 1 : viewer[0] == '2' ? 2 : 0;
    return true;
}

bool QVAppearance::Save() const {
    if (IsBlank(fileName_.c_str())) return false;
    if (!Write("GLOBAL", "INIFILEVERSION", "1")) return false;
    if (version2_) {
        if (!Write("APPEARANCE", "ISV2COLORSCHEMA", "yes")) return false;
    } else {
        char number[16];
        std::snprintf(number, sizeof number, "%d", schema_);
        if (!Write("APPEARANCE", "ISV2COLORSCHEMA", "no") || !Write("APPEARANCE", "ENABLECOLORSCHEMA", "yes") ||
            !Write("APPEARANCE", "COLORSCHEMANO", number) || !Write("APPEARANCE", "ISFLATSTYLE", YesNo(flat_)) ||
            !Write("APPEARANCE", "ISBOLD", YesNo(bold_ && !flat_)) ||
            !Write("APPEARANCE", "ISFIXED", YesNo(fixed_ && !flat_))) {
            return false;
        }
    }
    if (!Write("APPEARANCE", "ENABLEKMXNAV", YesNo(navigator_))) return false;
    char viewer[16];
    std::snprintf(viewer, sizeof viewer, "%1d", viewerType_ >= 0 && viewerType_ <= 2 ? viewerType_ : 0);
    return Write("PDF", "VIEWERTYPE", viewer);
}

void QVAppearance::CopyFrom(const QVAppearance& other) {
    // Every value as the other holds it: applying the version-2 flag through SetVersion2Schema
    // would reset the schema and fonts just copied.
    schema_ = other.schema_;
    bold_ = other.bold_;
    fixed_ = other.fixed_;
    version2_ = other.version2_;
    navigator_ = other.navigator_;
    flat_ = other.flat_;
    fileName_ = other.fileName_;
    viewerType_ = other.viewerType_;
}

bool QVAppearance::ChoosePdfViewer(bool companySetting) const {
    switch (viewerType_) {
        case 0: return companySetting;
        case 2: return true;
        default: return false;
    }
}

bool QVAppearance::LoadAtStartUp() {
    bool loaded = Load();
    if (!loaded) {
        char old[UserSettingSize];
        ReadUserSetting(555, old);
        TakeOldSetting(old);
    }
    Save();
    return loaded;
}

void QVAppearance::TakeOldSetting(const char* text) {
    char old[33] = {};
    std::strncpy(old, text ? text : "", 32);
    if (old[0] == '2') {
        SetVersion2Schema(true);
    } else if (old[0] == '1') {
        SetVersion2Schema(false);
        bold_ = old[1] == '1';
        fixed_ = old[2] == '1';
        char number[5] = {};
        std::memcpy(number, old + 3, 4);
        if (std::strlen(old) > 3 && !IsBlank(number)) SetColorSchema(std::atoi(number));
        flat_ = false;
    } else {
        Reset();
    }
    navigator_ = std::strlen(old) > 7 && old[7] == '1';
}
