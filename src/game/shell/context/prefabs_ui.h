/*
 * Holds the template addresses as compile-time strings, so that the subsystems using them share
 * one spelling and a mistyped constant fails to compile.
 */
#pragma once

// The addresses of templates that several subsystems make.
namespace game::PrefabsUI {

// Made once the game has loaded.
constexpr const char* DailyMissionsButtonPrefab = "DailyMissionsButton";
// The string is the address, and the constant's name may differ from it, as here, where only the
// name ends in "Prefab".
constexpr const char* MechanicButtonPrefab = "MechanicButton";
constexpr const char* ClubChatButtonPrefab = "ClubChatButton";
constexpr const char* ManagementQualitySliderPrefab = "ManagementQualitySlider";
constexpr const char* ClubMissionsMenu = "ClubMissionsMenu";
constexpr const char* ClubFightsMenu = "ClubFightsMenu";
constexpr const char* ClubShopMenu = "ClubShopMenu";
constexpr const char* GoonSideHustlesMenu = "GoonSideHustlesMenu";
constexpr const char* ShaderHighlight = "ShaderHighlight";

constexpr const char* ClubChatMessagePrefab = "ClubChatMessage";
constexpr const char* FightClickerBar = "FightClickerBar";
constexpr const char* StartNarrative = "StartNarrative";

}  // namespace game::PrefabsUI
