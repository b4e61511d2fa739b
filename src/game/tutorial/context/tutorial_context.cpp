/*
 * Reduces the open panels to the single context that the tutorial goes by, using a fixed order of
 * priority.
 */
#include "game/tutorial/context/tutorial_context.h"

#include <algorithm>

namespace game {

TutorialContext ForemostContext(std::span<const TutorialContext> open) {
    using enum TutorialContext;
    static constexpr std::array PRIORITY{OpenSafeAnimation,
                                         PlayerProfile,
                                         Shop,
                                         FightMenu,
                                         StarUpScreen,
                                         GoonScreen,
                                         StuffLists,
                                         CityWithMissionPopup,
                                         AssignGoonPanel,
                                         CityWithSelectedBuilding};
    // Walks PRIORITY and not `open`, so the order in which panels opened does not matter: with
    // Shop and then PlayerProfile open, PlayerProfile wins.
    const auto foremost = std::ranges::find_first_of(PRIORITY, open);
    return foremost != PRIORITY.end() ? *foremost : City;
}

}  // namespace game
