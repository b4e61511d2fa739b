#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace services {

// What one node of the database held at one moment. Immutable and cheap to copy.
class Snapshot {
public:
    Snapshot() = default;
    // `orderedBy` names the child by which Children() is sorted; empty sorts by key.
    Snapshot(std::string key, nlohmann::json value, std::string orderedBy = {});

    const std::string& Key() const { return key; }
    bool Exists() const { return node != nullptr; }

    // A missing child is a snapshot that does not exist, so look-ups can be chained.
    Snapshot Child(std::string_view path) const;
    Snapshot Child(std::int64_t index) const;
    bool HasChild(std::string_view path) const { return Child(path).Exists(); }
    // In the order of the query; without one, integer keys by value and then the other keys.
    std::vector<Snapshot> Children() const;
    int ChildrenCount() const;

    // A 32-bit value is a counter that the game adds to, so one beyond this is taken as this:
    // damaged at the edge of the range, it would overflow at the next gain.
    static constexpr int INT_LIMIT = 1'000'000'000;

    // Each gives `missing` for a node that does not exist, and also reads a text that spells a
    // value of its kind. Fractions round half to even. Anything else throws a ServiceError.
    bool Bool(bool missing = false) const;
    int Int(int missing = 0) const;
    std::int64_t Int64(std::int64_t missing = 0) const;
    float Float(float missing = 0) const;
    double Double(double missing = 0) const;

    // A text as it is, any other value as JSON ("true", "7"). Never throws.
    std::string Text(std::string_view missing = {}) const;
    // Compact JSON; empty for a node that does not exist.
    std::string RawJson() const;
    // Null for a node that does not exist. Lives as long as any snapshot of the same read.
    const nlohmann::json& Json() const;

private:
    Snapshot Below(std::string childKey, const nlohmann::json* child) const;

    std::string key;
    std::shared_ptr<const nlohmann::json> node;
    std::string orderedBy;
};

}  // namespace services
