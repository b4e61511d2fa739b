#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

// A place in an authored JSON file. Whatever is missing or of the wrong kind throws an Error that
// names the file and the key: `data/goons/goons.json: [3].rarity: expected one of ...`.
class DataNode {
public:
    // `path` lies under assets/.
    static DataNode Load(std::string_view path);
    static DataNode Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;

    bool IsList() const;
    std::vector<DataNode> Items() const;
    std::vector<DataNode> Items(std::size_t exactCount) const;

    bool Bool() const;
    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    std::string Text() const;
    Color AsColor() const;  // "#rrggbb"
    Vec2 AsVec2() const;    // [x, y]
    Vec3 AsVec3() const;    // [x, y, z]

    // The value under a key that may be left out.
    bool Bool(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    double Double(std::string_view key, double fallback) const;
    std::string Text(std::string_view key, std::string fallback) const;

    // The enumerator at the position of this text in `names`.
    template <class Enum>
    Enum OneOf(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    // Reads every item with `read`.
    template <class Read>
    auto List(Read read) const {
        std::vector<decltype(read(*this))> list;
        for (const DataNode& item : Items()) {
            list.push_back(read(item));
        }
        return list;
    }

    // From now until the next fresh start, keeps which keys of each file that is loaded are
    // read, for `UnreadKeys`. Only a check does: the record holds every key of every file.
    static void RecordReads();

    // The keys of a file that no reader has asked for since `RecordReads`, over every time the
    // file was loaded, each as `file: key`, e.g. a misspelt optional key that left its default in
    // place. A key that is left unread is named, not the keys beneath it, and a file that was
    // not loaded is named whole. Asking whether a key is there (`Has`) does not read it.
    static std::vector<std::string> UnreadKeys(std::string_view fileName);

    // For the reader's own rules: `node.Require(price > 0, "must be positive")`.
    void Require(bool holds, std::string_view complaint) const;
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::json* value,
             std::string key);

    int IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const Document> document;
    const nlohmann::json* value;
    std::string keyPath;
};

}  // namespace engine
