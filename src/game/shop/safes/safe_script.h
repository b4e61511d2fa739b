#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/data/data_node.h"
#include "game/core/content/content.h"
#include "game/core/content/safe_tier.h"
#include "game/prelude.h"
#include "game/shop/safes/safe_data.h"

namespace game {

// The player's safes of one kind, and the button that opens them. The name of its object is its key
// in data/shop/safes.json and in the saved game.
class SafeScript : public Component {
public:
    // So many are cheaper together, and have a button of their own.
    static constexpr int BATCH = 10;

    using Component::Component;

    // The place in SafeManager's list of a bronze, silver, gold or diamond safe.
    static int SafeNameToInt(std::string_view name);

    // What a safe reads of its entry in data/shop/safes.json: its tier, and the tables of one
    // safe and of the tenth.
    static DataNode DefinitionOf(std::string_view name);
    static SafeTier TierOf(const DataNode& definition);
    static std::pair<SafeData, SafeData> ReadTables(const DataNode& definition);

    // For the load: nothing is saved.
    void LoadData(int count) { numberOfSafes = count; }
    virtual void PopulateSafePrizes();

    // A negative amount counts as opened, for missions and achievements.
    int NumberOfSafes() const { return numberOfSafes; }
    void AddSafes(int amount);

    // Refused without that many safes, and while another opening is on the screen.
    void OpenSingleSafe() { OpenSafes(1); }
    void OpenTenSafes();
    bool OpenSafes(int amount);

    SafeTier Tier() const;
    const std::string& Sprite() const { return sprite; }

    // In diamonds; none while the operators have set no prices.
    std::optional<int> PriceOf(int amount) const;

    const DataNode definition = DefinitionOf(Self().Name());
    const ContentType contentType = ReadContentType();
    const Button button = Self<Button>();

    // The tables of one safe, and of the main prize when several are opened together.
    SafeData singleSafeData;
    SafeData tenthSafeData;

protected:
    virtual bool HasPrizes() const;

    // Grants the prizes and takes the safes before its first wait, so that both are saved together.
    // The safes are taken however the granting ends.
    virtual Task<> Open(int amount);

private:
    ContentType ReadContentType() const;

    void OnCreated() override;
    void OnEnabled() override { UpdateBadge(); }
    void OnClick();
    void UpdateBadge() const;
    void ReportOpened(int amount) const;

    std::string sprite;
    int numberOfSafes = 0;
    Object badge = Find("count");
};

// A safe of consumables, which has no main prize and no torches.
class ConsumableSafeScript : public SafeScript {
public:
    using SafeScript::SafeScript;

    // The packages that its entry in data/shop/safes.json gives.
    static ConsumableSafeData ReadPool(const DataNode& definition);

    void PopulateSafePrizes() override;

    ConsumableSafeData singleConsumableSafeData;

private:
    bool HasPrizes() const override { return !singleConsumableSafeData.safePrizes.IsEmpty(); }
    Task<> Open(int amount) override;
};

}  // namespace game
