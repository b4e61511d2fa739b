/*
 * Reads JSON into nodes that each hold a share of the whole document, a pointer to one value in it
 * and the key path that leads there. Load and Parse make the root node, operator[] and Items step
 * down from it, and the typed getters check the kind before they convert; a failed check goes
 * through Fail, which names the file and the path. While recording is on, Parse notes the keys a
 * file has and operator[] those asked for, and UnreadKeys reports the difference.
 */
#include "engine/data/data_node.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <unordered_set>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/base/fresh_start.h"

namespace engine {

namespace {

// Every key path of a file that was loaded while the record was kept, and those that a reader
// asked for.
struct FileKeys {
    std::set<std::string> present;
    std::unordered_set<std::string> read;
};

struct KeyRegister {
    // Atomic so that Parse and operator[] can test it without the lock, which they take only while
    // a record is kept.
    std::atomic<bool> recording = false;
    std::mutex lock;
    std::map<std::string, FileKeys, std::less<>> files;
};

KeyRegister& Register() {
    static KeyRegister keys;
    return keys;
}

const FreshStart freshStart([] {
    KeyRegister& keys = Register();
    const std::scoped_lock held(keys.lock);
    keys.recording = false;
    keys.files.clear();
});

// Key paths as `operator[]` and `Items` spell them.
void CollectKeys(const nlohmann::json& value, const std::string& path,
                 std::set<std::string>& keys) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            const std::string childPath = path.empty() ? key : fmt::format("{}.{}", path, key);
            keys.insert(childPath);
            CollectKeys(child, childPath, keys);
        }
    } else if (value.is_array()) {
        // An index lengthens the path but is not inserted, as only keys are reported: {"a": [{"b":
        // 1}]} gives a and a[0].b.
        for (std::size_t index = 0; index < value.size(); ++index) {
            CollectKeys(value[index], fmt::format("{}[{}]", path, index), keys);
        }
    }
}

// True when a key above this one is unread too, and so is reported in its place.
bool UnderAnother(const std::string& path, const std::set<std::string>& unread) {
    // Tries each shorter path that ends before a dot or bracket, from the longest down: a.b[2].c
    // tries a.b[2], a.b and a. Position 0 is left out, since nothing stands before the bracket of
    // a list at the root.
    for (std::size_t end = path.size(); end-- > 1;) {
        if ((path[end] == '.' || path[end] == '[') && unread.contains(path.substr(0, end))) {
            return true;
        }
    }
    return false;
}

}  // namespace

struct DataNode::Document {
    std::string fileName;
    nlohmann::json root;
};

void DataNode::RecordReads() {
    Register().recording = true;
}

std::vector<std::string> DataNode::UnreadKeys(std::string_view fileName) {
    KeyRegister& keys = Register();
    const std::scoped_lock held(keys.lock);
    if (!keys.recording) {
        throw Error("No reads are recorded: DataNode::RecordReads() comes first");
    }
    const auto file = keys.files.find(fileName);
    if (file == keys.files.end()) {
        return {fmt::format("{}, never loaded", fileName)};
    }
    std::set<std::string> unread;
    for (const std::string& path : file->second.present) {
        if (!file->second.read.contains(path)) {
            unread.insert(path);
        }
    }
    std::vector<std::string> report;
    for (const std::string& path : unread) {
        if (!UnderAnother(path, unread)) {
            report.push_back(fmt::format("{}: {}", fileName, path));
        }
    }
    return report;
}

DataNode::DataNode(std::shared_ptr<const Document> document, const nlohmann::json* value,
                   std::string key)
    : document(std::move(document)), value(value), keyPath(std::move(key)) {}

DataNode DataNode::Load(std::string_view path) {
    return Parse(Assets::Read(path), std::string(path));
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    try {
        // The name is copied rather than moved, as the record and the catch below still need it.
        auto document = std::make_shared<Document>(Document{fileName, nlohmann::json::parse(text)});
        if (KeyRegister& keys = Register(); keys.recording) {
            std::set<std::string> present;
            CollectKeys(document->root, "", present);
            const std::scoped_lock held(keys.lock);
            // Merged, so a file loaded again with other keys adds to its earlier ones.
            keys.files[fileName].present.merge(present);
        }
        // The pointer stays good because the node shares ownership of the document, which is const
        // from here on.
        return DataNode(document, &document->root, "");
    } catch (const nlohmann::json::exception& error) {
        throw Error(fmt::format("{}: {}", fileName, error.what()));
    }
}

bool DataNode::Has(std::string_view key) const {
    // A null counts as left out, so operator[] refuses it and the getters with a fallback return
    // that instead.
    return value->is_object() && value->contains(key) && !(*value)[key].is_null();
}

