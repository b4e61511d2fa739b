/*
 * Passes an event to the analytics service and turns a standard exception from it into a warning,
 * so the game carries on without the event.
 */
#include "game/core/telemetry/analytics_manager.h"

#include "engine/base/log.h"
#include "services/services.h"

namespace game {

void AnalyticsManager::SendGoogleAnalytics(std::string_view eventName,
                                           const std::vector<Parameter>& eventParams) {
    try {
        // Copying each Parameter into its base type loses nothing, as it adds no fields.
        services::Analytics().Record(eventName, {eventParams.begin(), eventParams.end()});
    } catch (const std::exception&) {
        engine::Log::Warning("Analytics is not initialised; dropped the event {}", eventName);
    }
}

}  // namespace game
