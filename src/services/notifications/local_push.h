#pragma once

#include "engine/base/lifetime.h"
#include "engine/tasks/task.h"
#include "services/notifications/push_service.h"

namespace services {

// Stands in for push messaging. It hands out a token for this device; nobody sends to it.
class LocalPush final : public PushService, public engine::Lifetime {
public:
    explicit LocalPush(std::function<std::string()> deviceId) : deviceId(std::move(deviceId)) {}

    void Subscribe(const engine::Lifetime* owner, PushHandlers handlers) override;

private:
    engine::Task<> DeliverToken(engine::LifeToken owner, PushHandlers handlers);

    std::function<std::string()> deviceId;
};

}  // namespace services
