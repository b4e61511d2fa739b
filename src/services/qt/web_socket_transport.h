#pragma once

#include <chrono>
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
    // ws:// or wss://; http:// and https:// mean the same.
    explicit WebSocketTransport(std::string_view address);
    ~WebSocketTransport() override;

    void Send(std::string text) override;
    std::vector<TransportEvent> Poll() override;

private:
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
    std::vector<TransportEvent> events;
};

}  // namespace services
