/*
 * Fills the database from a folder of JSON files, in one transaction, so that a file that fails
 * undoes those before it. Seed and Reseed pass files to Merge, which parses one, converts it to
 * the stored form and lets AddMissing walk it from the root. Only Seed keeps records of what it
 * has merged.
 */
#include "backend/functions/seeding.h"

#include "backend/accounts/secrets.h"
#include "backend/error.h"
#include "backend/tree/database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace backend {
namespace {

// The set puts the files in path order, whatever order the folder lists them in. That matters
// because the first file to give a value wins.
std::set<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            files.insert(entry.path());
        }
    }
    if (error) {
        throw Error(ErrorCode::Unavailable, fmt::format("Cannot read the seed in {}: {}.",
                                                        folder.string(), error.message()));
    }
    return files;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return std::move(text).str();
}

// Goes deeper only where the seed has an object and the tree has no leaf. With {a: 1} in the tree,
// a seed of {a: 2, b: 3} sets b alone; a seed of {a: {c: 4}} changes nothing.
void AddMissing(Database& database, const Path& path, const Json& stored) {
    if (!database.Exists(path)) {
        database.Set(path, stored);
    } else if (stored.is_object() && database.Leaf(path).is_null()) {
        for (const auto& [key, child] : stored.items()) {
            AddMissing(database, path / key, child);
        }
    }
}

void Merge(Database& database, const std::filesystem::path& file, const std::string& text) {
    try {
        const Json tree = ParseJson(text);
        if (!tree.is_object()) {
            throw Error(ErrorCode::Invalid, "A seed file holds one object.");
        }
        AddMissing(database, Path(), ToStored(tree, Path(), database.Now()));
    } catch (const Error& error) {
        // Keeps the code and puts the file's name in front, to show which file stopped the
        // seeding.
        throw Error(error.code, fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

void Seed(Database& database, const std::filesystem::path& folder) {
    database.Atomically([&] {
        for (const std::filesystem::path& file : JsonFilesIn(folder)) {
            const std::string text = ReadFile(file);
            // The key comes from the content and not the name, so a renamed file is not merged
            // again.
            const std::string key = "seed/" + Fingerprint(text);
            if (database.Record(key).is_null()) {
                Merge(database, file, text);
                database.SetRecord(key, file.filename().string());
            }
        }
    });
}

// Neither reads nor writes the seed records, so a file merged only here is merged once more by the
// next Seed.
void Reseed(Database& database, const std::filesystem::path& folder) {
    database.Atomically([&] {
        for (const std::filesystem::path& file : JsonFilesIn(folder)) {
            Merge(database, file, ReadFile(file));
        }
    });
}

}  // namespace backend
