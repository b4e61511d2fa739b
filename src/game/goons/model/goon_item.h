#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "game/goons/definitions/data.h"
#include "game/goons/definitions/level_rules.h"

namespace game {

// What a goon and an item share: a level, stars, stats and a card. It is the player's own exactly
// while it is in the registry of its class, and only then do its setters save.
class GoonItem : public engine::Lifetime {
public:
    // One was added to a registry, or its card was seen for the first time.
    static inline engine::Event<> onOpened;
    static inline engine::Event<> OnGotNewGoonOrItem;

    // Makes one that lasts until it is released or the game has been loaded anew.
    template <class T, class Definition>
    static engine::Handle<T> Create(const Definition& definition) {
        auto made = std::make_unique<T>(definition);
        const engine::Handle<T> handle = made.get();
        Keep(std::move(made));
        return handle;
    }

    // Destroys it at once. For opponents' goons and items, when their fight is over.
    void Release();
    static void ReleaseAll();

    virtual std::string Name() const = 0;
    virtual bool IsOwned() const = 0;

    int Level() const { return level; }
    int StarLevel() const { return starLevel; }
    int UpgradeTorchPrice() const;
    virtual UpgradeStep NextStep() const = 0;
    virtual void IncreaseStarLevel() = 0;

    // Whether the wallet holds the torches for the next level.
    bool IsUpgradeable() const;

    // Its own, without equipment.
    virtual CombatStats Stats() const = 0;
    virtual CombatStats NextLevelStats() const = 0;
    virtual int Power() const = 0;

    // Whether the player has seen its card. There is no way back.
    bool Opened() const { return opened; }
    void MarkOpened();

    const Data& definition;
    const std::string& sprite = definition.icon;

protected:
    explicit GoonItem(const Data& definition) : definition(definition) {}

    virtual void SaveOpened() const = 0;

    int level = 1;
    int starLevel = 0;
    bool opened = false;

private:
    static void Keep(std::unique_ptr<GoonItem> made);
};

}  // namespace game
