/*
 * Tells which kind of build is running from one flag, which stays off until MarkAsDevelopmentBuild
 * sets it.
 */
#include "game/core/utilities/game_version.h"

#include "engine/base/fresh_start.h"
#include "services/services.h"

namespace game::GameVersion {
namespace {

const std::string DEVELOPMENT_BUILD_NUMBER = "1000";

bool isDevelopmentBuild = false;

const engine::FreshStart freshStart([] { isDevelopmentBuild = false; });

}  // namespace

void MarkAsDevelopmentBuild() {
    isDevelopmentBuild = true;
}

const std::string& BuildNumber() {
    // Returned by reference, so both sides must be strings that last; a temporary would be gone on
    // return.
    return isDevelopmentBuild ? DEVELOPMENT_BUILD_NUMBER : services::Settings().Text("buildNumber");
}

bool IsProduction() {
    return !isDevelopmentBuild;
}

}  // namespace game::GameVersion
