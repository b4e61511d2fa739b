#pragma once

#include <set>

#include "services/telemetry/analytics_service.h"
#include "services/telemetry/crash_report_service.h"

namespace services {

class DeviceFiles;

// Stands in for an analytics service: one line of analytics.jsonl for each event.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(DeviceFiles& files) : files(files) {}

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetConsent(bool granted) override { hasConsent = granted; }
    void Record(std::string_view event, const std::vector<AnalyticsParameter>& parameters) override;

private:
    DeviceFiles& files;
    bool isCollecting = false;
    bool hasConsent = false;
};

// Stands in for a crash-report service: one line of crashes.jsonl for each different error of a
// run, so that a fault in every frame does not fill the disk.
class LocalCrashReports final : public CrashReportService {
public:
    explicit LocalCrashReports(DeviceFiles& files) : files(files) {}

    void SetUserId(std::string id) override { userId = std::move(id); }
    void SetUncaughtErrorsFatal(bool fatal) override { areUncaughtFatal = fatal; }
    void Report(std::string_view title, std::string_view description) override;
    void ReportUncaught(std::string_view message) override;

private:
    void Write(std::string_view title, std::string_view description, bool isFatal);

    DeviceFiles& files;
    std::string userId;
    bool areUncaughtFatal = false;
    std::set<std::pair<std::string, std::string>> reported;
};

}  // namespace services
