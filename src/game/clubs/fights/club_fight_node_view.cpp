/*
 * Draws one stand of the controller's current fight, which must exist, and briefly marks how far
 * the player's share has moved. UpdateUI compares the share with the one shown last and hands the
 * difference to ShowChange, a task that is cancelled when a newer marker replaces it.
 */
#include "game/clubs/fights/club_fight_node_view.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/clubs/fights/club_fights_controller.h"

namespace game {
namespace {

// Anything larger is more than one fight.
constexpr int LARGEST_MARKED_CHANGE = ClubFightRules::CONTRIBUTIONS.front();
constexpr float MARKER_SECONDS = 1;

}  // namespace

void ClubFightNodeView::UpdateUI() {
    const auto& controller = *ClubFightsController::instance;
    const std::vector<ClubFightNode>& stands = controller.Fight()->Nodes();
    const ClubFightNode& stand = stands.at(place);

    Self().Set("ownerColor", controller.GetColor(stand));
    Self().Set("yourPossession", stand.YourPossession());
    Self().Set("opponentPossession", stand.OpponentPossession());
    batImage.SetActive(!stand.FullyYours() && ClubFightRules::IsConnected(stands, place));

    // With nothing shown before, the change comes out as 0 and no marker appears. From 40 to 30 it
    // is -10.
    const int change = stand.YourPossession() - shownPossession.value_or(stand.YourPossession());
    shownPossession = stand.YourPossession();
    if (change != 0 && std::abs(change) <= LARGEST_MARKED_CHANGE) {
        marker.Cancel();
        marker = ShowChange(change);
    }
}

Task<> ClubFightNodeView::ShowChange(int amount) {
    const Text& text = amount > 0 ? possessionIncreaseText : possessionDecreaseText;
    text.Set(fmt::format("{:+}", amount));
    // Both are set, because a marker cancelled midway never got to hide its own text.
    possessionIncreaseText.SetActive(amount > 0);
    possessionDecreaseText.SetActive(amount < 0);
    if (Preferences::GetInt("Vibration", 1) == 1) {
        Device::Vibrate();
    }
    co_await Seconds(MARKER_SECONDS);
    text.SetActive(false);
}

REGISTER_COMPONENT(ClubFightNodeView);

}  // namespace game
