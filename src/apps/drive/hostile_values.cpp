#include "apps/drive/hostile_values.h"

#include <array>
#include <nlohmann/json.hpp>

namespace apps::HostileValues {
namespace {

using engine::Random;
using nlohmann::json;

constexpr float SHARE_REMOVED = 0.15f;
constexpr std::size_t LONG_TEXT_LETTERS = 3000;

// Every number fits the kind of the one it replaces, or the load would stop at the first of them.
json NumberLike(const json& number, Random& random) {
    static const json SMALL = {-2147483648, -1000, -1, 0, 1, 2, 5, 7, 33, 1000, 65535, 2147483647};
    static const json LARGE = {-9'000'000'000'000'000'000, -1, 0, 1, 4'102'444'800'000,
                               9'000'000'000'000'000'000};
    static const json FRACTIONS = {-3e38, -0.5, 0, 1e-30, 0.5, 1e10, 3e38};
    if (number.is_number_float()) {
        return random.Pick(FRACTIONS);
    }
    return random.Pick(number > std::numeric_limits<int>::max() ? LARGE : SMALL);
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
            static const std::array STRAY_KEYS = {"-1", "0", "77", "2147483647"};
            MakeRecord(tree);
            tree.emplace(random.Pick(STRAY_KEYS), json(tree.front()));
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
