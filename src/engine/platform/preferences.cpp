/*
 * Keeps settings as one JSON object in memory and writes that whole object out after a change.
 * Reads look only at memory, while the setters go through Put, which saves only when a value
 * differs. All functions share one path and one object with no lock, so calls must not overlap
 * between threads.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"

namespace engine::Preferences {
namespace {

using nlohmann::json;

std::filesystem::path storeFile;
json values = json::object();

// Forgets the file too, so that nothing is written where an earlier world kept its preferences.
const FreshStart freshStart([] {
    storeFile.clear();
    values = json::object();
});

// Written beside the file and renamed over it, so that a crash leaves the old or the new one.
void Save() {
    if (storeFile.empty()) {
        return;
    }
    const auto draft = std::filesystem::path(storeFile) += ".new";
    std::error_code error;
    std::filesystem::create_directories(storeFile.parent_path(), error);

    std::ofstream out(draft);
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    out << values.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    // Closing flushes, so a failed write shows in the stream before the rename can replace the
    // good file.
    out.close();
    if (out) {
        std::filesystem::rename(draft, storeFile, error);
    }
    if (!out || error) {
        Log::Error("The preferences could not be written to {}", storeFile.string());
    }
}

void Put(std::string_view key, json value) {
    // A new key starts as null, which differs from any number or text, so its first value is saved
    // even if it is 0.
    json& stored = values[key];
    if (stored != value) {
        stored = std::move(value);
        Save();
    }
}

}  // namespace

void Open(std::filesystem::path file) {
    storeFile = std::move(file);
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object.
    values = json::parse(std::ifstream(storeFile), nullptr, false);
    if (!values.is_object()) {
        values = json::object();
    }
}

bool Has(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    // Has comes first because indexing with an unknown key would insert a null.
    return Has(key) && values[key].is_number_integer() ? values[key].get<int>() : fallback;
}

std::string GetText(std::string_view key, std::string fallback) {
    return Has(key) && values[key].is_string() ? values[key].get<std::string>() : fallback;
}

void SetInt(std::string_view key, int value) {
    Put(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    Put(key, value);
}

void Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) {
        Save();
    }
}

void DeleteAll() {
    values.clear();
    Save();
}

}  // namespace engine::Preferences
