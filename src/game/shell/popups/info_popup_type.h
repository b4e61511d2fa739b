#pragma once

#include <string>
#include <string_view>

namespace game {

// The popups whose whole content is in their template, and three menus.
enum class InfoPopupType {
    ClubFull = 0,
    RatingTooLowToJoin = 1,
    InviteOnly = 2,
    AlreadyInAClub = 3,
    TryAgainLaterClubJoin = 4,
    TakenClubName = 5,
    NoClubName = 6,
    ClubReport = 7,
    BuyClubContributionPoints = 8,

    EmptyDefenseTeamPopUp = 50,

    RechargesInfo = 100,
    JailBailoutsInfo = 101,
    BuildingResumesInfo = 102,
    GoonabolicInfo = 103,
    TwoHoursOfCashInfo = 104,
    TwoHoursOfTorchesInfo = 105,
    FourHoursOfCashInfo = 106,
    FourHoursOfTorchesInfo = 107,
    EightHoursOfCashInfo = 108,
    EightHoursOfTorchesInfo = 109,
    PVETakebackInfo = 110,

    NoGoons = 151,
    Retreat = 152,

    DailyMissionsMenu = 200,
    MissionLevelInfo = 201,
    StadiumFightPopup = 202,
    MechanicMenu = 203,
    ClubChatMenu = 204,

    VireRestartMailTakeMeThere = 1000,
    TutorialRewardSafes = 1001,
    TutorialRewardTorches = 1002,
    TutorialRewardDiamonds = 1003,
    ReportSubmitted = 1004,
    CollectTorchesPanel = 1005,
    IAPInProgress = 1006,
    NoTorchesToCollect = 1007,
    StartNarrativeRewardCash = 1008,
};

// Both throw an Error for what is not one of the types above.
namespace PopupInfoEnumExtension {

std::string GetAddress(InfoPopupType infoPopupType);
InfoPopupType FromName(std::string_view name);

}  // namespace PopupInfoEnumExtension
}  // namespace game
