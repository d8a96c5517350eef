#pragma once
#include <string>

class CMenuBar;

// The conference with a colleague's machine that the user's settings ask for (slots 550 to 553):
// at start-up the library is loaded and, in call mode, the peer is called at once, in answer mode
// calls are awaited; the file menu then offers calling again, hanging up and sharing the program's
// main window.
class Conference {
public:
    static constexpr long CallCommand = 5136;
    static constexpr long HangUpCommand = 5137;
    static constexpr long ShareCommand = 5138;

    static Conference& Current();

    // The settings of slots 550 (character 0 '1': conferences on), 551 ('0': call mode), 552 ('0':
    // the peer is a numeric address) and 553 (the peer).
    struct Settings {
        bool enabled = false;
        bool callMode = false;
        bool byAddress = false;
        std::string peer;
        static Settings FromSlots(const std::string& s550, const std::string& s551, const std::string& s552,
                                  const std::string& s553);
    };

    // Loads the library when the settings ask for it and adds the conference entries to the file
    // menu before "Esci": in call mode with a peer, "call" and "hang up" with a separator, and the
    // peer is called; in answer mode calls are awaited; in both the sharing entry and a separator.
    void Start(CMenuBar& bar, const Settings& settings);
    void Call() const;
    void HangUp() const;
    // Shares the window or stops sharing it, and retitles the entry when that succeeded.
    void ToggleSharing(CMenuBar& bar, void* window);

    bool Enabled() const { return settings_.enabled; }
    bool Sharing() const { return sharing_; }
    void Reset() { *this = Conference(); }

private:
    Settings settings_;
    bool sharing_ = false;
};
