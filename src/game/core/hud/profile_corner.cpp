/*
 * Keeps a corner of the screen in step with the player's profile. Each time the profile manager
 * raises OnAppearanceChanged, the picture, level and club icon are all written afresh from its
 * current values, and a click on the corner opens the profile screen.
 */
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/strings.h"
#include "game/progression/profile/player_profile_script.h"

namespace game {
namespace {

// The player's picture, level and club role in the top-left corner of the screen.
class ProfileCorner : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [] { PlayerProfileScript::instance->Open(); });
        PlayerProfileManager::instance->OnAppearanceChanged.Add(this,
                                                                [this] { UpdatePfpAndLevel(); });
    }

    // Const although it redraws: it changes what the widgets show, not the members that refer to
    // them.
    void UpdatePfpAndLevel() const {
        const auto& profile = *PlayerProfileManager::instance;
        pfpImage.SetSprite(PlayerProfileManager::GetPlayerIcon(profile.PlayerIcon()));
        levelText.Set(fmt::format("{} {}", Strings::Level(), profile.PlayerMissionLevel()));
        upLeftClubRankIcon.SetSprite(profile.GetClubRankIcon());
    }

    Image pfpImage = Find<Image>("pfpImage");
    Text levelText = Find<Text>("levelText");
    Image upLeftClubRankIcon = Find<Image>("upLeftClubRankIcon");
};

}  // namespace

REGISTER_COMPONENT(ProfileCorner);

}  // namespace game
