// The goons that the player owns, and the orders in which they are offered work.

#include <algorithm>
#include <tuple>

#include "game/city/buildings/workplace.h"
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

GoonScript::List instantiatedGoonScripts;

// Takes the first match in registry order, and gives null when there is none.
template <class Matches>
Handle<GoonScript> FirstOwned(Matches matches) {
    const auto found = std::ranges::find_if(instantiatedGoonScripts, matches);
    return found == instantiatedGoonScripts.end() ? nullptr : *found;
}

}  // namespace

GoonScript::List GoonScript::InstantiatedGoonScripts() {
    return instantiatedGoonScripts;
}

Handle<GoonScript> GoonScript::FindById(int goonId) {
    return FirstOwned([&](const auto& goon) { return goon->data.id == goonId; });
}

Handle<GoonScript> GoonScript::FindByObjectName(std::string_view objectName) {
    return FirstOwned([&](const auto& goon) { return goon->ObjectName() == objectName; });
}

int GoonScript::GetNumberOfGoonsInPossession() {
    return std::ssize(instantiatedGoonScripts);
}

void GoonScript::SortInstantiatedGoonScripts() {
    // Highest first: rarity decides, then essence, then level, so (2, 0, 5) comes before (1, 3,
    // 40). Ties keep their order.
    std::ranges::stable_sort(instantiatedGoonScripts, std::greater(), [](const auto& goon) {
        return std::tuple(goon->data.baseRarity, goon->EssenceLevel(), goon->Level());
    });
}

void GoonScript::ResetValues() {
    instantiatedGoonScripts.clear();
}

void GoonScript::AddToInstantiatedGoonScripts(bool sort) {
    // A goon turned away here stays unregistered, so IsOwned is false for it and its setters save
    // nothing.
    if (FindById(data.id)) {
        Log::Warning("TRYING TO ADD DUPLICATE GOON TO LIST {}", data.id);
        return;
    }
    instantiatedGoonScripts.push_back(this);
    if (sort) {
        SortInstantiatedGoonScripts();
    }
    onOpened.Raise();
    OnGotNewGoonOrItem.Raise();
}

bool GoonScript::IsOwned() const {
    // Compares the object and not just the id, as an opponent may have the same goon.
    return FindById(data.id).Get() == this;
}

GoonScript::List GoonScript::GetUnlockedGoonsSortedByEmployedThenTypeThenRarityThenArrested(
    BusinessType businessType) {
    List goons = instantiatedGoonScripts;
    // The smallest tuple comes first, and false is less than true: goons under arrest go last, and
    // the busy ones just before them. The minus signs put high values first, so among free goons a
    // modifier of 1.5 (-1.5) comes before 1.2 (-1.2). Ties keep the registry's order, so essence
    // and then level decide.
    std::ranges::stable_sort(goons, {}, [&](const auto& goon) {
        const bool busy = goon->IsEmployed() || GoonSideHustlesController::IsHustling(*goon);
        return std::tuple(goon->isArrested, busy, -goon->GetCashModifier(businessType),
                          -goon->data.baseRarity);
    });
    return goons;
}

GoonScript::List GoonScript::GetUnlockedGoonsByRaritySortedByUnemployedThenEmployedThenArrested(
    GoonRarity rarity) {
    List goons = instantiatedGoonScripts;
    std::erase_if(
        goons, [&](const auto& goon) { return goon->data.baseRarity != static_cast<int>(rarity); });
    // Gives free goons, then employed ones, then those under arrest. Within a group the registry's
    // order stays, with high essence and level first.
    std::ranges::stable_sort(goons, {}, [](const auto& goon) {
        return std::tuple(goon->isArrested, goon->IsEmployed());
    });
    return goons;
}

void GoonScript::RecallFromWorkplaceAndUpdateHolders() {
    if (workplace) {
        workplace->RemoveGoon(false);
    }
}

}  // namespace game
