/*
 * Loads the trophy road, tracks which of its rewards are claimed, and pays them out. Thresholds
 * serve as keys both in the claimed set and in the save. OnFrame keeps noting the next reward
 * ahead, and OnEnabled compares that note with the rating after a fight to decide on a banner.
 */
#include "game/fights/trophy_road/pvp_trophy_rewards_manager.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/core/content/content_helper.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "services/database/snapshot.h"

namespace game {

REGISTER_COMPONENT(PvpTrophyRewardsManager);

namespace {

std::vector<TrophyRoadReward> ReadRoad() {
    std::vector<TrophyRoadReward> road;
    for (const DataNode& node : DataNode::Load("data/fights/trophy_road.json").Items()) {
        const int mmr = node["mmr"].Int();
        // Strictly ascending, so a second node at 250 is rejected. Next() needs the order, and
        // claims need each threshold to be unique.
        node.Require(road.empty() || road.back().mmr < mmr, "must lie above the node before it");
        road.push_back({mmr, ContentHelper::ReadContent(node)});
    }
    return road;
}

void ShowClaimableOverlay(const Content& content) {
    const Object banner = Object::Instantiate("UI_PU_I_PvpTrophyRoadRewardClaimableOverlay",
                                              GameManager::instance->SafeArea());
    const auto sprites = ContentHelper::GetContentTypeAndBackgroundSprites(content.contentType);
    banner.Find<Image>("icon").SetSprite(sprites.sprite);
    banner.Find<Image>("background").SetSprite(sprites.backgroundSprite);
    banner.Find<Text>("text").Set(
        fmt::format("{} {}", content.amount,
                    ContentHelper::GetContentTypeString(content.contentType, content.amount)));
    // The banner removes itself when it signals its end; the handler holds its own copy of the
    // handle, as the local one is gone by then.
    banner.Signal("finished").Add(GameManager::instance.Get(), [banner](const Value::List&) {
        banner.Release();
    });
}

}  // namespace

const std::vector<TrophyRoadReward>& TrophyRoadReward::All() {
    static const FreshlyRead<std::vector<TrophyRoadReward>> road(ReadRoad);
    return road.Get();
}

const TrophyRoadReward* TrophyRoadReward::Next(float rating) {
    const auto next =
        std::ranges::find_if(All(), [rating](const auto& node) { return node.mmr > rating; });
    return next == All().end() ? nullptr : &*next;
}

void PvpTrophyRewardsManager::LoadClaimed(const services::Snapshot& snapshot) {
    claimed.clear();
    // Goes by the nodes of the road, so saved claims for thresholds no longer on it are ignored.
    for (const TrophyRoadReward& reward : TrophyRoadReward::All()) {
        if (snapshot.Child(reward.mmr).Bool()) {
            claimed.insert(reward.mmr);
        }
    }
}

bool PvpTrophyRewardsManager::Claimable(const TrophyRoadReward& reward) const {
    return !Claimed(reward) && PlayerProfileManager::instance->PlayerMMR() >= reward.mmr;
}

void PvpTrophyRewardsManager::Claim(const TrophyRoadReward& reward) {
    if (!Claimable(reward)) {
        return;
    }
    // Recorded before the reward is given, so a repeated call stops at the check above and can't
    // pay twice.
    claimed.insert(reward.mmr);
    RealtimeSaveManager::SaveTrophyRoadRewardClaimed(reward.mmr);
    reward.content.GiveReward();
}

void PvpTrophyRewardsManager::OnFrame() {
    // Stands still while the object is hidden, and so still holds the value from before the fight
    // when OnEnabled runs.
    nextBeforeFight = TrophyRoadReward::Next(PlayerProfileManager::instance->PlayerMMR());
}

void PvpTrophyRewardsManager::OnEnabled() {
    // With a node at 250, going from 240 to 260 shows the banner. If a fight passes several nodes,
    // only the first is announced. The note is null before the first frame and past the end of the
    // road.
    if (nextBeforeFight && Claimable(*nextBeforeFight)) {
        ShowClaimableOverlay(nextBeforeFight->content);
    }
}

}  // namespace game
