/*
 * Sells products through a confirmation screen and keeps each paid order on disk until the game
 * finishes it. A confirmed sale enters `unfinished`, is saved, and then goes to the `purchased`
 * handler; with no live handler it waits in `undelivered`. RedeliverUnfinished hands out what
 * waits there, including the orders that the constructor read from an earlier run. Finish is what
 * removes an order for good.
 */
#include "services/store/sandbox_store.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "services/connection/json_text.h"
#include "services/device/device_files.h"
#include "services/notify.h"
#include "services/screens/screens.h"

namespace services {
namespace {

// One object that maps each order's id to its product id; MakeOrder rebuilds the receipt from
// these two.
constexpr std::string_view ORDERS_FILE = "orders.json";

Order MakeOrder(const std::string& id, const std::string& productId) {
    return {id, productId, ToText({{"store", "sandbox"}, {"order", id}, {"product", productId}})};
}

// With "${}", 1.5 becomes "$1.50"; a format without {} gets the number at its end.
std::string PriceText(std::string format, float price) {
    const std::string number = fmt::format("{:.2f}", price);
    const auto place = format.find("{}");
    return place == std::string::npos ? format + number : format.replace(place, 2, number);
}

// Keeps its own copy of the id, so Finish may be given a reference into the very list it erases
// from.
auto IsOrder(std::string id) {
    return [id = std::move(id)](const Order& other) { return other.id == id; };
}

}  // namespace

SandboxStore::SandboxStore(Screens& screens, DeviceFiles& files, std::string priceFormat,
                           std::function<std::string()> newId)
    : screens(screens), files(files), priceFormat(std::move(priceFormat)), newId(std::move(newId)) {
    const nlohmann::json saved = files.Read(ORDERS_FILE);
    for (const auto& order : saved.items()) {
        if (order.value().is_string()) {
            unfinished.push_back(MakeOrder(order.key(), order.value()));
        }
    }
    // Nothing has been handed over in this run yet, so every loaded order is due.
    undelivered = unfinished;
}

engine::Task<> SandboxStore::Initialize(std::vector<Product> products,
                                        const engine::Lifetime* newOwner,
                                        StoreHandlers newHandlers) {
    catalogue = std::move(products);
    for (Product& product : catalogue) {
        product.localizedPrice = PriceText(priceFormat, product.price);
    }
    owner = TokenOf(newOwner);
    handlers = std::move(newHandlers);
    return {};
}

// The pointer leads into the catalogue and ends with the next Initialize.
const Product* SandboxStore::Find(std::string_view productId) const {
    const auto found = std::ranges::find(catalogue, productId, &Product::id);
    return found == catalogue.end() ? nullptr : &*found;
}

void SandboxStore::Purchase(std::string productId) {
    const Product* product = Find(productId);
    if (!product) {
        Notify(owner, handlers.failed, productId, "The store does not sell this.");
    } else if (isSelling) {
        Notify(owner, handlers.failed, productId, "Another purchase is under way.");
    } else {
        Sell(*product);
    }
}

void SandboxStore::Finish(const Order& order) {
    const auto isThatOrder = IsOrder(order.id);
    std::erase_if(unfinished, isThatOrder);
    std::erase_if(undelivered, isThatOrder);
    SaveUnfinished();
}

void SandboxStore::Postpone(const Order& order) {
    const auto isThatOrder = IsOrder(order.id);
    // A finished order is not revived, and one that already waits is not queued twice.
    if (std::ranges::any_of(unfinished, isThatOrder) &&
        !std::ranges::any_of(undelivered, isThatOrder)) {
        undelivered.push_back(order);
    }
}

void SandboxStore::RedeliverUnfinished() {
    // The list is emptied first, because Deliver may put an order back into it during the loop.
    for (const Order& order : std::exchange(undelivered, {})) {
        Deliver(order);
    }
}

// Takes the product by value, since Initialize may replace the catalogue while the screen is open.
engine::Task<> SandboxStore::Sell(Product product) {
    const engine::Task<bool> confirmed = screens.ConfirmPurchase(product);
    isSelling = true;
    co_await confirmed.Settled();
    isSelling = false;

    if (confirmed.Failed()) {
        Notify(owner, handlers.failed, product.id, confirmed.ErrorMessage());
    } else if (!confirmed.Result()) {
        Notify(owner, handlers.failed, product.id, "The player cancelled.");
    } else {
        const Order order = MakeOrder(newId(), product.id);
        unfinished.push_back(order);
        // Saved before it is delivered, so a crash in the handler does not lose a paid order.
        SaveUnfinished();
        Deliver(order);
    }
}

void SandboxStore::Deliver(const Order& order) {
    if (handlers.purchased && owner.IsAlive()) {
        Notify(owner, handlers.purchased, order);
    } else {
        undelivered.push_back(order);
    }
}

void SandboxStore::SaveUnfinished() {
    nlohmann::json saved = nlohmann::json::object();
    for (const Order& order : unfinished) {
        saved[order.id] = order.productId;
    }
    files.Replace(ORDERS_FILE, saved);
}

}  // namespace services
