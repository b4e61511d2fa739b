#pragma once

#include <chrono>

#include "engine/base/lifetime.h"
#include "services/service_hub.h"

namespace apps {

// Ties the services to the engine's frames and opens the first scene. The window must exist.
class RunningGame : public engine::Lifetime {
public:
    // How long the game waits for its last writes once its window has closed: long enough for
    // what waits to be sent again after a store that fails for a few seconds.
    static constexpr std::chrono::seconds PATIENCE_AT_QUIT{10};

    explicit RunningGame(services::HubOptions options);
    ~RunningGame() override;

    services::ServiceHub& Services() { return hub; }

private:
    services::ServiceHub hub;
};

}  // namespace apps
