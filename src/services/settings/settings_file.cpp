/*
 * Turns `key = value` text into a map that holds a value for every key in the table of settings.
 * The constructor fills the map with the defaults; Parse starts from such an object and overrides
 * it line by line through Set, which checks key and value. Load feeds a file to Parse, or writes
 * the text of CommentedDefaults when there is no file yet. A line that breaks the rules ends the
 * parse with an exception, so a caller never gets half-read settings.
 */
#include "services/settings/settings_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "services/settings/settings_table.h"

namespace services {
namespace {

std::string_view Trim(std::string_view text) {
    // The \r matters for files with Windows line ends, since std::getline takes off just the \n.
    constexpr std::string_view BLANKS = " \t\r";
    const auto begin = text.find_first_not_of(BLANKS);
    // Blank text has to leave here, because substr throws when it starts at npos.
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(BLANKS) - begin + 1);
}

// The scheme of "scheme://something", or nothing for any other text.
std::string_view SchemeOf(std::string_view address) {
    const auto end = address.find("://");
    if (end == std::string_view::npos || address.ends_with("://") ||
        address.find(' ') != std::string_view::npos) {
        return {};
    }
    return address.substr(0, end);
}

// What a value of that kind must look like, or nothing when `value` is fine.
std::string_view Objection(SettingKind kind, std::string_view value) {
    const std::string_view scheme = SchemeOf(value);
    const bool isWeb = scheme == "http" || scheme == "https";
    switch (kind) {
        case SettingKind::Text:
            return {};
        case SettingKind::WebAddress:
            return isWeb || value.empty() ? "" : "an http:// or https:// address, or empty";
        // Unlike the other kinds of address, this one may not be empty.
        case SettingKind::FunctionAddress:
            return isWeb || value == "backend:" ? "" : "an http(s):// address, or backend:";
        case SettingKind::ServerAddress:
            return isWeb || scheme == "ws" || scheme == "wss" || value.empty()
                       ? ""
                       : "a ws:// or wss:// address, or empty";
        case SettingKind::Link:
            return !scheme.empty() || value.empty() ? ""
                                                    : "an address such as https://..., or empty";
        case SettingKind::Consent:
            return value == "ask" || value == "granted" || value == "declined"
                       ? ""
                       : "ask, granted or declined";
    }
    return {};
}

}  // namespace

SettingsFile::SettingsFile() {
    // Defaults skip the check in Set, so each row's default has to suit its own kind.
    for (const SettingDefinition& setting : SettingsTable()) {
        values.emplace(setting.key, setting.defaultValue);
    }
}

SettingsFile SettingsFile::Load(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ignored;  // The defaults work without a file, so a read-only home is fine.
    if (!fs::exists(file, ignored)) {
        fs::create_directories(file.parent_path(), ignored);
        std::ofstream(file) << CommentedDefaults();
        // A webhook's address holds its access token.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
        return {};
    }
    std::ifstream stream(file);
    // A file that exists but cannot be opened is an error, so that the player's settings are not
    // silently replaced by defaults.
    if (!stream) {
        throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

SettingsFile SettingsFile::Parse(std::string_view text, std::string_view origin) {
    SettingsFile settings;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string whole; std::getline(lines, whole);) {
        // Counted before blank lines and comments are skipped, so that an error names the line an
        // editor shows.
        ++number;
        const std::string_view line = Trim(whole);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            const auto equals = line.find('=');
            if (equals == std::string_view::npos) {
                throw std::runtime_error("expected \"key = value\"");
            }
            settings.Set(Trim(line.substr(0, equals)), std::string(Trim(line.substr(equals + 1))));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", origin, number, error.what()));
        }
    }
    return settings;
}

std::string SettingsFile::CommentedDefaults() {
    std::string text =
        "# Torchtown's settings. To change one, remove the # before it and edit its value.\n";
    for (const SettingDefinition& setting : SettingsTable()) {
        text +=
            fmt::format("\n# {}\n#{} = {}\n", setting.comment, setting.key, setting.defaultValue);
    }
    return text;
}

const std::string& SettingsFile::Text(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        // A logic_error, which Parse would not catch: asking for an unknown key is a mistake in
        // the program, not in the file.
        throw std::logic_error(fmt::format("\"{}\" is not in the table of settings", key));
    }
    return found->second;
}

void SettingsFile::Set(std::string_view key, std::string value) {
    const auto table = SettingsTable();
    const auto setting = std::ranges::find(table, key, &SettingDefinition::key);
    if (setting == table.end()) {
        throw std::runtime_error(fmt::format("there is no setting \"{}\"", key));
    }
    // The value is not repeated in the message, since it may be a secret.
    if (const auto objection = Objection(setting->kind, value); !objection.empty()) {
        throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", key, objection));
    }
    // Reached only after both checks, so a refused value leaves the earlier one in place.
    values[std::string(key)] = std::move(value);
}

}  // namespace services
