#pragma once

#include <chrono>
#include <string>

namespace services {

// Reminders that the device shows later, each under a small id.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Replaces whatever is pending under that id.
    virtual void Schedule(int id, std::string title, std::string body,
                          std::chrono::milliseconds delay) = 0;
    virtual void Cancel(int id) = 0;
};

}  // namespace services
