/*
 * Connects the shop's shortcut buttons to its tabs, and passes loading, the building of prize
 * tables and lookups by content type on to the safes found beneath it. Tabs are opened by clicking
 * the buttons a player would use.
 */
#include "game/shop/safes/safe_manager.h"

#include "game/core/scene/reference_manager.h"
#include "game/shell/scene_names.h"
#include "services/database/snapshot.h"

namespace game {

REGISTER_COMPONENT(SafeManager);

void SafeManager::OnCreated() {
    Button(RequireNear(Self(), "moreTorchesButton")).OnClick(this, [this] { OpenCurrency(); });
    Button(RequireNear(Self(), "moreDiamondsButton")).OnClick(this, [this] { OpenDiamonds(); });
}

void SafeManager::LoadData(const services::Snapshot& saved) const {
    for (const Handle<SafeScript>& safe : safes) {
        // The key is the name of the safe's object, under which AddSafes saves the number too.
        // Renaming the object cuts it off from counts already saved.
        safe->LoadData(saved.Child(safe->Self().Name()).Child("numberOfSafes").Int());
    }
}

void SafeManager::Init() const {
    for (const Handle<SafeScript>& safe : safes) {
        safe->PopulateSafePrizes();
    }
}

Handle<SafeScript> SafeManager::SafeOf(ContentType contentType) const {
    // Rewards name the lesser consumable safe in two ways.
    if (contentType == ContentType::ConsumableSafes) {
        contentType = ContentType::LesserConsumableSafes;
    }
    const auto found = std::ranges::find_if(
        safes, [contentType](const auto& safe) { return safe->contentType == contentType; });
    return found == safes.end() ? nullptr : *found;
}

void SafeManager::OpenTab(std::string_view tab) const {
    ReferenceManager::instance->ShopButton().Click();
    Find<Button>(tab).Click();
}

}  // namespace game
