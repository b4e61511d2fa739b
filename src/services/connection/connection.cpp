/*
 * Moves requests between two queues: Ask puts them in `unsent`, Flush sends them and moves them to
 * `unanswered`, and Receive matches each answer to the front of that queue. A session begins with
 * Greet, goes on to ResumeSignIn and ends up in BecomeReady; until then Flush holds everything
 * back. When a session is lost, LoseSession puts the unanswered requests back ahead of the unsent
 * ones. Pump delivers answers as they arrive, while Tend leaves them in `heard` for the next Pump.
 */
#include "services/connection/connection.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "services/connection/json_text.h"

namespace services {
namespace {

constexpr int PROTOCOL = 1;
constexpr double GREETING_RETRY_SECONDS = 5;
// A batch that the backend could not store is sent again after waits that double from the first,
// so that one that can never be stored costs the backend little, up to this.
constexpr double LONGEST_RETRY_SECONDS = 60;

void Fail(const Request& request, const ServiceError& error) {
    if (request.onError) {
        engine::RunGuarded([&] { request.onError(error); });
    }
}

}  // namespace

// The provisional name must differ between devices that share a random seed.
Connection::Connection(std::unique_ptr<Transport> transport)
    : transport(std::move(transport)), provisionalName(std::to_string(std::random_device()())) {}

// Nothing is sent yet. The caller shares the request with the queue, so it can add to the message
// until the request is sealed.
std::shared_ptr<Request> Connection::Ask(Request request) {
    return unsent.emplace_back(std::make_shared<Request>(std::move(request)));
}

void Connection::Seal() {
    // Goes from the newest back and stops at the first sealed one. That is enough because sealed
    // requests are always at the front: sealing covers the whole queue, and requests put back
    // after a lost session were sealed by Flush.
    for (auto request = unsent.rbegin(); request != unsent.rend(); ++request) {
        if (std::exchange((*request)->isSealed, true)) {
            return;
        }
    }
}

void Connection::Pump() {
    // What was heard between frames goes out before new messages are polled, which keeps the
    // answers in order. The queue is emptied first, so the loop does not run over one that
    // handlers could change.
    for (auto& [request, message] : std::exchange(heard, {})) {
        engine::RunGuarded([&] { Deliver(request, message); });
    }
    Poll(true);
    // Checked after polling, so that requests put back by a session lost in this very frame fail
    // now too.
    if (IsCutOff()) {
        FailImpatientRequests();
    }
}

void Connection::Tend() {
    Poll(false);
}

void Connection::Hurry() {
    unstoredInARow = 0;
    // There is a time to bring forward just when a greeting was turned down or a session let go.
    // After a closed line it is empty, and the transport's next Opened event starts the greeting.
    if (nextGreeting) {
        nextGreeting = engine::Time::RealNow();
    }
}

void Connection::Poll(bool delivering) {
    if (isPaused) {
        return;
    }
    for (const TransportEvent& event : transport->Poll()) {
        switch (event.kind) {
            case TransportEvent::Kind::Opened:
                // Also done on opening, so that requests left unanswered on an earlier line are
                // queued again even if no Closed event came.
                LoseSession();
                Greet();
                break;
            case TransportEvent::Kind::Message:
                engine::RunGuarded([&] { Receive(event.text, delivering); });
                break;
            case TransportEvent::Kind::Closed:
                LoseSession();
                break;
        }
    }
    if (nextGreeting && engine::Time::RealNow() >= *nextGreeting) {
        Greet();
    }
}

void Connection::Flush() {
    // Seals even when nothing can be sent, so that what is asked later does not grow into requests
    // from before this flush.
    Seal();
    if (isPaused || state != State::Ready) {
        return;
    }
    for (auto& request : std::exchange(unsent, {})) {
        Transmit(std::move(request));
    }
}

bool Connection::Busy() const {
    // While cut off this is false even with requests waiting, since none of them can move on;
    // while first connecting it is true.
    return !IsCutOff() && (state != State::Ready || !unsent.empty() || !unanswered.empty());
}

void Connection::SetRefreshToken(std::string token) {
    // Before the session is ready a new token is just stored, because BecomeReady raises the event
    // anyway.
    if (std::exchange(refreshToken, token) != token && state == State::Ready) {
        onSessionChanged.Raise();
    }
}

std::int64_t Connection::BackendTime() const {
    return engine::Time::DeviceTimestamp() + clockOffsetMs;
}

void Connection::Greet() {
    state = State::Greeting;
    // Cleared so that Poll does not greet a second time while this greeting awaits its answer.
    nextGreeting.reset();
    const auto onResult = [this](nlohmann::json& result) {
        if (result.at("protocol") != PROTOCOL) {
            GreetLater(ServiceError("invalid", "The server is of another version than the game."));
            return;
        }
        // The name from the first greeting is kept for the whole run, so a batch sent again on a
        // later session carries the same stream as before.
        if (stream.empty()) {
            stream = result.at("stream");
        }
        // Backend minus device: 10500 against 10000 gives +500, which BackendTime adds to the
        // device's clock.
        clockOffsetMs = result.at("time").get<std::int64_t>() - engine::Time::DeviceTimestamp();
        ResumeSignIn();
    };
    Transmit(std::make_shared<Request>(Request{
        .message = {{"op", "hello"}},
        .whenCutOff = WhenCutOff::Forget,
        .onResult = onResult,
        .onError = [this](const ServiceError& error) { GreetLater(error); },
        .beginsSession = true,
    }));
}

// Nothing else is sent until this has worked: a write made in nobody's name would be lost.
void Connection::ResumeSignIn() {
    if (refreshToken.empty()) {
        BecomeReady();
        return;
    }
    const auto onError = [this](const ServiceError& error) {
        // Just a refused token ends the sign-in. After any other error the token is kept and the
        // greeting is tried again later.
        if (error.code != "unauthenticated") {
            GreetLater(error);
            return;
        }
        // The order matters: the token is gone before listeners hear of it, and they forget the
        // user before BecomeReady announces a session that belongs to nobody.
        refreshToken.clear();
        onRefreshTokenRefused.Raise();
        BecomeReady();
    };
    Transmit(std::make_shared<Request>(Request{
        .message = {{"op", "refresh"}, {"refreshToken", refreshToken}},
        .whenCutOff = WhenCutOff::Forget,
        .onResult = [this](nlohmann::json&) { BecomeReady(); },
        .onError = onError,
        .beginsSession = true,
    }));
}

void Connection::BecomeReady() {
    state = State::Ready;
    onSessionChanged.Raise();
}

void Connection::GreetLater(const ServiceError& error) {
    engine::Log::Warning("The backend turned the connection down: {}", error.what());
    WaitToGreet(GREETING_RETRY_SECONDS);
}

// The backend could not store a batch. It is sent again, with all that was not answered, on a
// session greeted anew, as after a lost line; meanwhile the game shows what a lost line shows.
void Connection::LetSessionGo(const ServiceError& error) {
    engine::Log::Warning("The backend could not store what the game wrote; it is sent again: {}",
                         error.what());
    // Must come before WaitToGreet, since it clears the time of the next greeting.
    LoseSession();
    // The waits run 5, 10, 20, 40 and then 60 seconds, where 80 would be over the limit. The bound
    // of 8 keeps the exponent small however long the row gets.
    const int doublings = std::min(unstoredInARow++, 8);
    WaitToGreet(std::min(std::ldexp(GREETING_RETRY_SECONDS, doublings), LONGEST_RETRY_SECONDS));
}

void Connection::LoseSession() {
    state = State::Down;
    nextGreeting.reset();
    // Ids go on counting across sessions, so this marks the border: with 41 as the last id it
    // becomes 42, and a late answer to 40 is dropped by Receive.
    firstIdOfSession = lastId + 1;
    // The unanswered requests were asked first, so they go in front, in their own order.
    unsent.insert(unsent.begin(), unanswered.begin(), unanswered.end());
    // These are dropped without a call to their handlers; a new greeting makes its own requests.
    std::erase_if(unsent,
                  [](const auto& request) { return request->whenCutOff == WhenCutOff::Forget; });
    unanswered.clear();
}

void Connection::WaitToGreet(double seconds) {
    state = State::Down;
    nextGreeting = engine::Time::RealNow() + seconds;
}

void Connection::FailImpatientRequests() {
    // Collected first and failed afterwards, because a handler may ask something new and so change
    // the queue being searched.
    std::vector<std::shared_ptr<Request>> failing;
    std::erase_if(unsent, [&](const auto& request) {
        if (request->whenCutOff != WhenCutOff::Fail) {
            return false;
        }
        failing.push_back(request);
        return true;
    });
    for (const auto& request : failing) {
        Fail(*request, ServiceError("offline", "There is no connection to the server."));
    }
}

// Answers come in the order of the requests, so each belongs to the oldest one unanswered.
void Connection::Receive(const std::string& text, bool delivering) {
    // Text that does not parse gives a discarded value instead of an exception. It contains no
    // key, so it ends at the warning below.
    nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    if (message.contains("listener") && !message.contains("id")) {
        if (delivering) {
            onListenerEvent.Raise(message);
        } else {
            // An empty request marks the entry as a listener event, which Deliver then raises.
            heard.emplace_back(nullptr, std::move(message));
        }
        return;
    }
    if (const auto id = message.find("id");
        id != message.end() && id->is_number_integer() && *id < firstIdOfSession) {
        return;
    }
    if (!message.contains("id") || unanswered.empty()) {
        engine::Log::Warning("The backend sent a message that answers nothing.");
        return;
    }
    const std::shared_ptr<Request> request = std::move(unanswered.front());
    unanswered.pop_front();
    if (request->retriesUnavailable) {
        if (message.contains("error") && message["error"].value("code", "") == "unavailable") {
            // Put back at the front, where it came from, so that LoseSession queues it again ahead
            // of the requests sent after it.
            unanswered.push_front(request);
            LetSessionGo(ServiceError("unavailable", message["error"].value("message", "")));
            return;
        }
        unstoredInARow = 0;
    }
    // The answers that begin a session are handled at once even under Tend; kept until the next
    // Pump, they would leave the session unready and Flush with nothing to send.
    if (delivering || request->beginsSession) {
        Deliver(request, message);
    } else {
        heard.emplace_back(request, std::move(message));
    }
}

void Connection::Deliver(const std::shared_ptr<Request>& request, nlohmann::json& message) {
    if (!request) {
        onListenerEvent.Raise(message);
    } else if (message.contains("error")) {
        const nlohmann::json& error = message["error"];
        Fail(*request, ServiceError(error.value("code", ""), error.value("message", "")));
    } else if (request->onResult) {
        request->onResult(message["result"]);
    }
}

void Connection::Transmit(std::shared_ptr<Request> request) {
    // Numbered on sending, not on asking, so a request that is sent again gets a new id from the
    // current session.
    request->message["id"] = ++lastId;
    if (request->message.contains("seq")) {
        request->message["stream"] = stream;
    }
    transport->Send(ToText(request->message));
    unanswered.push_back(std::move(request));
}

}  // namespace services
