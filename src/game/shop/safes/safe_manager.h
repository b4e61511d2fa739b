#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/shop/safes/safe_script.h"

namespace services {
class Snapshot;
}

namespace game {

// The root of the shop: it knows every kind of safe, and the way to each tab.
class SafeManager : public Component {
public:
    static inline Handle<SafeManager> instance;

    using Component::Component;

    // For the load: the saved game's "safes", and then the prize tables.
    void LoadData(const services::Snapshot& saved) const;
    void Init() const;

    // Empty for what is not a safe that can be owned.
    Handle<SafeScript> SafeOf(ContentType contentType) const;

    void OpenStore() const { OpenTab("storeButton"); }
    void OpenCurrency() const { OpenTab("currencyButton"); }
    void OpenDiamonds() const { OpenTab("diamondsButton"); }

    // Bronze, silver, gold, diamond, lesser and greater item, lesser and greater consumable.
    const std::vector<Handle<SafeScript>> safes = Self().GetComponentsInChildren<SafeScript>();

private:
    void OnCreated() override;
    void OpenTab(std::string_view tab) const;
};

}  // namespace game
