#pragma once

#include <cstdint>

// The reminders that the device shows while the game is closed. Each obeys its own switch in the
// player's settings.
namespace game::LocalNotifications {

// Pushes the three come-back reminders forward, so that they fire only once the player is away.
void RescheduleReminders();

// For a day from now. They share one place, so the later claim replaces the other's reminder.
void ScheduleDailyDiamonds();
void ScheduleDailySafe();

// One for each goon rarity (0 to 3) that a hustle can ask for.
void ScheduleSideHustle(int rarity, std::int64_t durationInMilliseconds);
void CancelSideHustle(int rarity);

}  // namespace game::LocalNotifications
