/*
 * Keeps the two offer timestamps current, and does nothing while there are no SpecialOffers.
 */
#include "backend/functions/offers.h"

#include "backend/durations.h"
#include "backend/tree/database.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

void Renew(Database& database, const Path& path, std::int64_t periodMs) {
    const std::int64_t now = database.Now();
    const std::int64_t start =
        std::max<std::int64_t>(IntegerOf(database.Leaf(path)).value_or(0), 0);
    if (now - start >= periodMs) {
        // With start 100, period 30 and now 175, 75 % 30 = 15, so 160 is stored: two whole periods
        // on, not the present moment.
        database.Set(path, now - (now - start) % periodMs);
    }
}

}  // namespace

void RenewOffers(Database& database) {
    const Path offers("SpecialOffers");
    if (database.Exists(offers)) {
        Renew(database, offers / "dailyOffersTimestamp", DAY_MS);
        Renew(database, offers / "weeklyOffersTimestamp", 7 * DAY_MS);
    }
}

}  // namespace backend
