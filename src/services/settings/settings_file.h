#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services {

// The addresses and ids that differ between installations: `key = value` lines in one commented
// file. The keys and their defaults are the table in settings_table.cpp.
class SettingsFile {
public:
    // Every key at its default.
    SettingsFile();

    // Writes the commented file if there is none. Both throw std::runtime_error, naming the line
    // and the key, for an unknown key or a wrong value.
    static SettingsFile Load(const std::filesystem::path& file);
    static SettingsFile Parse(std::string_view text, std::string_view origin);
    // The text of a new file: every key explained, and commented out at its default.
    static std::string CommentedDefaults();

    const std::string& Text(std::string_view key) const;
    // Overrides a key for this run, with the same checks as the file.
    void Set(std::string_view key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace services
