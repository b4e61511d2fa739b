/*
 * Fills the player's own screen each time it is enabled. Name, picture and scores come straight
 * from the local profile, and the collection bars from the loaded goon and item data. The club has
 * to be read from the database, so its area shows a loading state until the answer arrives. The
 * popups for picture and name call UpdateUI again after a change.
 */
#include "game/progression/profile/player_profile_script.h"

#include "game/cloud/gateway/reads.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/clubs/search/copy_to_clipboard.h"
#include "game/clubs/views/country_tag.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/strings.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/progression/profile/profile_popups.h"
#include "game/shell/popups/close_pop_up_button_script.h"

namespace game {
namespace {

void ShowId(const Text& text, const Object& copyButton, const std::string& label, std::int64_t id) {
    text.Set(fmt::format("{}: {}", label, id));
    // Only the bare number is copied, without the label that the text shows before it.
    copyButton.RequireComponent<CopyToClipboard>()->textToCopy = std::to_string(id);
}

void ShowShare(const Slider& bar, const std::string& label, int owned, std::size_t all) {
    // Both counts become floats first, as whole-number division would give 0 for every incomplete
    // collection. Owning 3 of 12 fills the bar to 0.25 and reads 3/12 after the label.
    bar.SetValue(static_cast<float>(owned) / static_cast<float>(all));
    bar.Set("text", fmt::format("{}: {}/{}", label, owned, all));
}

}  // namespace

void PlayerProfileScript::OnCreated() {
    changePictureButton.OnClick(this, [] { CreatePanel::ChangeAppearance(); });
    changeNameButton.OnClick(this, [] { CreatePanel::ChangeNameAndCountry(); });
}

void PlayerProfileScript::Open() const {
    Self().RequireComponent<ClosePopUpButtonScript>()->Open();
}

void PlayerProfileScript::OnEnabled() {
    // Goes back to the home page, whichever tab was open when the screen was last left.
    homePage.Click();
    UpdateUI();
    UpdateCollectionTexts();
    const bool inClub = PlayerProfileManager::instance->IsInClub();
    // Set before the read starts, so that a club shown earlier is not left standing while the new
    // answer is awaited.
    ShowClubState(inClub ? loadingClubScreen : noClubScreen);
    if (inClub) {
        Run(LoadThisUsersClub());
    }
    AnalyticsManager::SendGoogleAnalytics("playerProfileOpened");
}

// Draws only from the local profile and reads nothing from the database, so it can be called after
// each change. The club panel and the collection bars are not touched.
void PlayerProfileScript::UpdateUI() const {
    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    Find<Image>("playerIconImage").SetSprite(profile.GetPlayerIcon(profile.PlayerIcon()));
    Find<Image>("clubRankIcon").SetSprite(profile.GetClubRankIcon());
    Find<Text>("usernameText").SetPlain(profile.Username());
    Find<Text>("mmrText").Set(ToText(profile.PlayerMMR()));
    Find<Text>("goonPowerText").Set(ToText(profile.PlayerGoonPower()));
    Find<Text>("playerLevelText")
        .Set(fmt::format("{} {}", Strings::Level(), profile.PlayerMissionLevel()));
    ShowId(Find<Text>("userIdText"), Find("copyToClipboardPlayerId"), Strings::PlayerId(),
           profile.UserId());
    ShowCountry(Find("country"), profile.Country());

    // The first name is free, and is asked for when the tutorial ends.
    changeNameButton.SetActive(!profile.Username().empty());
}

void PlayerProfileScript::UpdateCollectionTexts() const {
    ShowShare(Find<Slider>("goonsText"), Strings::Goons(),
              GoonScript::GetNumberOfGoonsInPossession(),
              AddressablesManager::LoadedGoonData().size());
    ShowShare(Find<Slider>("itemsText"), Strings::Items(),
              ItemScript::GetNumberOfItemsInPossession(),
              AddressablesManager::LoadedItemData().size());
}

// Ends in one of three ways. A club that is found fills the panel and shows it, an empty result
// shows the screen for players without a club, and a failed read leaves the loading screen up.
Task<> PlayerProfileScript::LoadThisUsersClub() {
    const auto read = RealtimeSaveManager::ReadClub(PlayerProfileManager::instance->ClubId());
    co_await read.Settled();
    // Settled waits without passing on a failure, so Failed must be asked before the result is
    // used.
    if (read.Failed()) {
        co_return;
    }
    if (read.Result()) {
        // The panel is filled before it is made visible, so it never appears with old contents.
        UpdateClubUI(*read.Result());
    }
    ShowClubState(read.Result() ? clubPanel : noClubScreen);
}

void PlayerProfileScript::UpdateClubUI(const ClubFirebasePart& club) const {
    clubPanel.GetComponentInChildren<SetIndexAsUV>()->ShowClub(club);
    clubPanel.Find<Text>("clubNameText").SetPlain(club.clubName);
    clubPanel.Find<Text>("clubRatingText").Set(ToText(club.clubRating));
    ShowId(clubPanel.Find<Text>("clubIdText"), clubPanel.Find("copyToClipboardPlayerClubId"),
           Strings::ClubId(), club.clubId);
}

// The three states exclude one another: the given one is switched on and the other two off.
void PlayerProfileScript::ShowClubState(const Object& state) const {
    for (const Object& each : {noClubScreen, loadingClubScreen, clubPanel}) {
        each.SetActive(each == state);
    }
}

REGISTER_COMPONENT(PlayerProfileScript);

}  // namespace game
