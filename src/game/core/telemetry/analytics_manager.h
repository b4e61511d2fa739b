#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/telemetry/analytics_service.h"

namespace game {

// One named value of an analytics event. Enumerations are sent by name, as texts.
struct Parameter : services::AnalyticsParameter {
    Parameter(std::string name, std::string_view text)
        : AnalyticsParameter{std::move(name), std::string(text)} {}

    template <std::floating_point Number>
    Parameter(std::string name, Number number)
        : AnalyticsParameter{std::move(name), static_cast<double>(number)} {}

    template <std::integral Number>
    Parameter(std::string name, Number number)
        : AnalyticsParameter{std::move(name), static_cast<std::int64_t>(number)} {}

    template <std::same_as<bool> Flag>
    requires std::integral<Flag> Parameter(std::string name, Flag flag)
        : Parameter(std::move(name), flag ? "True" : "False") {}
};

namespace AnalyticsManager {

// `SendGoogleAnalytics("teamSaved", {{"teamId", 2}})`. It never fails its caller.
void SendGoogleAnalytics(std::string_view eventName,
                         const std::vector<Parameter>& eventParams = {});

}  // namespace AnalyticsManager
}  // namespace game
