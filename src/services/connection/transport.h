#pragma once

#include <string>
#include <vector>

namespace services {

// What a transport has to tell, in the order in which it happened.
struct TransportEvent {
    enum class Kind {
        Opened,   // a fresh session with the backend begins
        Message,  // `text` arrived
        Closed,   // the session ended, or an attempt to begin one failed
    };

    Kind kind = Kind::Message;
    std::string text;
};

// Carries texts to the backend and back, in order, and never blocks. It connects by itself, and
// again after a loss.
class Transport {
public:
    virtual ~Transport() = default;

    // A text sent between a loss and the Poll() that reports the next Opened is dropped.
    virtual void Send(std::string text) = 0;
    virtual std::vector<TransportEvent> Poll() = 0;
};

}  // namespace services
