#include "apps/drive/hostile_values.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/assets/assets.h"

namespace apps::HostileValues {
namespace {

using engine::Random;
using nlohmann::json;

constexpr float SHARE_REMOVED = 0.15f;
constexpr float SHARE_JUST_OUTSIDE = 0.5f;
constexpr std::size_t LONG_TEXT_LETTERS = 3000;

// The lists of a content file, and those in its records: levels, steps, goons, items, missions.
void AddListEnds(const json& node, int depth, std::set<int>& ends) {
    constexpr int DEEPEST = 2;
    if (node.is_array()) {
        // A list counts from 0 or from 1.
        ends.insert({static_cast<int>(node.size()), static_cast<int>(node.size()) + 1});
    }
    if (node.is_structured() && depth < DEEPEST) {
        for (const json& child : node) {
            AddListEnds(child, depth + 1, ends);
        }
    }
}

// One past the end of each list in the game's content, and the first level beyond the map: the
// places and ids that a save can name but the content does not hold.
const std::vector<int>& ContentEnds() {
    static const std::vector<int> ends = [] {
        std::set<int> found;
        const std::filesystem::path data = engine::Assets::Path("data");
        for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
            if (file.path().extension() == ".json") {
                AddListEnds(json::parse(std::ifstream(file.path())), 0, found);
            }
        }
        // A level for each of the tutorial's cities and each city of the map, from 1.
        const json map = json::parse(engine::Assets::Read("data/city/map.json"));
        int levels = static_cast<int>(map["tutorialCities"].size());
        for (const json& country : map["countries"]) {
            for (const json& county : country["counties"]) {
                levels += static_cast<int>(county["cities"].size());
            }
        }
        found.insert(levels + 1);
        return std::vector<int>(found.begin(), found.end());
    }();
    return ends;
}

// Below the first place, one past the last, far beyond any, or between two.
json JustOutside(int number, Random& random) {
    constexpr int A_BILLION = 1'000'000'000;
    const int next = number == std::numeric_limits<int>::max() ? number : number + 1;
    const json choices = {-1, next, random.Pick(ContentEnds()), A_BILLION, 0.5};
    return random.Pick(choices);
}

// A half stands for the whole number that it was spoilt from, which a later spoiling must keep to.
bool IsHalf(double number) {
    return std::abs(number) < std::numeric_limits<int>::max() && number - std::floor(number) == 0.5;
}

// Every number fits the kind of the one it replaces, or the load would stop at the first of them.
json NumberLike(const json& number, Random& random) {
    static const json SMALL = {-2147483648, -1000, -1, 0, 1, 2, 5, 7, 33, 1000, 65535, 2147483647};
    static const json LARGE = {-9'000'000'000'000'000'000, -1, 0, 1, 4'102'444'800'000,
                               9'000'000'000'000'000'000};
    static const json FRACTIONS = {-3e38, -0.5, 0, 1e-30, 0.5, 1e10, 3e38};
    if (number.is_number_float() && !IsHalf(number.get<double>())) {
        return random.Pick(FRACTIONS);
    }
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min()) {
        return random.Pick(LARGE);
    }
    const int whole = static_cast<int>(std::floor(number.get<double>()));
    return random.Float() < SHARE_JUST_OUTSIDE ? JustOutside(whole, random) : random.Pick(SMALL);
}

json AnyValue(Random& random) {
    static const json VALUES = json::parse(R"([true, -1, 0.5, 1e19, 1e300, -1e300, "", "7", "NaN",
        "ZQ<b>XJ", [1, 2], {"x": {"y": 1}}, {"-1": 1, "99999999999": "z"}])");
    return random.Pick(VALUES);
}

// The database stores a list as a record with numbered keys.
void MakeRecord(json& list) {
    json record = json::object();
    for (const auto& [key, value] : list.items()) {
        record[key] = value;
    }
    list = std::move(record);
}

}  // namespace

std::string Text(Random& random) {
    static const std::array<std::string, 11> TEXTS = {
        "ZQ<b>XJ",
        "ZQ<size=9999>XJ<sprite=-1>",
        "ZQ<color=red>XJ<link=a><lt>",
        "ZQ<b>XJ {0} {} %s %1 \\",
        "ZQ<b>XJ" + std::string(LONG_TEXT_LETTERS, 'W'),
        "../a.b/$[#]",
        "\u202Eß\u0130\U0001F525e\u0301\u0301\u200B\uFFFD",
        "-1",
        "99999999999999999999",
        " ",
        "",
    };
    return random.Pick(TEXTS);
}

void Damage(json& tree, float share, Random& random) {
    const bool isHit = random.Float() < share;
    if (isHit && random.Float() < SHARE_REMOVED) {
        tree = nullptr;
    } else if (tree.is_structured()) {
        if (isHit && !tree.empty()) {
            // Also the first place past the end of a list.
            const std::array<std::string, 5> strayKeys = {"-1", "0", "77", "2147483647",
                                                          std::to_string(tree.size())};
            MakeRecord(tree);
            tree.emplace(random.Pick(strayKeys), json(tree.front()));
        }
        for (json& child : tree) {
            Damage(child, share, random);
        }
    } else if (isHit && tree.is_number()) {
        tree = NumberLike(tree, random);
    } else if (isHit && tree.is_string()) {
        tree = Text(random);
    } else if (isHit && tree.is_boolean()) {
        tree = !tree.get<bool>();
    }
}

void Garble(json& tree, float share, Random& random) {
    if (!tree.is_structured()) {
        return;
    }
    for (json& child : tree) {
        if (random.Float() < share) {
            child = AnyValue(random);
        } else {
            Garble(child, share, random);
        }
    }
}

}  // namespace apps::HostileValues
