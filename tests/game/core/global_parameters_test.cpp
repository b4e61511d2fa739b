/*
 * Loads parameter records from JSON snapshots and checks what each load leaves in the shared
 * GlobalParameters, which keep their values from one load to the next.
 */
#include "game/core/parameters/global_parameters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "services/database/snapshot.h"

namespace game {
namespace {

void Load(std::string_view json) {
    GlobalParameters::Load(services::Snapshot("GlobalParameters", nlohmann::json::parse(json)));
}

TEST(GlobalParameters, ARecordIsReplacedOnlyByOneThatCanBeRead) {
    using GlobalParameters::RandomEventSystem;
    using GlobalParameters::Shop;

    Load(R"({"Shop": {"goldSafePrice": 60, "goldSafePriceFor10": 540}})");
    EXPECT_FALSE(RandomEventSystem);
    EXPECT_EQ(Shop->GetSafePrice(SafeTier::Gold, true), 540);
    EXPECT_THROW(Shop->GetSafePrice(SafeTier::Consumable, false), std::out_of_range);

    Load(R"({"RandomEventSystem": {"frequencyMin": 5, "frequencyMax": 9}})");
    EXPECT_EQ(RandomEventSystem->frequencyMax, 9);
    // Neither a record of the wrong kind nor a price of the wrong type may touch the stored Shop:
    // it still answers 60 from the first load, as it also outlived a load without a Shop.
    EXPECT_ANY_THROW(Load(R"({"Shop": "closed"})"));
    EXPECT_ANY_THROW(Load(R"({"Shop": {"goldSafePrice": "dear"}})"));
    EXPECT_EQ(Shop->GetSafePrice(SafeTier::Gold, false), 60);
}

}  // namespace
}  // namespace game
