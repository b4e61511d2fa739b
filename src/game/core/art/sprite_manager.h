/*
 * Gathers the shared colours and sprites into public fields that are filled while the object is
 * made. The data file is loaded first, and each field then looks up its own key through Tone,
 * Sprite or Sprites. Those readers are private, so other code goes through Get and the named
 * fields instead of spelling keys. New artwork needs both a field here and an entry in the file.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/math/color.h"

namespace game {

// The shared artwork that code chooses between, from data/core/sprites.json, so that every screen
// draws a safe or a currency the same way.
class SpriteManager {
    // Must stay above the fields that read from it. Members are initialised in the order of their
    // declaration, so if this one were moved below them, they would use it before it exists.
    engine::DataNode data = engine::DataNode::Load("data/core/sprites.json");

    // This and the readers below run while the object is still being made, so they may rely on
    // `data` but not on the fields that follow.
    engine::Color Tone(std::string_view key) const;
    // Sprite("torch") yields the text at "torch" in the "sprites" section.
    std::string Sprite(std::string_view key) const;
    // For a list that is indexed by a fixed set of values: `count` is how many there are, and the
    // length is checked before the list is built.
    std::vector<std::string> Sprites(std::string_view key, std::size_t count) const;
    // For a list of no set length, taken as the file has it.
    std::vector<std::string> Sprites(std::string_view key) const;

public:
    // The reference is const, so the public fields can be read through it but not changed.
    static const SpriteManager& Get();

    // Buttons, labels and bars are drawn by the kit, so each is only the colour to give it.
    engine::Color greenButton = Tone("greenButton");
    // The key repeats the field's name, here and below. Renaming a key means renaming the entry in
    // the file as well.
    engine::Color grayButton = Tone("grayButton");
    engine::Color lightGrayButton = Tone("lightGrayButton");
    engine::Color blueButton = Tone("blueButton");
    engine::Color cyanButton = Tone("cyanButton");
    engine::Color redButton = Tone("redButton");
    engine::Color redOrangeButton = Tone("redOrangeButton");
    engine::Color yellowButton = Tone("yellowButton");
    engine::Color orangeButton = Tone("orangeButton");
    engine::Color goldButton = Tone("goldButton");
    engine::Color blueLabel = Tone("blueLabel");
    engine::Color orangeLabel = Tone("orangeLabel");
    engine::Color sliderFill = Tone("sliderFill");
    engine::Color sliderFillBlue = Tone("sliderFillBlue");
    engine::Color sliderFillBronze = Tone("sliderFillBronze");
    engine::Color sliderFillSilver = Tone("sliderFillSilver");
    engine::Color sliderFillGold = Tone("sliderFillGold");
    engine::Color sliderFillDarkRed = Tone("sliderFillDarkRed");
    engine::Color sliderFillMediumRed = Tone("sliderFillMediumRed");
    engine::Color sliderFillRed = Tone("sliderFillRed");

    // Currencies.
    std::string diamond = Sprite("diamond");
    std::string diamondsBriefcase = Sprite("diamondsBriefcase");
    std::string diamondsBriefcaseWithRibbon = Sprite("diamondsBriefcaseWithRibbon");
    std::string cash = Sprite("cash");
    std::string torch = Sprite("torch");

    // Consumables.
    std::string goonabolic = Sprite("goonabolic");
    std::string fightCharges = Sprite("fightCharges");
    std::string bailOutCharges = Sprite("bailOutCharges");
    std::string resumeBuildingCharges = Sprite("resumeBuildingCharges");
    std::string pveTakeback = Sprite("pveTakeback");
    // Cash and torches each have a sprite for 2, 4 and 8 hours, the same steps as the production
    // rewards in ContentType.
    std::string cash2Hours = Sprite("cash2Hours");
    std::string cash4Hours = Sprite("cash4Hours");
    std::string cash8Hours = Sprite("cash8Hours");
    std::string torches2Hours = Sprite("torches2Hours");
    std::string torches4Hours = Sprite("torches4Hours");
    std::string torches8Hours = Sprite("torches8Hours");

    // Safes.
    std::string bronzeSafe = Sprite("bronzeSafe");
    // A version with a ribbon is a sprite of its own, not drawn over the plain one. The diamond
    // safe and the greater consumable safe have none here.
    std::string bronzeSafeWithRibbon = Sprite("bronzeSafeWithRibbon");
    std::string silverSafe = Sprite("silverSafe");
    std::string silverSafeWithRibbon = Sprite("silverSafeWithRibbon");
    std::string goldSafe = Sprite("goldSafe");
    std::string goldSafeWithRibbon = Sprite("goldSafeWithRibbon");
    std::string diamondSafe = Sprite("diamondSafe");
    std::string consumableSafe = Sprite("consumableSafe");
    std::string consumableSafeWithRibbon = Sprite("consumableSafeWithRibbon");
    std::string greaterConsumableSafe = Sprite("greaterConsumableSafe");

    // Fights.
    std::string fightPassed = Sprite("fightPassed");
    std::string fightNotPassed = Sprite("fightNotPassed");
    std::string fightPassedCircular = Sprite("fightPassedCircular");
    std::string fightNotPassedCircular = Sprite("fightNotPassedCircular");
    std::string fullChargeIcon = Sprite("fullChargeIcon");
    std::string semiChargeIcon = Sprite("semiChargeIcon");
    std::string lowChargeIcon = Sprite("lowChargeIcon");

    // The daily-missions button.
    std::string dailyMissionIndicator = Sprite("dailyMissionIndicator");
    std::string weeklyMissionIndicator = Sprite("weeklyMissionIndicator");
    std::string bothMissionTypesIndicator = Sprite("bothMissionTypesIndicator");
    std::string allDailyDone = Sprite("allDailyDone");
    std::string allWeeklyDone = Sprite("allWeeklyDone");
    std::string allDone = Sprite("allDone");
    std::string noneDone = Sprite("noneDone");
    std::string noDailyMissions = Sprite("noDailyMissions");

    // Kinds of mission.
    std::string fightIconBrassKnuckles = Sprite("fightIconBrassKnuckles");
    std::string cards = Sprite("cards");
    std::string clubIcon = Sprite("clubIcon");
    std::string city = Sprite("city");
    std::string crown = Sprite("crown");
    std::string mission = Sprite("mission");
    std::string dailyLogin = Sprite("dailyLogin");
    std::string levelUpBuilding = Sprite("levelUpBuilding");
    std::string levelUpGoon = Sprite("levelUpGoon");
    std::string levelUpItem = Sprite("levelUpItem");

    // Portraits and marks.
    std::string storySpeakerPortrait = Sprite("storySpeakerPortrait");
    std::string storyEnemyPortrait = Sprite("storyEnemyPortrait");
    std::string greenCheckmark = Sprite("greenCheckmark");
    std::string checkBoxUnselected = Sprite("checkBoxUnselected");
    std::string checkBoxSelected = Sprite("checkBoxSelected");
    std::string unassignedGoon = Sprite("unassignedGoon");

    // By rarity.
    std::vector<std::string> rarityBackgroundImages = Sprites("rarityBackgroundImages", 4);
    // Each of these six lists has one entry per rarity, at positions 0 to 3. A fifth rarity would
    // need a longer list in the file and a higher count on each line, and likewise for
    // rarityColors in ColorData.
    std::vector<std::string> rarityCardsImages = Sprites("rarityCardsImages", 4);
    std::vector<std::string> rarityBackgroundOutlines = Sprites("rarityBackgroundOutlines", 4);
    std::vector<std::string> goonRarityCards = Sprites("goonRarityCards", 4);
    std::vector<std::string> itemRarityCards = Sprites("itemRarityCards", 4);
    std::vector<std::string> rarityCardParticles = Sprites("rarityCardParticles", 4);

    // By essence level, goon type, item type, club role and a profile's `playerIcon`.
    std::vector<std::string> essenceEpaulettes = Sprites("essenceEpaulettes", 15);
    // Must list the goon types in the same order as goonTypeIconTiles, since one type value
    // indexes both. The two lists for item types are paired in the same way, with four entries.
    std::vector<std::string> goonTypeSprites = Sprites("goonTypeSprites", 3);
    std::vector<std::string> itemTypeSprites = Sprites("itemTypeSprites", 4);
    std::vector<std::string> goonTypeIconTiles = Sprites("goonTypeIconTiles", 3);
    std::vector<std::string> itemTypeIconTiles = Sprites("itemTypeIconTiles", 4);
    // One icon for each of the four club roles, leader first and plain member last.
    std::vector<std::string> clubRankIcons = Sprites("clubRankIcons", 4);
    // No length is demanded here, so an index taken from a profile has to be compared with size()
    // before use.
    std::vector<std::string> playerIcons = Sprites("playerIcons");
};

}  // namespace game
