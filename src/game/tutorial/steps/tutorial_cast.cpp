/*
 * Builds the cast from the story data, turning each goon id into its GoonData and reporting an
 * unknown id at the node that holds it. The result sits in a function-local static, so callers
 * share it.
 */
#include "game/tutorial/steps/tutorial_cast.h"

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"

namespace game {
namespace {

const GoonData* ReadGoon(const engine::DataNode& id) {
    const GoonData* goon = GoonData::FindById(id.Int());
    id.Require(goon != nullptr, "is not the id of a goon");
    return goon;
}

}  // namespace

const TutorialCast& TutorialCast::Get() {
    static const engine::FreshlyRead<TutorialCast> cast([] {
        const auto node = engine::DataNode::Load("data/tutorial/story.json")["cast"];
        return TutorialCast{*ReadGoon(node["manager"]), *ReadGoon(node["enemy"]),
                            *ReadGoon(node["managerReward"]), node["promoRewards"].List(ReadGoon)};
    });
    return cast.Get();
}

}  // namespace game
