#pragma once

#include <sys/types.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "apps/drive/channel.h"

namespace apps {

// One torchtown-dev, started from beside this program. Destroying it kills it.
class GameProcess {
public:
    GameProcess();
    ~GameProcess();

    // Fails when the game has crashed or hangs.
    nlohmann::json Ask(const nlohmann::json& request);

    // Lets it end by itself, and fails unless it does so cleanly.
    void Close();

private:
    std::string AwaitExit();

    pid_t id = 0;
    std::unique_ptr<Channel> channel;
};

}  // namespace apps
