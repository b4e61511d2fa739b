#pragma once

#include <span>
#include <string_view>

namespace services {

enum class SettingKind {
    Text,
    WebAddress,       // http:// or https://, or empty
    FunctionAddress,  // http://, https:// or backend:
    ServerAddress,    // ws://, wss://, http:// or https://, or empty
    Link,             // any scheme that the desktop can open, or empty
    Consent,          // ask, granted or declined
};

struct SettingDefinition {
    std::string_view key;
    SettingKind kind;
    std::string_view defaultValue;
    std::string_view comment;
};

std::span<const SettingDefinition> SettingsTable();

}  // namespace services
