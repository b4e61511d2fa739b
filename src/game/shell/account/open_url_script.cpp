/*
 * Opens the address found under the button's link setting and reports it to analytics. The chat
 * invitation also raises an event and marks the daily mission for joining.
 */
#include "game/shell/account/open_url_script.h"

#include "engine/platform/device.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "services/services.h"

namespace game {

void OpenUrlScript::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
}

void OpenUrlScript::OnClick() const {
    const std::string url = services::Settings().Text(link);
    Device::OpenUrl(url);
    AnalyticsManager::SendGoogleAnalytics("urlOpened", {{"urlString", url}});
    // Compares the setting's name, not the address, so the address can change freely.
    if (link == "links.chatInvite") {
        OnOpenDiscord.Raise(1);
        LoadManager::SetHadJoinDiscordDailyMission(true);
    }
}

REGISTER_COMPONENT(OpenUrlScript);

}  // namespace game
