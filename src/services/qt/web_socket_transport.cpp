/*
 * Keeps one WebSocket to the server and turns its signals into events, which Poll hands over in
 * order. Open starts an attempt together with the pulse timer. When the connection ends, OnClosed
 * queues an event and starts the retry timer, which leads back to Open. CheckPulse covers a peer
 * that vanishes without a signal. Send follows what Poll has reported, not the socket's own state.
 */
#include "services/qt/web_socket_transport.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QFile>

#include "engine/base/log.h"
#include "services/qt/privacy.h"

namespace services {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds FIRST_RETRY_DELAY = 100ms;
constexpr std::chrono::milliseconds LONGEST_RETRY_DELAY = 4s;
// Also the time that an attempt to connect is given.
constexpr std::chrono::milliseconds PULSE_INTERVAL = 10s;

QUrl SocketUrl(std::string_view address) {
    QUrl url(QString::fromUtf8(address));
    if (url.scheme().startsWith("http")) {
        url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    }
    return url;
}

}  // namespace

WebSocketTransport::WebSocketTransport(std::string_view address,
                                       const std::filesystem::path& trusted)
    : url(SocketUrl(address)), retryDelay(FIRST_RETRY_DELAY) {
    if (!KeepsSecrets(url)) {
        throw std::runtime_error("A server on another machine needs a wss:// address.");
    }
    if (!trusted.empty()) {
        Trust(trusted);
    }
    retry.setSingleShot(true);
    retry.callOnTimeout([this] { Open(); });
    pulse.callOnTimeout([this] { CheckPulse(); });

    QObject::connect(&socket, &QWebSocket::connected, [this] { OnOpened(); });
    QObject::connect(&socket, &QWebSocket::stateChanged, [this](auto state) {
        if (state == QAbstractSocket::UnconnectedState) {
            OnClosed();
        }
    });
    QObject::connect(&socket, &QWebSocket::sslErrors, [this](const QList<QSslError>& errors) {
        // Each retry can fail the same way, so the warning is logged once per transport.
        if (!std::exchange(isDistrustLogged, true)) {
            engine::Log::Warning("The server is not trusted: {}",
                                 errors.value(0).errorString().toStdString());
        }
    });
    QObject::connect(&socket, &QWebSocket::pong, [this] { wasHeard = true; });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        wasHeard = true;
        // Only a message resets the delay. A server that accepts connections and drops them at
        // once is still retried ever more slowly.
        retryDelay = FIRST_RETRY_DELAY;
        events.push_back({TransportEvent::Kind::Message, text.toStdString()});
    });
    Open();
}

WebSocketTransport::~WebSocketTransport() {
    // Closing would otherwise signal into members that are already gone.
    socket.disconnect();
}

void WebSocketTransport::Send(std::string text) {
    // Text is dropped until Poll has reported the opening, because until then the caller does not
    // know of this connection.
    if (isOpeningReported) {
        socket.sendTextMessage(QString::fromStdString(text));
        socket.flush();
    }
}

std::vector<TransportEvent> WebSocketTransport::Poll() {
    // Stays false if the connection opened and closed again between two polls, though both events
    // are returned.
    isOpeningReported = socket.state() == QAbstractSocket::ConnectedState;
    return std::exchange(events, {});
}

void WebSocketTransport::Trust(const std::filesystem::path& certificates) {
    QFile file(certificates);
    // A file that cannot be opened counts as empty and ends in the same error as one without
    // certificates.
    const QByteArray pem = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    const QList<QSslCertificate> found = QSslCertificate::fromData(pem);
    if (found.isEmpty()) {
        throw std::runtime_error("There is no certificate in " + certificates.string() + ".");
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(found);
    socket.setSslConfiguration(tls);
}

void WebSocketTransport::Open() {
    wasHeard = false;
    // Starting the timer anew gives each attempt the full interval before CheckPulse may abort it.
    pulse.start(PULSE_INTERVAL);
    socket.open(url);
}

void WebSocketTransport::OnOpened() {
    wasHeard = true;
    events.push_back({TransportEvent::Kind::Opened});
}

void WebSocketTransport::OnClosed() {
    isOpeningReported = false;
    pulse.stop();
    // The socket's signal and CheckPulse can both report the same end. A running retry timer marks
    // the second report, which must neither queue another Closed nor double the delay again.
    if (retry.isActive()) {
        return;
    }
    events.push_back({TransportEvent::Kind::Closed});
    retry.start(retryDelay);
    // Successive delays are 100, 200, 400, 800, 1600, 3200 and then 4000 ms.
    retryDelay = std::min(retryDelay * 2, LONGEST_RETRY_DELAY);
}

void WebSocketTransport::CheckPulse() {
    // A pong or a message must set the flag again before the next pulse, so a silent peer is given
    // up 10 to 20 s after it was last heard.
    if (std::exchange(wasHeard, false)) {
        socket.ping();
        return;
    }
    socket.abort();
    // Makes sure that a retry follows even if aborting signals no change of state.
    OnClosed();
}

}  // namespace services
