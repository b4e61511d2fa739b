/*
 * Draws a player's card from the user and club it holds. SetUser replaces both and redraws
 * everything at once, while the fight record and the goons' ranks are loaded separately. As a card
 * can be given another player meanwhile, a late rank is checked against the current one before it
 * is drawn.
 */
#include "game/clubs/members/player_info_script.h"

#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/reads.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/clubs/reports/report_button_script.h"
#include "game/clubs/views/country_tag.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/fights/scores/won_drew_lost_loader.h"
#include "game/goons/definitions/goon_data.h"
#include "game/shell/popups/create_panel.h"

namespace game {

REGISTER_COMPONENT(PlayerInfoScript);

void PlayerInfoScript::SetUser(User shown, ClubFirebasePart shownClub) {
    user = std::move(shown);
    clubFirebasePart = std::move(shownClub);
    UpdateUI();
}

Task<> PlayerInfoScript::LoadUser(std::string userId) {
    const auto read = RealtimeSaveManager::ReadUser(std::move(userId));
    co_await read.Settled();
    if (!read.Failed() && read.Result()) {
        SetUser(*read.Result());
    }
}

void PlayerInfoScript::UpdateUI() {
    playerIconImage.SetSprite(PlayerProfileManager::GetPlayerIcon(user.playerIcon));
    // The role says nothing for a player in no club, which a club id of 0 marks, so the icon is
    // cleared.
    clubRankIcon.SetSprite(user.clubId != 0 ? PlayerProfileManager::GetClubRankIcon(user.clubRole)
                                            : "");
    usernameText.SetPlain(user.username);
    mmrText.Set(ToText(user.MMR));
    goonPowerText.Set(ToText(user.goonPower));
    ShowCountry(country, user.country);
    UpdateClubUI();
    UpdateTopGoonsUI();
    wonDrewLost.RequireComponent<WonDrewLostLoader>()->LoadData(user.firebaseId);
}

void PlayerInfoScript::UpdateClubUI() const {
    // An empty name stands for no club. The parts below are filled all the same, unseen.
    club.SetActive(!clubFirebasePart.clubName.empty());
    club.GetComponentInChildren<SetIndexAsUV>()->ShowClub(clubFirebasePart);
    club.Find<Text>("clubNameText").SetPlain(clubFirebasePart.clubName);
    club.Find<Text>("clubMessageText").SetPlain(clubFirebasePart.clubMessage);
}

// A cell stands for a place in the team, so a gap there is a gap here.
void PlayerInfoScript::UpdateTopGoonsUI() {
    const auto& defenders = user.defenseTeam.defenseTeam;
    for (std::size_t place = 0; place < topGoons.size(); ++place) {
        const Object& cell = topGoons[place];
        // Places past the end of the team and ids without a definition both give null, and so an
        // empty cell.
        const GoonData* goon =
            place < defenders.size() ? GoonData::FindById(defenders[place].goonId) : nullptr;
        cell.Set("portrait", goon ? goon->icon : "");
        // Cleared first because the rank arrives later; until then the cell would show that of the
        // goon before it.
        cell.Set("rank", "");
        if (goon) {
            cell.Set("rarity", goon->baseRarity);
            // Not awaited, so the cells' reads run side by side and each rank appears when its own
            // is done.
            LoadAndUpdateRankSprite(cell, goon->id);
        }
    }
}

Task<> PlayerInfoScript::LoadAndUpdateRankSprite(Object cell, int goonId) {
    // A copy, since user may be someone else once the read settles. The comparison below then
    // drops the result.
    const std::string owner = user.firebaseId;
    const auto read =
        (RealtimeSaveManager::usersPath / owner / "goons" / goonId / "essenceLevel").Read();
    co_await read.Settled();
    if (read.Failed() || owner != user.firebaseId) {
        co_return;
    }
    const auto& epaulettes = SpriteManager::Get().essenceEpaulettes;
    const auto level = static_cast<std::size_t>(RealtimeSaveManager::IntOr(read.Result(), 0));
    // A missing level counts as 0, and one out of range falls back to the first sprite: with six
    // sprites, 5 gives the last and 6 the first. A negative level turns huge in the cast and ends
    // there too. The list must hold at least one sprite.
    cell.Set("rank", epaulettes[level < epaulettes.size() ? level : 0]);
}

Task<> CreatePanel::PlayerCard(User user, ClubFirebasePart club) {
    const PopUp popup = co_await Open("UI_PU_PlayerCard");
    popup->Self().GetComponentInChildren<PlayerInfoScript>()->SetUser(user, club);
    popup->CloseOnBack();
    // The press comes after this coroutine has ended, so the handler keeps its own copies of the
    // player and club.
    popup->CloseOnConfirm([user, club] { PlayerReport(user, club); });
}

}  // namespace game
