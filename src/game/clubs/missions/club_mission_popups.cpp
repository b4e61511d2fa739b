/*
 * Fills the club mission pop-ups from a mission or its reward type. The mission's own panel leads
 * on, when confirmed, to a second panel that lists rewards by club size, while the announcement of
 * a finished mission stands alone. Pictures and wording come from the LookOf functions, except on
 * the list by size, which has its texts here.
 */
#include "game/clubs/missions/club_mission_popups.h"

#include "game/clubs/missions/club_mission_looks.h"
#include "game/clubs/missions/club_mission_rules.h"
#include "game/core/text/strings.h"
#include "game/shell/popups/create_panel.h"

namespace game::CreatePanel {
namespace {

constexpr std::string_view DIAMONDS_BY_SIZE =
    "30     <sprite=11> FOR 1 - 15 CLUB MEMBERS\n\n"
    " 50     <sprite=11> FOR 15 - 30 CLUB MEMBERS\n\n"
    " 100     <sprite=11> FOR 30+ CLUB MEMBERS";

constexpr std::string_view SAFES_BY_SIZE =
    "<color=#E39D16>BRONZE</color> OR <color=#B4B4B4>SILVER</color>  SAFES FOR 1 - 15 CLUB MEMBERS"
    "\n\n <color=#B4B4B4>SILVER</color> OR <color=#FFD341>GOLD</color> SAFES FOR 15 - 30 CLUB "
    "MEMBERS\n\n <color=#FFD341>GOLD</color> OR <color=#4E91F4>DIAMOND</color> SAFES FOR 30+ CLUB "
    "MEMBERS";

// One panel serves both kinds of reward: the content type alone picks the picture and text, so the
// size of the given reward makes no difference.
Task<> ClubMissionsMoreInfo(ClubMissionRewardType rewardType) {
    const bool diamonds =
        ClubMissionRules::RewardOf(rewardType).contentType == ContentType::Diamonds;
    const PopUp popup = co_await Open("ClubMissionsMoreInfo");
    popup->Self().Set("picture", diamonds ? "piles/diamonds-6" : "safes/diamond-open");
    popup->Self().Find<Text>("infoText").Set(diamonds ? DIAMONDS_BY_SIZE : SAFES_BY_SIZE);
    popup->CloseOnBack();
    popup->CloseOnConfirm();
}

}  // namespace

// Takes the mission by value, because the manager's slot may change or be emptied while the panel
// is opening.
Task<> ClubMissionInfo(ClubMissionFirebasePart mission) {
    const ClubMissionLook task = LookOf(mission.missionType);
    const ClubRewardLook reward = LookOf(mission.missionRewardType);
    const PopUp popup = co_await Open("ClubMissionInfo");
    const Object panel = popup->Self();
    panel.Set("title", task.name);
    panel.Set("picture", task.sprite);
    panel.Find<Text>("topMissionDescription").Set(task.description);
    panel.Find<Text>("bottomMissionRewardsDescription").Set(reward.description);
    panel.Find<Image>("rewardIcon").SetSprite(reward.sprite);
    popup->CloseOnBack();
    // The handler holds its own copy of the mission, since it runs after this task has ended.
    popup->CloseOnConfirm([mission] { ClubMissionsMoreInfo(mission.missionRewardType); });
}

Task<> ClubMissionFinished(ClubMissionRewardType rewardType) {
    const PopUp popup = co_await Open("ClubMissionFinishedPopUp");
    popup->Self().Set("picture", LookOf(rewardType).sprite);
    popup->Self().Set("text", Strings::CongratulationsOnFinishingYourClubMission() +
                                  Strings::YouGot() + " " +
                                  ClubMissionRewardTypeToString(rewardType));
    popup->CloseOnConfirm();
}

}  // namespace game::CreatePanel
