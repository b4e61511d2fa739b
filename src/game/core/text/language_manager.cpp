#include "game/core/text/language_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/platform/preferences.h"
#include "game/core/text/strings.h"

namespace game::LanguageManager {
namespace {

constexpr const char* ENGLISH = "EN";

// Looks through the folder, so that a preference can never name a path of its own.
bool HasLanguage(const std::string& code) {
    return std::ranges::any_of(
        std::filesystem::directory_iterator(engine::Assets::Path("lang")),
        [&](const auto& file) { return file.path().filename() == code + ".json"; });
}

}  // namespace

std::string Load() {
    const std::string wanted = engine::Preferences::GetText("Language", ENGLISH);
    const std::string code = HasLanguage(wanted) ? wanted : ENGLISH;
    Strings::LoadFromJson(engine::Assets::Read("lang/" + code + ".json"));
    return code;
}

}  // namespace game::LanguageManager
