#pragma once

#include "engine/base/lifetime.h"
#include "services/store/store_service.h"

namespace services {

class DeviceFiles;
class Screens;

// Stands in for a platform's store: it asks, takes no money, and hands out a receipt.
class SandboxStore final : public StoreService, public engine::Lifetime {
public:
    // The "{}" in `priceFormat` stands for the number.
    SandboxStore(Screens& screens, DeviceFiles& files, std::string priceFormat,
                 std::function<std::string()> newId);

    engine::Task<> Initialize(std::vector<Product> products, const engine::Lifetime* newOwner,
                              StoreHandlers newHandlers) override;
    const Product* Find(std::string_view productId) const override;

    void Purchase(std::string productId) override;
    void Finish(const Order& order) override;
    void Postpone(const Order& order) override;
    void RedeliverUnfinished() override;

private:
    engine::Task<> Sell(Product product);
    void Deliver(const Order& order);
    void SaveUnfinished();

    Screens& screens;
    DeviceFiles& files;
    std::string priceFormat;
    std::function<std::string()> newId;

    std::vector<Product> catalogue;
    engine::LifeToken owner;
    StoreHandlers handlers;
    bool isSelling = false;
    std::vector<Order> unfinished;
    std::vector<Order> undelivered;  // the unfinished ones that this run has not handed to the game
};

}  // namespace services
