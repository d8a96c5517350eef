#pragma once
#include <cstdint>
#include <string>

// One entry of a menu: its title (with "&" before the mnemonic letter), its tag (the command it
// sends, 0 for a separator), its mnemonic key and its flags.
class CMenuItem {
public:
    static constexpr uint32_t Enabled = 0x1;
    static constexpr uint32_t Checked = 0x2;
    static constexpr uint32_t Checkable = 0x4;
    static constexpr uint32_t Separator = 0x8;
    // The entry stands for a nested submenu of the same tag (CSubmenu::AppendSubmenu).
    static constexpr uint32_t Submenu = 0x10;

    CMenuItem() = default;
    CMenuItem(std::string title, long tag, int key = 0, uint32_t flags = Enabled)
        : title_(std::move(title)), tag_(tag), key_(key), flags_(flags) {}
    // An entry with an empty title, tag 0, key 32 and the separator flag.
    static CMenuItem MakeSeparator() { return CMenuItem("", 0, ' ', Separator); }

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    long Tag() const { return tag_; }
    int Key() const { return key_; }
    uint32_t Flags() const { return flags_; }
    bool IsEnabled() const { return (flags_ & Enabled) != 0; }
    bool IsChecked() const { return (flags_ & Checked) != 0; }
    bool IsCheckable() const { return (flags_ & Checkable) != 0; }
    bool IsSeparator() const { return (flags_ & Separator) != 0; }
    bool IsSubmenu() const { return (flags_ & Submenu) != 0; }
    void Enable(bool on) { Set(Enabled, on); }
    void Check(bool on) { Set(Checked, on); }

private:
    void Set(uint32_t flag, bool on) { flags_ = on ? (flags_ | flag) : (flags_ & ~flag); }

    std::string title_;
    long tag_ = 0;
    int key_ = 0;
    uint32_t flags_ = Enabled;
};
