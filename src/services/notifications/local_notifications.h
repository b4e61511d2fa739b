#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "services/notifications/notification_service.h"

namespace services {

class DeviceFiles;

// Stands in for a phone's notifications. They are kept across runs, but only a running game can
// show one: those that come due while it is closed are dropped.
class LocalNotifications final : public NotificationService {
public:
    using Show = std::function<void(const std::string& title, const std::string& body)>;

    LocalNotifications(DeviceFiles& files, Show show);

    void Schedule(int id, std::string title, std::string body,
                  std::chrono::milliseconds delay) override;
    void Cancel(int id) override;

    void ShowDue();
    void SaveChanges();

private:
    struct Pending {
        std::string title;
        std::string body;
        std::int64_t dueAt = 0;  // the device's clock, in ms
    };

    DeviceFiles& files;
    Show show;
    std::map<int, Pending> pending;
    bool hasChanged = false;
};

}  // namespace services
