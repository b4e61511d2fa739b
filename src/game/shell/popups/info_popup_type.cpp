/*
 * Maps popup types to template addresses, and names to popup types. Both lookups search the one
 * table ENTRIES from the start and throw when nothing matches. A type therefore has to be listed
 * there before either function can handle it.
 */
#include "game/shell/popups/info_popup_type.h"

#include "game/prelude.h"

namespace game::PopupInfoEnumExtension {

namespace {

using enum InfoPopupType;

// An entry that leaves the address out gets an empty view, which GetAddress takes as a sign to
// build the address from the name.
struct Entry {
    InfoPopupType type;
    std::string_view name;
    std::string_view address;  // Only where it is not "UI_PU_I_" and the name.
};

// A new enum value compiles without an entry here but makes GetAddress throw when it is used.
// Names and types should stay unique, since a search stops at its first match: a repeated one
// would hide the later entry.
constexpr Entry ENTRIES[] = {
    {ClubFull, "ClubFull", "UI_PU_ELEMENT_ClubFull"},
    {RatingTooLowToJoin, "RatingTooLowToJoin"},
    {InviteOnly, "InviteOnly"},
    {AlreadyInAClub, "AlreadyInAClub"},
    {TryAgainLaterClubJoin, "TryAgainLaterClubJoin"},
    {TakenClubName, "TakenClubName"},
    {NoClubName, "NoClubName"},
    {ClubReport, "ClubReport"},
    {BuyClubContributionPoints, "BuyClubContributionPoints", "UI_PU_BuyClubContributionPoints"},
    {EmptyDefenseTeamPopUp, "EmptyDefenseTeamPopUp"},
    {RechargesInfo, "RechargesInfo"},
    {JailBailoutsInfo, "JailBailoutsInfo"},
    {BuildingResumesInfo, "BuildingResumesInfo"},
    {GoonabolicInfo, "GoonabolicInfo"},
    {TwoHoursOfCashInfo, "TwoHoursOfCashInfo"},
    {TwoHoursOfTorchesInfo, "TwoHoursOfTorchesInfo"},
    {FourHoursOfCashInfo, "FourHoursOfCashInfo"},
    {FourHoursOfTorchesInfo, "FourHoursOfTorchesInfo"},
    {EightHoursOfCashInfo, "EightHoursOfCashInfo"},
    {EightHoursOfTorchesInfo, "EightHoursOfTorchesInfo"},
    {PVETakebackInfo, "PVETakebackInfo"},
    {NoGoons, "NoGoons"},
    {Retreat, "Retreat"},
    {DailyMissionsMenu, "DailyMissionsMenu", "UI_MN_I_DailyMissions"},
    {MissionLevelInfo, "MissionLevelInfo"},
    {StadiumFightPopup, "StadiumFightPopup"},
    {MechanicMenu, "MechanicMenu", "UI_MN_I_Mechanic"},
    {ClubChatMenu, "ClubChatMenu", "UI_MN_ClubChat"},
    {VireRestartMailTakeMeThere, "VireRestartMailTakeMeThere"},
    {TutorialRewardSafes, "TutorialRewardSafes"},
    {TutorialRewardTorches, "TutorialRewardTorches"},
    {TutorialRewardDiamonds, "TutorialRewardDiamonds"},
    {ReportSubmitted, "ReportSubmitted"},
    {CollectTorchesPanel, "CollectTorchesPanel"},
    {IAPInProgress, "IAPInProgress"},
    {NoTorchesToCollect, "NoTorchesToCollect"},
    {StartNarrativeRewardCash, "StartNarrativeRewardCash"},
};

}  // namespace

// NoGoons has no address of its own and gives "UI_PU_I_NoGoons"; MechanicMenu gives its own
// "UI_MN_I_Mechanic".
std::string GetAddress(InfoPopupType infoPopupType) {
    const auto* entry = std::ranges::find(ENTRIES, infoPopupType, &Entry::type);
    if (entry == std::end(ENTRIES)) {
        // The message carries the number, as an unlisted type has no name to print: a value of 9
        // reads "the popup type 9 has no template".
        throw Error(
            fmt::format("the popup type {} has no template", static_cast<int>(infoPopupType)));
    }
    return entry->address.empty() ? fmt::format("UI_PU_I_{}", entry->name)
                                  : std::string(entry->address);
}

// The match is exact, case included: "Retreat" is found, "retreat" throws.
InfoPopupType FromName(std::string_view name) {
    const auto* entry = std::ranges::find(ENTRIES, name, &Entry::name);
    if (entry == std::end(ENTRIES)) {
        throw Error(fmt::format("there is no popup type \"{}\"", name));
    }
    return entry->type;
}

}  // namespace game::PopupInfoEnumExtension
