/*
 * Owns the goons and items through living, while registries and slots hold handles to them, and
 * keeps the rules they share for upgrade prices and opened cards.
 */
#include "game/goons/model/goon_item.h"

#include <utility>
#include <vector>

#include "game/core/wallet/money_manager.h"

namespace game {
namespace {

std::vector<std::unique_ptr<GoonItem>> living;

}  // namespace

void GoonItem::Keep(std::unique_ptr<GoonItem> made) {
    living.push_back(std::move(made));
}

// The object is gone once the vector lets go of it, so a caller must not touch it afterwards.
void GoonItem::Release() {
    std::erase_if(living, [this](const auto& kept) { return kept.get() == this; });
}

void GoonItem::ReleaseAll() {
    living.clear();
}

int GoonItem::UpgradeTorchPrice() const {
    return GetUpgradeTorchPrice(level);
}

bool GoonItem::IsUpgradeable() const {
    return MoneyManager::instance->Torches() >= UpgradeTorchPrice();
}

void GoonItem::MarkOpened() {
    // The exchange lets the save and the event happen on the first call only.
    if (std::exchange(opened, true)) {
        return;
    }
    if (IsOwned()) {
        SaveOpened();
    }
    onOpened.Raise();
}

}  // namespace game
