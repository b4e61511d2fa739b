/*
 * Fills one row with a player and their rank, as a medal picture for the first three ranks and as
 * a number or a dash otherwise, and opens the matching profile when the row is tapped.
 */
#include "game/fights/rank_list/rank_list_player_script.h"

#include "game/clubs/members/player_info_script.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"

namespace game {

REGISTER_COMPONENT(RankListPlayerScript);

namespace {

constexpr std::array MEDAL_IMAGES{"icons/medal-gold", "icons/medal-silver", "icons/medal-bronze"};

}  // namespace

RankListPlayerScript::RankListPlayerScript(Object object)
    : PlayerRow(std::move(object), true, "Failed to load a club in the player rank lists") {}

void RankListPlayerScript::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
}

void RankListPlayerScript::SetUser(const User& shown, int rank) {
    ShowUser(shown);
    const bool medal = rank >= 1 && rank <= std::ssize(MEDAL_IMAGES);
    // Ranks count from 1 and the pictures from 0: rank 3 takes MEDAL_IMAGES[2], while rank 4 has
    // no medal and shows its number.
    rankImage.SetSprite(medal ? MEDAL_IMAGES[rank - 1] : "");
    rankText.Set(rank > 0 ? std::to_string(rank) : "-");
    rankText.SetActive(!medal);
}

void RankListPlayerScript::OnClick() const {
    if (user.firebaseId == PlayerProfileManager::instance->FirebaseId()) {
        ReferenceManager::instance->PlayerProfileButton().Click();
    } else {
        CreatePanel::PlayerCard(user, ShownClub());
    }
}

}  // namespace game
