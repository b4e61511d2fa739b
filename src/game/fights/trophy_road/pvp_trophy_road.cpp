/*
 * Draws the trophy road as a scrolling strip, on which PlaceOf turns ratings into positions.
 * PvpTrophyRoad centers the strip on the player's rating when it opens, and ShowNodesInView makes
 * or hides nodes as it scrolls. Each TrophyRoadRewardView shows one reward and leaves the claim to
 * PvpTrophyRewardsManager, whose answers also decide how the node looks.
 */
#include <map>

#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/content/content_holder.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/fights/trophy_road/pvp_trophy_rewards_manager.h"
#include "game/shell/animations/pulse_animation.h"

namespace game {
namespace {

constexpr float NODE_SPACING = 302;
// This much rating takes up one NODE_SPACING of the strip.
constexpr float RATING_PER_NODE = 250;
constexpr int ROUND_RATING = 1000;
constexpr float SCROLL_BACK_SECONDS = 0.5f;

// Where a rating lies along the strip, which has half a node to spare at either end.
float PlaceOf(float rating) {
    // Ratings past the last node stop there, and the road must have at least one node. A rating of
    // 500 lies at (500 / 250 + 0.5) * 302 = 755, and 0 lies at 151.
    const float onRoad = std::clamp<float>(rating, 0, TrophyRoadReward::All().back().mmr);
    return (onRoad / RATING_PER_NODE + 0.5f) * NODE_SPACING;
}

float Rating() {
    return PlayerProfileManager::instance->PlayerMMR();
}

}  // namespace

// One node of the road, which pays when tapped.
class TrophyRoadRewardView : public Component {
public:
    using Component::Component;

    void Init(const TrophyRoadReward& shown);

private:
    void OnEnabled() override;

    void Claim();
    void UpdateUI() const;

    // Null until Init, which OnEnabled has to allow for.
    const TrophyRoadReward* reward = nullptr;

    Button button = Find<Button>("claimButton");
    Image backgroundClaimedIndicator = Find<Image>("backgroundClaimedIndicator");
};

// The strip of rewards, which opens on the player's rating. Only the nodes in view are shown.
class PvpTrophyRoad : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override;

    float OwnOffset() const;
    Task<> ScrollBack();
    void ShowNodesInView();

    std::map<int, Object> views;  // By threshold; each is made as it first comes near.
    // Kept so that a tap can tell whether a scroll is still running.
    Task<> scrollingBack;

    ScrollView scrollRect = Find<ScrollView>("road");
    Text ratingText = Find<Text>("ratingText");
    Text nextRewardText = Find<Text>("nextRewardText");
};

REGISTER_COMPONENT(TrophyRoadRewardView);
REGISTER_COMPONENT(PvpTrophyRoad);

void TrophyRoadRewardView::Init(const TrophyRoadReward& shown) {
    reward = &shown;
    Self().SetName(fmt::format("node{}", shown.mmr));
    // Half a spacing before its place: the node for 500 is set at 755 - 151 = 604.
    Self().SetPosition({PlaceOf(shown.mmr) - NODE_SPACING / 2, 0});
    // Thresholds such as 1000 and 2000 stand out; 1250 leaves 250 and doesn't.
    Self().Set("major", shown.mmr % ROUND_RATING == 0);
    Find<Text>("mmrText").Set(fmt::format("<sprite=8>{}", shown.mmr));
    FindComponent<ContentHolder>("content")->SetContent(shown.content);
    button.OnClick(this, [this] { Claim(); });
    UpdateUI();
}

void TrophyRoadRewardView::OnEnabled() {
    // The object can be enabled before Init has given it a reward. Later, coming back into view
    // refreshes it, as the rating may have changed meanwhile.
    if (reward) {
        UpdateUI();
    }
}

void TrophyRoadRewardView::Claim() {
    AudioController::PlaySound(Sound::DefaultClick);
    // The manager checks again whether the reward is claimable, so this needs no test.
    PvpTrophyRewardsManager::instance->Claim(*reward);
    UpdateUI();
}

