#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/cloud/records/random_event_save_data.h"

// What the player owns, under Users/<player id>: the city, goons, items and teams.
namespace game::RealtimeSaveManager {

// A building's id is its workplace id; city managers are saved the same way.
void SaveBuildingLevel(int level, int buildingId);
void SaveAssignedGoon(std::string_view assignedGoon, int buildingId);
void SaveUncollectedCash(double cash, int buildingId);

// Returns the key by which the event is deleted.
std::string SaveRandomEvent(const RandomEventSaveData& event);
void DeleteRandomEvent(std::string_view key);
void SaveRandomEventCandidate(std::uint64_t uniqueId, int counter);
void DeleteRandomEventCandidate(std::uint64_t uniqueId);

void SaveGoonNumberOfCards(int numCards, int goonId);
void SaveGoonXp(int xp, int goonId);
void SaveGoonStarLevelControl(int starLevel, int goonId);
void SaveGoonEssenceLevel(int essenceLevel, int goonId);
void SaveGoonName(std::string_view name, int goonId);
void SaveGoonOpened(bool opened, int goonId);

void SaveItemNumberOfCards(int numCards, int itemId);
void SaveItemLevel(int level, int itemId);
void SaveItemStarLevel(int starLevel, int itemId);
void SaveItemOpened(bool opened, int itemId);
void SaveItemGoonGameObjectName(std::string_view wearer, int itemId);

void SaveGoonDuplicates(int rarity, int amount);
void SaveItemDuplicates(int rarity, int amount);

// Team 0 is the defence team, which is public: saving its members saves the profile's record of it
// instead, and its name is only saved along with them.
void SaveTeamName(std::string_view teamName, int teamId);
void SaveTeamMembers(const std::vector<int>& members, int teamId);

void SaveCompletedTheEssenceTutorial(bool completed);
void SaveCompletedTheStarUpTutorial(bool completed);

}  // namespace game::RealtimeSaveManager
