#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "backend/options.h"
#include "services/connection/transport.h"

namespace services {

class SettingsFile;

// A backend inside this process, on a thread of its own.
class EmbeddedTransport final : public Transport {
public:
    // Throws backend::Error if the folder is damaged, or in use by another game.
    explicit EmbeddedTransport(backend::Options options);
    // Handles whatever was sent before it returns.
    ~EmbeddedTransport() override;

    void Send(std::string text) override;
    std::vector<TransportEvent> Poll() override;

private:
    void Serve(std::stop_token stop);
    void Deliver(TransportEvent event);

    std::unique_ptr<backend::Backend> backend;
    std::mutex mutex;
    std::condition_variable_any hasRequests;
    std::vector<std::string> requests;
    std::vector<TransportEvent> events;
    std::jthread thread;
};

// How a game that plays alone runs its backend; the caller adds the jobs.
backend::Options EmbeddedOptions(const SettingsFile& settings,
                                 const std::filesystem::path& dataFolder);

}  // namespace services
