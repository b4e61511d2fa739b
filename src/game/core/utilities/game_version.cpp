#include "game/core/utilities/game_version.h"

#include "engine/math/numbers.h"
#include "services/services.h"

namespace game::GameVersion {
namespace {

constexpr int LAST_DEVELOPMENT_BUILD = 6000;

}  // namespace

const std::string& BuildNumber() {
    return services::Settings().Text("buildNumber");
}

bool IsProduction() {
    const auto number = engine::ParseInteger(BuildNumber());
    return !number || *number > LAST_DEVELOPMENT_BUILD;
}

}  // namespace game::GameVersion
