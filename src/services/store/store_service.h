#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {
class Lifetime;
}

namespace services {

// Something for sale. Every product is a consumable.
struct Product {
    std::string id;
    std::string title;
    float price = 0;
    std::string icon;            // a sprite for the store's own sheet; may be empty
    std::string localizedPrice;  // filled in by the store
};

// A purchase that has been paid for.
struct Order {
    std::string id;
    std::string productId;
    std::string receipt;
};

struct StoreHandlers {
    std::function<void(const Order&)> purchased;
    std::function<void(const std::string& productId, const std::string& reason)> failed;
};

// The platform's store.
class StoreService {
public:
    virtual ~StoreService() = default;

    // Replaces the catalogue and the handlers, which end with their owner.
    virtual engine::Task<> Initialize(std::vector<Product> catalogue, const engine::Lifetime* owner,
                                      StoreHandlers handlers) = 0;
    // Null for a product that the store does not know.
    virtual const Product* Find(std::string_view productId) const = 0;

    // Ends in exactly one call of `purchased` or `failed`.
    virtual void Purchase(std::string productId) = 0;
    // Tells the store that the goods were handed over. Until then the order survives a crash.
    virtual void Finish(const Order& order) = 0;
    // Tells the store that the goods could not be handed over this time: the order stays
    // unfinished, and the next RedeliverUnfinished delivers it again.
    virtual void Postpone(const Order& order) = 0;
    // Calls `purchased` for each order that an earlier run left unfinished, or that found no
    // handler. Call it once the game is able to grant them.
    virtual void RedeliverUnfinished() = 0;
};

}  // namespace services
