/*
 * Writes events and errors as JSON lines through DeviceFiles. Analytics refuses events while
 * collection is off, whereas both kinds of crash report meet in Write, which drops repeats.
 */
#include "services/telemetry/local_telemetry.h"

#include <nlohmann/json.hpp>

#include "engine/time/time.h"
#include "services/device/device_files.h"
#include "services/service_error.h"

namespace services {
namespace {

constexpr std::size_t MAX_REPORTS_PER_RUN = 200;

}  // namespace

void LocalAnalytics::Record(std::string_view event,
                            const std::vector<AnalyticsParameter>& parameters) {
    if (!isCollecting) {
        throw ServiceError("not-ready", "Analytics collection is off.");
    }
    nlohmann::json line = {
        {"time", engine::Time::DeviceTimestamp()},
        {"event", event},
        {"consent", hasConsent},
    };
    for (const AnalyticsParameter& parameter : parameters) {
        // Visiting the variant keeps a number a number in the JSON. A name given twice keeps its
        // last value.
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; },
                   parameter.value);
    }
    files.Append("analytics.jsonl", line);
}

void LocalCrashReports::Report(std::string_view title, std::string_view description) {
    Write(title, description, false);
}

void LocalCrashReports::ReportUncaught(std::string_view message) {
    Write("Uncaught error", message, areUncaughtFatal);
}

void LocalCrashReports::Write(std::string_view title, std::string_view description, bool isFatal) {
    // The limit is tested first, so the set stops growing too. Title and description alone make a
    // repeat: the same error with another user or fatal flag is not written again.
    if (reported.size() >= MAX_REPORTS_PER_RUN || !reported.emplace(title, description).second) {
        return;
    }
    const nlohmann::json line = {
        {"time", engine::Time::DeviceTimestamp()},
        {"userId", userId},
        {"title", title},
        {"description", description},
        {"fatal", isFatal},
    };
    files.Append("crashes.jsonl", line);
}

}  // namespace services
