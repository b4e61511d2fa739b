/*
 * Builds a fault report as a JSON embed and posts it to the webhook named in the settings. Both
 * public senders go through Send with their own ReportKind, whose flag lets a single report out.
 * The flags last for the process, and the FreshStart callback clears them.
 */
#include "game/core/telemetry/exception_manager.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "game/cloud/gateway/paths.h"
#include "game/core/utilities/game_version.h"
#include "services/services.h"

namespace game::ExceptionManager {
namespace {

struct ReportKind {
    int color;
    bool alreadySent = false;
};

ReportKind orange{.color = 0xF08000};
ReportKind purple{.color = 0x800080};

const engine::FreshStart freshStart([] {
    orange.alreadySent = false;
    purple.alreadySent = false;
});

void Send(ReportKind& kind, std::string_view title, std::string_view description) {
    // Set before the post, so a post that fails still uses up this colour's only report. Later
    // calls return without even a log line.
    if (std::exchange(kind.alreadySent, true)) {
        return;
    }
    engine::Log::Warning("Reporting a fault: {}", title);
    using Json = nlohmann::ordered_json;
    const Json embed = {{"title", title}, {"description", description}, {"color", kind.color}};
    const Json report = {{"content", ""}, {"embeds", Json::array({embed})}};
    // The replace handler turns invalid UTF-8 into U+FFFD, where the default dump would throw in
    // the middle of reporting a fault.
    services::Http().PostJson(services::Settings().Text("reports.webhook"),
                              report.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void SendOrangeError(std::string_view title, std::string_view description) {
    Send(orange, title, description);
}

void SendPurpleError(std::string_view title, std::string_view description) {
    Send(purple, title, description);
}

std::string PlayerAndBuild() {
    return fmt::format("userId: {}\n\nbuild number: {}", RealtimeSaveManager::PLAYER_ID,
                       GameVersion::BuildNumber());
}

}  // namespace game::ExceptionManager
