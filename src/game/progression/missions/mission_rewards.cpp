/*
 * Turns a mission's reward into a payment, a spray of icons, a text and a sprite. One table gives
 * the content and the particle effect of each reward type, and both the display functions and the
 * safe payout read it. Paying and spraying are separate functions, so showing a reward does not
 * replace paying it.
 */
#include "game/progression/missions/mission_rewards.h"

#include <array>

#include "game/core/content/content_helper.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/wallet/money_manager.h"
#include "game/shop/safes/safe_manager.h"

namespace game {
namespace {

constexpr int LEAST_DIAMONDS = 2;

struct RewardKind {
    ContentType content;
    ParticleEffect effect;
};

const RewardKind& KindOf(MissionRewardType type) {
    // Indexed by the numeric value of the reward type, so the rows must stay in the order of that
    // enum: value 2 gives the bronze safes. A value above 6 makes at() throw.
    static constexpr std::array<RewardKind, 7> KINDS = {{
        {ContentType::Cash, ParticleEffect::Cash},
        {ContentType::Torches, ParticleEffect::Torches},
        {ContentType::BronzeSafes, ParticleEffect::BronzeSafe},
        {ContentType::SilverSafes, ParticleEffect::SilverSafe},
        {ContentType::Diamonds, ParticleEffect::Diamonds},
        {ContentType::GoldSafes, ParticleEffect::GoldSafe},
        {ContentType::DiamondSafes, ParticleEffect::DiamondSafe},
    }};
    return KINDS.at(static_cast<std::size_t>(type));
}

}  // namespace

void AddReward(const MissionReward& reward) {
    auto& wallet = *MoneyManager::instance;
    switch (reward.type) {
        case MissionRewardType::Cash:
            wallet.AddCash(reward.amount);
            break;
        case MissionRewardType::Torches:
            wallet.AddTorches(reward.amount);
            break;
        case MissionRewardType::Diamonds:
            wallet.AddDiamonds(reward.amount);
            // The diamonds are paid first and in any case. An amount of 1 is then reported, and 2
            // is not.
            if (reward.amount < LEAST_DIAMONDS) {
                ExceptionManager::SendOrangeError(
                    "Claiming mission diamonds reward - rewardAmount == 1",
                    ExceptionManager::PlayerAndBuild());
            }
            break;
        // The types left over are the safes. Their amount is stored as a double and is rounded to
        // a whole number of safes.
        default:
            SafeManager::instance->SafeOf(KindOf(reward.type).content)
                ->AddSafes(RoundToInt(reward.amount));
    }
}

void SprayReward(const MissionReward& reward, const Object& origin) {
    ParticleSystemManager::instance->InstantiateParticles(KindOf(reward.type).effect, origin,
                                                          ToInt(reward.amount));
}

std::string RewardText(const MissionReward& reward) {
    return fmt::format(
        "{} {}", KMBHelper::Create(reward.amount, true),
        ContentHelper::GetContentTypeString(KindOf(reward.type).content, ToInt(reward.amount)));
}

std::string RewardIcon(MissionRewardType type) {
    return ContentHelper::GetContentTypeAndBackgroundSprites(KindOf(type).content).sprite;
}

}  // namespace game
