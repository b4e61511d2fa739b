#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "backend/backend.h"
#include "engine/tasks/task.h"
#include "game/cloud/gateway/database_path.h"
#include "services/connection/direct_transport.h"
#include "services/screens/screens.h"
#include "services/service_hub.h"

// The game's services on a device folder of their own, talking straight to a backend in this
// process. A fixture takes it beside its gtest base; what the game sent has arrived once `Settle`
// returns.
class LocalBackend {
protected:
    // Without `screens`, the stand-ins show their templates on the engine's system overlay.
    explicit LocalBackend(std::string_view name, std::unique_ptr<services::Screens> screens = {})
        : folder(testing::TempDir() + "torchtown-" + std::string(name) + "-" +
                 std::to_string(getpid())),
          hub(std::make_unique<services::ServiceHub>(services::HubOptions{
              .deviceFolder = folder,
              .transport = std::make_unique<services::DirectTransport>(backend),
              .screens = std::move(screens),
          })) {}

    ~LocalBackend() {
        hub.reset();
        std::filesystem::remove_all(folder);
    }

    void Settle() {
        do {
            hub->Flush();
            hub->Pump();
        } while (hub->Busy());
    }

    template <class T>
    T Await(const engine::Task<T>& task) {
        Settle();
        return task.Result();
    }

    nlohmann::json Stored(const game::DatabasePath& path) {
        Settle();
        return backend.Get(path.Text());
    }

    const std::filesystem::path folder;
    backend::Backend backend{{.cheapPasswordHashing = true}};
    std::unique_ptr<services::ServiceHub> hub;
};
