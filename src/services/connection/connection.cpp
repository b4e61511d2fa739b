#include "services/connection/connection.h"

#include <random>
#include <utility>

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "services/connection/json_text.h"

namespace services {
namespace {

constexpr int PROTOCOL = 1;
constexpr double GREETING_RETRY_SECONDS = 5;

void Fail(const Request& request, const ServiceError& error) {
    if (request.onError) {
        engine::RunGuarded([&] { request.onError(error); });
    }
}

}  // namespace

// The provisional name must differ between devices that share a random seed.
Connection::Connection(std::unique_ptr<Transport> transport)
    : transport(std::move(transport)), provisionalName(std::to_string(std::random_device()())) {}

std::shared_ptr<Request> Connection::Ask(Request request) {
    return unsent.emplace_back(std::make_shared<Request>(std::move(request)));
}

void Connection::Seal() {
    for (auto request = unsent.rbegin(); request != unsent.rend(); ++request) {
        if (std::exchange((*request)->isSealed, true)) {
            return;
        }
    }
}

void Connection::Pump() {
    if (!isPaused) {
        for (const TransportEvent& event : transport->Poll()) {
            switch (event.kind) {
                case TransportEvent::Kind::Opened:
                    LoseSession();
                    Greet();
                    break;
                case TransportEvent::Kind::Message:
                    engine::RunGuarded([&] { Receive(event.text); });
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
    if (IsCutOff()) {
        FailImpatientRequests();
    }
}

void Connection::Flush() {
    Seal();
    if (isPaused || state != State::Ready) {
        return;
    }
    for (auto& request : std::exchange(unsent, {})) {
        Transmit(std::move(request));
    }
}

bool Connection::Busy() const {
    return !IsCutOff() && (state != State::Ready || !unsent.empty() || !unanswered.empty());
}

void Connection::SetRefreshToken(std::string token) {
    if (std::exchange(refreshToken, token) != token && state == State::Ready) {
        onSessionChanged.Raise();
    }
}

std::int64_t Connection::BackendTime() const {
    return engine::Time::DeviceTimestamp() + clockOffsetMs;
}

void Connection::Greet() {
    state = State::Greeting;
    nextGreeting.reset();
    const auto onResult = [this](nlohmann::json& result) {
        if (result.at("protocol") != PROTOCOL) {
            GreetLater(ServiceError("invalid", "The server is of another version than the game."));
            return;
        }
        if (stream.empty()) {
            stream = result.at("stream");
        }
        clockOffsetMs = result.at("time").get<std::int64_t>() - engine::Time::DeviceTimestamp();
        ResumeSignIn();
    };
    Transmit(std::make_shared<Request>(Request{
        .message = {{"op", "hello"}},
        .whenCutOff = WhenCutOff::Forget,
        .onResult = onResult,
        .onError = [this](const ServiceError& error) { GreetLater(error); },
    }));
}

// Nothing else is sent until this has worked: a write made in nobody's name would be lost.
void Connection::ResumeSignIn() {
    if (refreshToken.empty()) {
        BecomeReady();
        return;
    }
    const auto onError = [this](const ServiceError& error) {
        if (error.code != "unauthenticated") {
            GreetLater(error);
            return;
        }
        refreshToken.clear();
        onRefreshTokenRefused.Raise();
        BecomeReady();
    };
    Transmit(std::make_shared<Request>(Request{
        .message = {{"op", "refresh"}, {"refreshToken", refreshToken}},
        .whenCutOff = WhenCutOff::Forget,
        .onResult = [this](nlohmann::json&) { BecomeReady(); },
        .onError = onError,
    }));
}

void Connection::BecomeReady() {
    state = State::Ready;
    onSessionChanged.Raise();
}

void Connection::GreetLater(const ServiceError& error) {
    engine::Log::Warning("The backend turned the connection down: {}", error.what());
    WaitToGreet();
}

// The backend could not store a batch. It is sent again, with all that was not answered, on a
// session greeted anew, as after a lost line; meanwhile the game shows what a lost line shows.
void Connection::LetSessionGo(const ServiceError& error) {
    engine::Log::Warning("The backend could not store what the game wrote; it is sent again: {}",
                         error.what());
    LoseSession();
    WaitToGreet();
}

void Connection::LoseSession() {
    state = State::Down;
    nextGreeting.reset();
    firstIdOfSession = lastId + 1;
    unsent.insert(unsent.begin(), unanswered.begin(), unanswered.end());
    std::erase_if(unsent,
                  [](const auto& request) { return request->whenCutOff == WhenCutOff::Forget; });
    unanswered.clear();
}

void Connection::WaitToGreet() {
    state = State::Down;
    nextGreeting = engine::Time::RealNow() + GREETING_RETRY_SECONDS;
}

void Connection::FailImpatientRequests() {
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
void Connection::Receive(const std::string& text) {
    nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    if (message.contains("listener") && !message.contains("id")) {
        onListenerEvent.Raise(message);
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
    if (message.contains("error")) {
        const nlohmann::json& error = message["error"];
        const ServiceError failure(error.value("code", ""), error.value("message", ""));
        if (request->retriesUnavailable && failure.code == "unavailable") {
            unanswered.push_front(request);
            LetSessionGo(failure);
            return;
        }
        Fail(*request, failure);
    } else if (request->onResult) {
        request->onResult(message["result"]);
    }
}

void Connection::Transmit(std::shared_ptr<Request> request) {
    request->message["id"] = ++lastId;
    if (request->message.contains("seq")) {
        request->message["stream"] = stream;
    }
    transport->Send(ToText(request->message));
    unanswered.push_back(std::move(request));
}

}  // namespace services
