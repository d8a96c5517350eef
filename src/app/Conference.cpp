#include "Conference.h"

#include "MainMenuBar.h"

#include "db/MessageCatalogue.h"
#include "framework/ConferenceBridge.h"
#include "kit/CMenuBar.h"

namespace {

constexpr int CallTitle = 1275;
constexpr int HangUpTitle = 1276;
constexpr int ShareTitle = 1277;
constexpr int StopSharingTitle = 1278;

std::string Text(int message) {
    const char* text = GetMessageText(static_cast<unsigned short>(message));
    return text ? text : "";
}

bool Begins(const std::string& text, char c) { return !text.empty() && text[0] == c; }

bool IsBlankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void AddBeforeExit(CMenuBar& bar, const CMenuItem& item) {
    if (CSubmenu* file = bar.FindMenu(MainMenuBar::FileMenu)) file->InsertBefore(MainMenuBar::Exit, item);
}

}  // namespace

Conference& Conference::Current() {
    static Conference conference;
    return conference;
}

Conference::Settings Conference::Settings::FromSlots(const std::string& s550, const std::string& s551,
                                                     const std::string& s552, const std::string& s553) {
    Settings settings;
    settings.enabled = Begins(s550, '1');
    settings.callMode = Begins(s551, '0');
    settings.byAddress = Begins(s552, '0');
    settings.peer = s553;
    return settings;
}

void Conference::Start(CMenuBar& bar, const Settings& settings) {
    settings_ = settings;
    sharing_ = false;
    if (!settings_.enabled || ConferenceBridge::Load() != 0) return;
    if (settings_.callMode) {
        if (!IsBlankText(settings_.peer)) {
            AddBeforeExit(bar, CMenuItem(Text(CallTitle) + settings_.peer, CallCommand, 'n'));
            AddBeforeExit(bar, CMenuItem(Text(HangUpTitle), HangUpCommand, 't'));
            AddBeforeExit(bar, CMenuItem::MakeSeparator());
            Call();
        }
    } else {
        ConferenceBridge::Listen();
    }
    AddBeforeExit(bar, CMenuItem(Text(ShareTitle), ShareCommand, 'v'));
    AddBeforeExit(bar, CMenuItem::MakeSeparator());
}

void Conference::Call() const {
    ConferenceBridge::Call(settings_.peer,
                           settings_.byAddress ? ConferenceBridge::IpAddress : ConferenceBridge::MachineName);
}

void Conference::HangUp() const { ConferenceBridge::HangUp(); }

void Conference::ToggleSharing(CMenuBar& bar, void* window) {
    if (sharing_) {
        if (ConferenceBridge::UnshareWindow(window) != 0) return;
        bar.SetTitle(ShareCommand, Text(ShareTitle));
        sharing_ = false;
    } else {
        if (ConferenceBridge::ShareWindow(window) != 0) return;
        bar.SetTitle(ShareCommand, Text(StopSharingTitle));
        sharing_ = true;
    }
}
