#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/event.h"
#include "services/connection/transport.h"
#include "services/service_error.h"

namespace services {

// What becomes of a request when there is no connection, or when it is lost before the answer.
enum class WhenCutOff {
    Wait,    // it is sent, or sent again, on the next connection
    Fail,    // somebody is watching a spinner
    Forget,  // it meant something only to the session that ended
};

struct Request {
    nlohmann::json message;
    WhenCutOff whenCutOff = WhenCutOff::Wait;
    std::function<void(nlohmann::json& result)> onResult;
    std::function<void(const ServiceError&)> onError;
    // An `unavailable` answer lets the session go, as a lost line does, and the request is sent
    // again on the next one.
    bool retriesUnavailable = false;
    bool isSealed = false;  // until then, its message may still grow
    // The greeting and the sign-in that begin a session: the connection answers them itself, also
    // between frames.
    bool beginsSession = false;
};

// The conversation with the backend (docs/backend.md): greets it and signs in again on every new
// session, sends requests strictly in the order asked, and hands each its answer.
class Connection {
public:
    explicit Connection(std::unique_ptr<Transport> transport);

    std::shared_ptr<Request> Ask(Request request);
    // Keeps whatever is asked from now on out of the requests asked so far.
    void Seal();
    // At the start of a frame: hands out the answers and events that have come.
    void Pump();
    // While no frames run (in the background, at quit): keeps the session going, greets again
    // when that is due and sends what waits, but keeps the answers and events for the next Pump.
    void Tend();
    void Flush();
    // The game may soon be gone: a session that was let go is greeted again at once, and the
    // waits between greetings start again from the shortest.
    void Hurry();

    // While paused, nothing is sent and nothing is heard.
    void SetPaused(bool paused) { isPaused = paused; }
    bool IsDown() const { return state == State::Down; }
    bool IsCutOff() const { return isPaused || IsDown(); }
    bool IsReady() const { return state == State::Ready; }
    bool Busy() const;

    // Whom the session is, as of the last answered request. Empty: nobody.
    const std::string& RefreshToken() const { return refreshToken; }
    void SetRefreshToken(std::string token);

    // Unique to this run of this client.
    const std::string& ClientName() const { return stream.empty() ? provisionalName : stream; }
    // The engine's clock, corrected by its difference from the backend's.
    std::int64_t BackendTime() const;

    // A session has begun, or has changed its player: the backend knows no listeners of ours.
    engine::Event<> onSessionChanged;
    engine::Event<> onRefreshTokenRefused;
    engine::Event<nlohmann::json&> onListenerEvent;

private:
    enum class State { Connecting, Greeting, Ready, Down };

    void Poll(bool delivering);
    void Greet();
    void ResumeSignIn();
    void BecomeReady();
    void GreetLater(const ServiceError& error);
    void LetSessionGo(const ServiceError& error);
    void LoseSession();
    void WaitToGreet(double seconds);
    void FailImpatientRequests();
    void Receive(const std::string& text, bool delivering);
    void Deliver(const std::shared_ptr<Request>& request, nlohmann::json& message);
    void Transmit(std::shared_ptr<Request> request);

    std::unique_ptr<Transport> transport;
    State state = State::Connecting;
    bool isPaused = false;
    std::optional<double> nextGreeting;  // real seconds
    // Batches answered `unavailable` since one was last answered otherwise.
    int unstoredInARow = 0;

    std::deque<std::shared_ptr<Request>> unsent;
    std::deque<std::shared_ptr<Request>> unanswered;
    // Answers and events that came between frames: with no request, an event.
    std::deque<std::pair<std::shared_ptr<Request>, nlohmann::json>> heard;
    std::int64_t lastId = 0;
    // Answers to requests before it belong to a session that was let go.
    std::int64_t firstIdOfSession = 0;

    std::string refreshToken;
    std::string stream;
    std::string provisionalName;
    std::int64_t clockOffsetMs = 0;
};

}  // namespace services
