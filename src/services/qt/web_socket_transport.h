#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include "services/connection/transport.h"

namespace services {

// The line to a server. It works from Qt's event loop, notices a peer that has gone silent, and
// tries again, ever more slowly, for as long as it exists.
class WebSocketTransport final : public Transport {
public:
    // wss://, or ws:// on this machine; https:// and http:// mean the same. The server's
    // certificate must be vouched for by the system or by one in the PEM file `trusted`. Throws on
    // an address that would show the player's password to others, and on a file without
    // certificates.
    explicit WebSocketTransport(std::string_view address,
                                const std::filesystem::path& trusted = {});
    ~WebSocketTransport() override;

    void Send(std::string text) override;
    std::vector<TransportEvent> Poll() override;

private:
    void Trust(const std::filesystem::path& certificates);
    void Open();
    void OnOpened();
    void OnClosed();
    void CheckPulse();

    QUrl url;
    QWebSocket socket;
    QTimer retry;
    QTimer pulse;
    std::chrono::milliseconds retryDelay;
    bool wasHeard = false;  // since the last pulse
    bool isOpeningReported = false;
    bool isDistrustLogged = false;
    std::vector<TransportEvent> events;
};

}  // namespace services
