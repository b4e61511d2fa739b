#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// Records what players do, as named events.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Off at the start of a run.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // Covers analytics storage and, for adverts, storage, user data and personalisation.
    virtual void SetConsent(bool granted) = 0;

    // Throws a ServiceError while collection is off.
    virtual void Record(std::string_view event,
                        const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace services
