/*
 * Mirrors the operators' records from the database into the GlobalParameters values. Load and the
 * listener's ApplyChange both pass each child to LoadChild, but differ on failure: Load lets the
 * exception out, while ApplyChange logs it and keeps the old record. Only ApplyChange raises
 * OnChanged.
 */
#include "game/core/parameters/global_parameters.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "services/services.h"

namespace game {
namespace {

// Tiers without a key here, such as the goon safes, are not put into safePrices by ReadShop, so
// asking for their price throws.
constexpr std::pair<SafeTier, std::string_view> PRICE_KEYS[] = {
    {SafeTier::Bronze, "bronzeSafePrice"},
    {SafeTier::Silver, "silverSafePrice"},
    {SafeTier::Gold, "goldSafePrice"},
    {SafeTier::Diamond, "diamondSafePrice"},
    {SafeTier::LesserItem, "lesserItemSafePrice"},
    {SafeTier::GreaterItem, "greaterItemSafePrice"},
    {SafeTier::LesserConsumable, "lesserConsumableSafePrice"},
    {SafeTier::GreaterConsumable, "greaterConsumableSafePrice"},
};

services::Listener listener;

const engine::FreshStart freshStart([] {
    // The listener goes first, so that it cannot refill the values being cleared.
    listener.Remove();
    GlobalParameters::RandomEventSystem.reset();
    GlobalParameters::Shop.reset();
});

// Every field of something that is no record would read as 0, and so make the safes free.
void RequireRecord(const services::Snapshot& child) {
    if (!child.Json().is_object()) {
        throw engine::Error("GlobalParameters/" + child.Key() + " is not a record");
    }
}

RandomEventSystemGlobalParameters ReadRandomEventSystem(const services::Snapshot& child) {
    RequireRecord(child);
    return {.frequencyMax = child.Child("frequencyMax").Int(),
            .frequencyMin = child.Child("frequencyMin").Int()};
}

ShopGlobalParameters ReadShop(const services::Snapshot& child) {
    RequireRecord(child);
    ShopGlobalParameters shop;
    for (const auto& [tier, key] : PRICE_KEYS) {
        // Each tier has two keys: Gold reads goldSafePrice for one and goldSafePriceFor10 for ten.
        shop.safePrices[tier] = {.one = child.Child(key).Int(),
                                 .ten = child.Child(std::string(key) + "For10").Int()};
    }
    return shop;
}

void LoadChild(const services::Snapshot& child) {
    if (child.Key() == "RandomEventSystem") {
        // The record is read in full before the assignment, so a throw leaves the old one whole.
        GlobalParameters::RandomEventSystem = ReadRandomEventSystem(child);
    } else if (child.Key() == "Shop") {
        GlobalParameters::Shop = ReadShop(child);
    }
}

void ApplyChange(const services::Snapshot& snapshot) {
    if (!snapshot.Exists()) {
        return;
    }
    for (const auto& child : snapshot.Children()) {
        // Caught per child, so a bad Shop does not hold back a good RandomEventSystem.
        try {
            LoadChild(child);
        } catch (const std::exception& error) {
            engine::Log::Error("Kept the old global parameters for {}: {}", child.Key(),
                               error.what());
        }
    }
    // Raised even if a child failed, since another may have changed.
    GlobalParameters::OnChanged.Raise();
}

}  // namespace

int ShopGlobalParameters::GetSafePrice(SafeTier safeTier, bool ten) const {
    const auto found = safePrices.find(safeTier);
    if (found == safePrices.end()) {
        throw std::out_of_range("safeTier");
    }
    return ten ? found->second.ten : found->second.one;
}

void GlobalParameters::Initialize() {
    if (!listener.IsActive()) {
        listener = services::Database().Ref("GlobalParameters").OnValue(nullptr, ApplyChange);
    }
}

void GlobalParameters::Load(const services::Snapshot& snapshot) {
    for (const auto& child : snapshot.Children()) {
        // A throw here leaves the children already loaded in place.
        LoadChild(child);
    }
}

}  // namespace game
