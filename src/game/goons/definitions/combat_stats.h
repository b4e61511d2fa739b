#pragma once

namespace game {

// Damage, armor and health count hundredths of what the player is shown; critical is a percentage.
struct CombatStats {
    int damage = 0;
    int armor = 0;
    float critical = 0;
    int health = 0;

    CombatStats operator+(const CombatStats& other) const {
        return {damage + other.damage, armor + other.armor, critical + other.critical,
                health + other.health};
    }
    bool operator==(const CombatStats&) const = default;
};

}  // namespace game
