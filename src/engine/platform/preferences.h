#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Small values kept on this device. Every change is on disk, whole, when the call returns.
namespace engine::Preferences {

// Until a file is opened they live in memory only. A damaged file reads as empty.
void Open(std::filesystem::path file);

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string fallback = "");

void SetInt(std::string_view key, int value);
void SetText(std::string_view key, std::string_view value);

void Delete(std::string_view key);
void DeleteAll();

}  // namespace engine::Preferences
