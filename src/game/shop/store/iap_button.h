#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

// A button that shows the store's price of one product, and buys it.
class IAPButton : public Component {
public:
    using Component::Component;

    void SetProductId(std::string id);

    // Just before the purchase starts.
    Event<> onBuying;

private:
    void OnCreated() override;
    void ShowPrice() const;

    std::string productId;
};

}  // namespace game
