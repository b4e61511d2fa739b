#include "services/database/snapshot.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "services/connection/json_text.h"
#include "services/database/paths.h"
#include "services/service_error.h"

namespace services {
namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

// "7" is an integer key; "07" is not.
std::optional<std::int64_t> IntegerKey(std::string_view key) {
    const auto number = ParseWhole<std::int64_t>(key);
    return number && std::to_string(*number) == key ? number : std::nullopt;
}

const nlohmann::json* FindChild(const nlohmann::json* node, const std::string& key) {
    if (node && node->is_object()) {
        const auto found = node->find(key);
        return found == node->end() ? nullptr : &*found;
    }
    if (node && node->is_array()) {
        const auto index = IntegerKey(key);
        if (index && *index >= 0 && std::cmp_less(*index, node->size())) {
            return &(*node)[static_cast<std::size_t>(*index)];
        }
    }
    return nullptr;
}

// The backend's order: by the named child, those without a number there first, and then by key.
auto SortKey(const Snapshot& child, const std::string& orderedBy) {
    std::optional<double> rank;
    if (!orderedBy.empty() && child.Child(orderedBy).Json().is_number()) {
        rank = child.Child(orderedBy).Double();
    }
    const auto integer = IntegerKey(child.Key());
    return std::tuple(rank, !integer, integer, child.Key());
}

[[noreturn]] void ThrowNot(const Snapshot& snapshot, std::string_view kind) {
    throw ServiceError("conversion", fmt::format("\"{}\" holds {:.60}, which is not {}.",
                                                 snapshot.Key(), snapshot.RawJson(), kind));
}

}  // namespace

Snapshot::Snapshot(std::string key, nlohmann::json value, std::string orderedBy)
    : key(std::move(key)), orderedBy(std::move(orderedBy)) {
    if (!value.empty()) {
        node = std::make_shared<const nlohmann::json>(std::move(value));
    }
}

Snapshot Snapshot::Below(std::string childKey, const nlohmann::json* child) const {
    Snapshot below;
    below.key = std::move(childKey);
    if (child && !child->empty()) {
        below.node = std::shared_ptr<const nlohmann::json>(node, child);
    }
    return below;
}

Snapshot Snapshot::Child(std::string_view path) const {
    const nlohmann::json* child = node.get();
    std::string childKey = key;
    for (std::string& segment : SplitPath(path)) {
        child = FindChild(child, segment);
        childKey = std::move(segment);
    }
    return Below(std::move(childKey), child);
}

Snapshot Snapshot::Child(std::int64_t index) const {
    return Child(std::to_string(index));
}

std::vector<Snapshot> Snapshot::Children() const {
    if (!Json().is_structured()) {
        return {};
    }
    std::map<decltype(SortKey(*this, orderedBy)), Snapshot> sorted;
    for (const auto& item : node->items()) {
        if (const Snapshot child = Below(item.key(), &item.value()); child.Exists()) {
            sorted.emplace(SortKey(child, orderedBy), child);
        }
    }
    std::vector<Snapshot> children;
    for (auto& [sortKey, child] : sorted) {
        children.push_back(std::move(child));
    }
    return children;
}

int Snapshot::ChildrenCount() const {
    if (!Json().is_structured()) {
        return 0;
    }
    return static_cast<int>(std::count_if(node->begin(), node->end(),
                                          [](const auto& child) { return !child.empty(); }));
}

bool Snapshot::Bool(bool missing) const {
    if (!node) {
        return missing;
    }
    std::string text = Text();
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text != "true" && text != "false") {
        ThrowNot(*this, "true or false");
    }
    return text == "true";
}

int Snapshot::Int(int missing) const {
    const std::int64_t number = Int64(missing);
    if (!std::in_range<int>(number)) {
        ThrowNot(*this, "a 32-bit integer");
    }
    return std::clamp(static_cast<int>(number), -INT_LIMIT, INT_LIMIT);
}

std::int64_t Snapshot::Int64(std::int64_t missing) const {
    if (!node) {
        return missing;
    }
    if (const auto exact = ParseWhole<std::int64_t>(Text())) {
        return *exact;
    }
    const double rounded = std::nearbyint(Double());
    if (std::abs(rounded) >= 0x1p63) {
        ThrowNot(*this, "a 64-bit integer");
    }
    return static_cast<std::int64_t>(rounded);
}

float Snapshot::Float(float missing) const {
    return static_cast<float>(Double(missing));
}

double Snapshot::Double(double missing) const {
    if (!node) {
        return missing;
    }
    const auto number = node->is_number() ? node->get<double>() : ParseWhole<double>(Text());
    if (!number || !std::isfinite(*number)) {
        ThrowNot(*this, "a number");
    }
    return *number;
}

std::string Snapshot::Text(std::string_view missing) const {
    if (!node) {
        return std::string(missing);
    }
    return node->is_string() ? node->get<std::string>() : RawJson();
}

std::string Snapshot::RawJson() const {
    return node ? ToText(*node) : std::string();
}

const nlohmann::json& Snapshot::Json() const {
    static const nlohmann::json NOTHING;
    return node ? *node : NOTHING;
}

}  // namespace services