DataNode DataNode::operator[](std::string_view key) const {
    // Has to come first: looking up an absent key in a const json value is undefined.
    if (!Has(key)) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    const std::string_view dot = keyPath.empty() ? "" : ".";
    std::string path = fmt::format("{}{}{}", keyPath, dot, key);
    if (KeyRegister& keys = Register(); keys.recording) {
        const std::scoped_lock held(keys.lock);
        // A file that was loaded before the record began is not in it.
        if (const auto file = keys.files.find(document->fileName); file != keys.files.end()) {
            // Only this step marks a key as read; Keys and Items leave the record alone.
            file->second.read.insert(path);
        }
    }
    return DataNode(document, &(*value)[key], std::move(path));
}

std::vector<std::string> DataNode::Keys() const {
    Require(value->is_object(), "expected an object");
    std::vector<std::string> keys;
    // nlohmann::json keeps object keys sorted, so they come in that order and not in the file's.
    for (const auto& entry : value->items()) {
        keys.push_back(entry.key());
    }
    return keys;
}

bool DataNode::IsList() const {
    return value->is_array();
}

std::vector<DataNode> DataNode::Items() const {
    Require(value->is_array(), "expected a list");
    std::vector<DataNode> items;
    for (const auto& item : *value) {
        // The size before the push is this item's index: the third item of goons becomes goons[2].
        items.push_back(DataNode(document, &item, fmt::format("{}[{}]", keyPath, items.size())));
    }
    return items;
}

std::vector<DataNode> DataNode::Items(std::size_t exactCount) const {
    auto items = Items();
    if (items.size() != exactCount) {
        Fail(fmt::format("expected {} entries, not {}", exactCount, items.size()));
    }
    return items;
}

bool DataNode::Bool() const {
    Require(value->is_boolean(), "expected true or false");
    return value->get<bool>();
}

int DataNode::Int() const {
    const std::int64_t wide = Int64();
    // Without this the cast would change the value: 3000000000 is a whole number but doesn't fit a
    // 32-bit int.
    Require(std::in_range<int>(wide), "is too large");
    return static_cast<int>(wide);
}

std::int64_t DataNode::Int64() const {
    // A number written with a fraction is refused even when it is whole, such as 2.0; Double takes
    // both.
    Require(value->is_number_integer(), "expected a whole number");
    return value->get<std::int64_t>();
}

float DataNode::Float() const {
    return static_cast<float>(Double());
}

double DataNode::Double() const {
    Require(value->is_number(), "expected a number");
    return value->get<double>();
}

std::string DataNode::Text() const {
    Require(value->is_string(), "expected a text");
    return value->get<std::string>();
}

Color DataNode::AsColor() const {
    const std::string text = Text();
    try {
        return Color::FromHex(text);
    } catch (const Error& error) {
        // FromHex is given neither file nor key, so its complaint is thrown again with both.
        Fail(error.what());
    }
}

Vec2 DataNode::AsVec2() const {
    const auto items = Items(2);
    return {items[0].Float(), items[1].Float()};
}

Vec3 DataNode::AsVec3() const {
    const auto items = Items(3);
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

bool DataNode::Bool(std::string_view key, bool fallback) const {
    // The fallback covers only a key that is missing or null; a value of the wrong kind still
    // throws.
    return Has(key) ? (*this)[key].Bool() : fallback;
}

int DataNode::Int(std::string_view key, int fallback) const {
    return Has(key) ? (*this)[key].Int() : fallback;
}

float DataNode::Float(std::string_view key, float fallback) const {
    return Has(key) ? (*this)[key].Float() : fallback;
}

double DataNode::Double(std::string_view key, double fallback) const {
    return Has(key) ? (*this)[key].Double() : fallback;
}

std::string DataNode::Text(std::string_view key, std::string fallback) const {
    return Has(key) ? (*this)[key].Text() : std::move(fallback);
}

void DataNode::Require(bool holds, std::string_view complaint) const {
    if (!holds) {
        Fail(complaint);
    }
}

void DataNode::Fail(std::string_view complaint) const {
    const std::string place = keyPath.empty() ? "" : keyPath + ": ";
    throw Error(fmt::format("{}: {}{}", document->fileName, place, complaint));
}

int DataNode::IndexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, Text());
    if (found == names.end()) {
        Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    }
    // With the names common, rare and epic, the text rare gives 1. OneOf casts that to the enum,
    // so the names must stand in the order of enumerators counted from 0.
    return static_cast<int>(found - names.begin());
}

}  // namespace engine
