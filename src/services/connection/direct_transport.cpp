/*
 * Runs a backend session by direct calls: answers gather in a list until Poll() hands them over,
 * and Send() passes nothing on before a Poll() has reported the opening.
 */
#include "services/connection/direct_transport.h"

#include <utility>

#include "backend/backend.h"

namespace services {

DirectTransport::DirectTransport(backend::Backend& backend) : backend(backend) {
    Connect();
}

DirectTransport::~DirectTransport() = default;

void DirectTransport::Send(std::string text) {
    if (session && isOpeningReported) {
        session->Receive(text);
    }
}

std::vector<TransportEvent> DirectTransport::Poll() {
    isOpeningReported = session != nullptr;
    return std::exchange(events, {});
}

void DirectTransport::Disconnect() {
    session.reset();
    isOpeningReported = false;
    // Replaces the list, so Disconnect() and then Connect() before a poll yields Closed, then
    // Opened.
    events = {{TransportEvent::Kind::Closed}};
}

void DirectTransport::Connect() {
    if (session) {
        return;
    }
    // Queued first, so a message that arrives during the call below still follows Opened.
    events.push_back({TransportEvent::Kind::Opened});
    session = backend.Connect([this](std::string text) {
        events.push_back({TransportEvent::Kind::Message, std::move(text)});
    });
}

}  // namespace services
