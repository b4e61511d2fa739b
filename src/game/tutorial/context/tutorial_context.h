#pragma once

#include <array>
#include <span>
#include <string_view>

namespace game {

// The screen that the player is looking at, as far as the tutorial cares.
enum class TutorialContext {
    City,
    CityWithMissionPopup,
    CityWithSelectedBuilding,
    AssignGoonPanel,
    PlayerProfile,
    Shop,
    OpenSafeAnimation,
    FightMenu,
    StuffLists,
    GoonScreen,
    StarUpScreen,
};

inline constexpr auto TUTORIAL_CONTEXT_NAMES = std::to_array<std::string_view>(
    {"City", "CityWithMissionPopup", "CityWithSelectedBuilding", "AssignGoonPanel", "PlayerProfile",
     "Shop", "OpenSafeAnimation", "FightMenu", "StuffLists", "GoonScreen", "StarUpScreen"});

// Of several open panels, the one that counts; the city when there are none.
TutorialContext ForemostContext(std::span<const TutorialContext> open);

}  // namespace game
