/*
 * Decides what an opening yields and hands it to the player. FixedPrizes picks scripted prizes
 * from the player's progress, DrawOpening fills the remaining places by chance, and GrantPrizes
 * gives them out and sums them up for the reward screens. The order of the drawn pairs carries
 * meaning through all of this: the first is the main prize.
 */
#include "game/shop/safes/safe_opening.h"

#include <algorithm>
#include <tuple>

#include "engine/base/fresh_start.h"
#include "engine/data/data_node.h"
#include "game/core/content/content.h"

namespace game {
namespace {

using engine::DataNode;

constexpr int FEWEST_CONSOLATION_TORCHES = 69;
constexpr int MOST_CONSOLATION_TORCHES = 419;

constexpr int TUTORIAL_LEVEL = 1;
constexpr int FIRST_FREE_LEVEL = 3;
constexpr int SMALL_CREW = 4;

// {"goon": 3}, {"item": 25}, or {} for none.
std::optional<Prize> ReadOptionalPrize(const DataNode& node) {
    if (node.Keys().empty()) {
        return std::nullopt;
    }
    const Prize prize = node.Has("goon") ? Prize{.goon = GoonData::FindById(node["goon"].Int())}
                                         : Prize{.item = ItemData::FindById(node["item"].Int())};
    // Both pointers are still null when the id was not found.
    node.Require(prize != Prize(), "is not in the catalogue");
    return prize;
}

Prize ReadPrize(const DataNode& node) {
    const std::optional<Prize> prize = ReadOptionalPrize(node);
    node.Require(prize.has_value(), "must name a goon or an item");
    return *prize;
}

std::optional<Prize> TutorialPrize(const ScriptedPrizes& script, PlayerProgress player) {
    if (player.missionLevel != TUTORIAL_LEVEL || player.goonsOwned < 1 || player.goonsOwned > 2) {
        return std::nullopt;
    }
    // The first goon owned selects entry 0 and the second entry 3, so the list needs at least four
    // entries. An entry may itself be empty, which leaves the prize to chance.
    return script.tutorialSafeRewards.at(player.goonsOwned == 1 ? 0 : 3);
}

}  // namespace

const ScriptedPrizes& ScriptedPrizes::Get() {
    static const engine::FreshlyRead<ScriptedPrizes> script([] {
        const DataNode data = DataNode::Load("data/shop/scripted_prizes.json");
        return ScriptedPrizes{data["tutorialSafeRewards"].List(ReadOptionalPrize),
                              data["first10SafesRewards"].List(ReadPrize)};
    });
    return script.Get();
}

std::vector<Prize> FixedPrizes(const ScriptedPrizes& script, PlayerProgress player, int amount) {
    if (amount == 1) {
        const std::optional<Prize> prize = TutorialPrize(script, player);
        return prize ? std::vector{*prize} : std::vector<Prize>();
    }
    if (player.missionLevel != FIRST_FREE_LEVEL || player.missionSublevel > 1 ||
        player.goonsOwned > SMALL_CREW) {
        return {};
    }
    const std::vector<Prize>& ten = script.first10SafesRewards;
    // Never more than `amount`, which DrawOpening relies on when it works out how many places are
    // left.
    return {ten.begin(), ten.begin() + std::min<int>(amount, std::ssize(ten))};
}

// Needs an `amount` of at least 1. Ten safes without fixed prizes give one draw from the tenth
// table and nine from the single one; with ten fixed prizes nothing is drawn.
std::vector<PrizePair> DrawOpening(const SafeData& singleSafeData, const SafeData& tenthSafeData,
                                   int amount, const std::vector<Prize>& fixed,
                                   engine::Random& random) {
    std::vector<PrizePair> drawn;
    for (const Prize& prize : fixed) {
        drawn.push_back({prize});
    }
    if (drawn.empty() && amount > 1) {
        drawn = tenthSafeData.GetSafePrizes(1, random);
    }
    std::ranges::copy(singleSafeData.GetSafePrizes(amount - std::ssize(drawn), random),
                      std::back_inserter(drawn));

    // Fixed prizes start with no torches, and a drawn prize worth the torch limit or more has none
    // either. Only the main prize is topped up.
    if (drawn.front().torches <= 0) {
        drawn.front().torches =
            random.Int(FEWEST_CONSOLATION_TORCHES, MOST_CONSOLATION_TORCHES + 1);
    }
    return drawn;
}

int TorchesOf(const std::vector<PrizePair>& drawn) {
    int torches = 0;
    for (const PrizePair& pair : drawn) {
        torches += pair.torches;
    }
    return torches;
}

// Repeated prizes are merged: A, B, A becomes A with two cards and B with one, and A is new if its
// first grant said so. `drawn` must not be empty.
Winnings GrantPrizes(const std::vector<PrizePair>& drawn,
                     const std::function<bool(const Prize&)>& grant) {
    std::vector<WonPrize> won;
    std::vector<std::function<void()>> grants;
    for (const PrizePair& pair : drawn) {
        grants.emplace_back([&won, &grant, &pair] {
            const bool isNew = grant(pair.prize);
            const auto earlier = std::ranges::find(won, pair.prize, &WonPrize::prize);
            if (earlier == won.end()) {
                won.push_back({pair.prize, 1, isNew});
            } else {
                ++earlier->cards;
            }
        });
    }
    GiveEach(grants);
    const int torches = TorchesOf(drawn);

    Winnings winnings{
        .main = won.front(),
        .mainTorches = drawn.front().torches,
        .openingTen = drawn.size() > 1,
        .others = {won.begin() + 1, won.end()},
        .otherTorches = torches - drawn.front().torches,
    };
    // Best means the higher rarity, then new before known, then the higher torch value; full ties
    // keep the order of drawing.
    std::ranges::stable_sort(winnings.others, std::greater(), [](const WonPrize& other) {
        return std::tuple(other.prize.Definition().baseRarity, other.isNew,
                          other.prize.TorchValue());
    });
    return winnings;
}

}  // namespace game
