#pragma once

#include "game/prelude.h"

namespace game {

class OfflineCashGenerationPanelScript;

// A building that was shut down when the player left.
struct BuildingThatActivatedWhileOffline {
    int workplaceId = 0;
    int timeOfActivity = 0;  // Seconds since it opened again; 0 while it is still shut.
};

// Turns the time since the last save into charges, torches and cash, once a load, and offers to
// multiply the cash.
namespace OfflineCashGenerationManager {

inline constexpr int DIAMONDS_PRICE = 3;
inline constexpr int CASH_PARTICLES = 20;

inline double offlineEarnings = 0;  // Already in the buildings' uncollected cash.
inline float elapsedTime = 0;       // Seconds away, up to the time limit.
inline Handle<OfflineCashGenerationPanelScript> panelScript;

// Forgets the previous absence. Every load starts with this.
void Reset();
void AddBuildingThatActivatedWhileOffline(BuildingThatActivatedWhileOffline record);

// Credits everything at once, and ends with the loading bar's last step.
void CalculateOfflineCashGeneration();

// The popup's paying choices. Each pays the extra into the wallet and closes the popup.
void WatchAnAdFor2X();
void SpendDiamondsFor3X();

}  // namespace OfflineCashGenerationManager
}  // namespace game