void TrophyRoadRewardView::UpdateUI() const {
    const bool claimed = PvpTrophyRewardsManager::instance->Claimed(*reward);
    const bool claimable = PvpTrophyRewardsManager::instance->Claimable(*reward);
    const SpriteManager& art = SpriteManager::Get();
    Self().Set("claimed", claimed);
    button.SetInteractable(claimable);
    button.RequireComponent<PulseAnimation>()->ChangePulsatingState(claimable);
    // A claimed node keeps its passed look even if the rating has since dropped below it.
    backgroundClaimedIndicator.SetSprite(claimed || claimable ? art.fightPassed
                                                              : art.fightNotPassed);
}

void PvpTrophyRoad::OnCreated() {
    // Adds the spare half node at the far end. A road that ends at 1000 gives 1359 + 151 = 1510,
    // or five spacings.
    scrollRect.Set("freeLength", PlaceOf(TrophyRoadReward::All().back().mmr) + NODE_SPACING / 2);
    scrollRect.OnScrolled(this, [this] { ShowNodesInView(); });
    Find<Button>("scrollBackButton").OnClick(this, [this] {
        // Taps during a scroll are ignored, so two tweens don't pull at the offset together.
        if (!scrollingBack.IsRunning()) {
            scrollingBack = Run(ScrollBack());
        }
    });
}

void PvpTrophyRoad::OnEnabled() {
    const TrophyRoadReward* next = TrophyRoadReward::Next(Rating());
    ratingText.Set(ToText(Rating()));
    nextRewardText.Set(next ? fmt::format("NEXT REWARD AT <sprite=8>{}", next->mmr)
                            : "THE END OF THE ROAD!");
    scrollRect.Set("reached", PlaceOf(Rating()));
    scrollRect.SetOffset(OwnOffset());
    // Needs the offset set just before, from which it works out the view.
    ShowNodesInView();
}

float PvpTrophyRoad::OwnOffset() const {
    const float view = scrollRect.ViewLength();
    // Puts the rating in the middle of the view, except near the ends. With a view of 1000, place
    // 755 gives 255, while place 151 gives -349 and is held at 0. The content must be at least as
    // long as the view, or the bounds of the clamp would cross.
    return std::clamp(PlaceOf(Rating()) - view / 2, 0.f, scrollRect.ContentLength() - view);
}

Task<> PvpTrophyRoad::ScrollBack() {
    const float from = scrollRect.Offset();
    // The curve t * (2 - t) starts fast and slows down: halfway through the time, three quarters
    // of the way is done. The target is worked out anew at each step.
    co_await Tween(SCROLL_BACK_SECONDS,
                   [&](float t) { scrollRect.SetOffset(Lerp(from, OwnOffset(), t * (2 - t))); });
}

void PvpTrophyRoad::ShowNodesInView() {
    const float middle = scrollRect.Offset() + scrollRect.ViewLength() / 2;
    // Reaches one spacing past each edge, so nodes appear before they scroll into sight. With a
    // view of 1000 at offset 0, the middle is 500 and the reach 802, which takes in places below
    // 1302.
    const float reach = scrollRect.ViewLength() / 2 + NODE_SPACING;
    for (const TrophyRoadReward& reward : TrophyRoadReward::All()) {
        const bool inView = std::abs(PlaceOf(reward.mmr) - middle) < reach;
        // Adds an empty entry for a node not met before; its object is made only when it comes
        // into view.
        Object& view = views[reward.mmr];
        if (inView && !view) {
            view = Object::Instantiate("TrophyRoadNode", scrollRect);
            view.RequireComponent<TrophyRoadRewardView>()->Init(reward);
        }
        if (view) {
            // Nodes that leave the view are hidden and kept, so scrolling back needs no new
            // object.
            view.SetActive(inView);
        }
    }
}

}  // namespace game
