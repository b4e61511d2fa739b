#pragma once

#include "engine/base/lifetime.h"
#include "services/service_hub.h"

namespace apps {

// Ties the services to the engine's frames and opens the first scene. The window must exist.
class RunningGame : public engine::Lifetime {
public:
    explicit RunningGame(services::HubOptions options);
    ~RunningGame() override;

    services::ServiceHub& Services() { return hub; }

private:
    services::ServiceHub hub;
};

}  // namespace apps
