/*
 * Reads the side hustle definitions from JSON into models and checks them as it goes. ReadModel
 * turns one node into a model, ReadModels collects them in rarity order, and All() hands out the
 * shared list.
 */
#include "game/fights/side_hustles/goon_side_hustle_model.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "game/core/content/content_helper.h"
#include "game/prelude.h"

namespace game {
namespace {

GoonSideHustleModel ReadModel(const DataNode& node) {
    GoonSideHustleModel model{
        .name = node["name"].Text(),
        .neededGoonRarity = node["neededGoonRarity"].OneOf<GoonRarity>(GOON_RARITY_NAMES),
        .neededGoons = node["neededGoons"].Int(),
        .duration = node["duration"].Int64(),
        .xpRewardForEachGoon = node["xpRewardForEachGoon"].Int(),
        .rewards = node["rewards"].List(ContentHelper::ReadContent),
        .finishForDiamondsPrice = node["finishForDiamondsPrice"].Int(),
    };
    // The select screen and the saved slots work with at most MAX_GOONS; the message spells that
    // limit out as three, so the two change together.
    node.Require(model.neededGoons >= 1 && model.neededGoons <= GoonSideHustleModel::MAX_GOONS,
                 "needs one to three goons");
    node.Require(model.duration > 0, "needs a duration");
    node.Require(model.rewards.size() == GoonSideHustleModel::REWARDS, "needs two rewards");
    return model;
}

std::vector<GoonSideHustleModel> ReadModels() {
    std::vector<GoonSideHustleModel> models;
    for (const DataNode& node :
         DataNode::Load("data/fights/side_hustles.json").Items(NUMBER_OF_RARITIES)) {
        models.push_back(ReadModel(node));
        // Keeps index and Id() equal, since the view picks a hustle by using the rarity as an
        // index. The third model read must have Id() 2, as the size is then 3; a repeated or
        // skipped rarity fails here.
        node.Require(models.back().Id() == std::ssize(models) - 1, "is out of rarity order");
    }
    return models;
}

}  // namespace

const std::vector<GoonSideHustleModel>& GoonSideHustleModel::All() {
    // Built on the first call, so the data file isn't touched during static initialization.
    static const FreshlyRead<std::vector<GoonSideHustleModel>> models(ReadModels);
    return models.Get();
}

}  // namespace game
