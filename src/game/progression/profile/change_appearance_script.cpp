/*
 * Fills a popup with one button for each player picture and marks the one in use. The popup's
 * opener sets the first mark from the profile. After that each tap saves the new index, moves the
 * mark and redraws the profile screen.
 */
#include "game/core/art/sprite_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/progression/profile/player_profile_script.h"
#include "game/progression/profile/profile_popups.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

// Offers every player picture. A tap chooses one at once.
class ChangeAppearanceScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        for (int index = 0; const std::string& sprite : SpriteManager::Get().playerIcons) {
            const Button choice(Self().Spawn("playerProfileIcon", pictures));
            choice.SetName(fmt::format("picture{}", index));
            choice.Set("index", index);
            choice.Set("sprite", sprite);
            // The index is captured by value because the loop goes on counting. It is the position
            // in playerIcons, and the same number is saved to the profile and compared as the
            // chosen mark.
            choice.OnClick(this, [this, index] { ChangePfp(index); });
            ++index;
        }
    }

    void ChangePfp(int newPfpIndex) const {
        PlayerProfileManager::instance->SetPlayerIcon(newPfpIndex);
        Self().Set("chosen", newPfpIndex);
        PlayerProfileScript::instance->UpdateUI();
    }

    Object pictures = Find("pictures");
};

}  // namespace

Task<> CreatePanel::ChangeAppearance() {
    const PopUp popup = co_await Open("UI_PU_ChangeAppearance");
    popup->Self().Set("chosen", PlayerProfileManager::instance->PlayerIcon());
    popup->CloseOnBack();
    popup->CloseOnConfirm();
}

REGISTER_COMPONENT(ChangeAppearanceScript);

}  // namespace game
