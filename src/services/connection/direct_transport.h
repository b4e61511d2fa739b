#pragma once

#include <memory>

#include "services/connection/transport.h"

namespace backend {
class Backend;
class Session;
}  // namespace backend

namespace services {

// Calls a backend on the caller's own thread, so that a test gets every answer on the next frame
// and can cut the line at will. The backend must outlive it.
class DirectTransport final : public Transport {
public:
    explicit DirectTransport(backend::Backend& backend);
    ~DirectTransport() override;

    void Send(std::string text) override;
    std::vector<TransportEvent> Poll() override;

    // Answers that have not been polled are lost with the connection.
    void Disconnect();
    void Connect();

private:
    backend::Backend& backend;
    std::vector<TransportEvent> events;
    std::unique_ptr<backend::Session> session;
    bool isOpeningReported = false;
};

}  // namespace services
