/*
 * Speaks the backend's JSON protocol for tests, within the process or over another Wire. Call
 * numbers a request and CallRaw sends text as it is; both end in NextAnswer, which tells answers
 * from events by their "id" and keeps the events until TakeEvents hands them over. An error comes
 * back as its bare code, so callers tell failure from success by whether the JSON is a string.
 */
#include "backend/support/client.h"

#include <deque>

namespace backend::test {
namespace {

class InProcessWire final : public Wire {
public:
    explicit InProcessWire(Backend& backend)
        : session(backend.Connect([this](std::string text) { inbox.push_back(std::move(text)); })) {
    }

    void Send(const std::string& message) override { session->Receive(message); }

    std::string Receive() override {
        // Nothing is waited for here: at() throws on an empty inbox, which keeps the promise of
        // Wire to throw when there is no message.
        std::string message = inbox.at(0);
        inbox.pop_front();
        return message;
    }

private:
    // Declared before the session, whose callback writes into it, so that it is built first and
    // destroyed last.
    std::deque<std::string> inbox;
    std::unique_ptr<Session> session;
};

}  // namespace

std::unique_ptr<Wire> ConnectInProcess(Backend& backend) {
    return std::make_unique<InProcessWire>(backend);
}

Client::Client(std::unique_ptr<Wire> wire) : wire(std::move(wire)) {
    stream = Call("hello").at("stream");
}

Json Client::Call(const std::string& op, Json fields) {
    fields["id"] = ++lastId;
    fields["op"] = op;
    Json result = CallRaw(fields.dump());
    // Whatever answer carries a refresh token replaces the grant, so signing in and refreshing
    // both change what Uid and Own give.
    if (result.contains("refreshToken")) {
        grant = result;
    }
    return result;
}

Json Client::CallRaw(const std::string& message) {
    wire->Send(message);
    return NextAnswer();
}

Json Client::NextAnswer() {
    while (true) {
        const Json received = Json::parse(wire->Receive());
        if (received.contains("id")) {
            return received.contains("error") ? received["error"].at("code")
                                              : received.at("result");
        }
        events.push_back(received);
    }
}

Json Client::Write(const Json& writes) {
    // The number is used up even if the write fails; the first write has 1.
    return Call("write", {{"stream", stream}, {"seq", ++seq}, {"writes", writes}});
}

Json Client::Listen(int listener, const std::string& kind, const std::string& path, Json query) {
    return Call("listen",
                {{"listener", listener}, {"kind", kind}, {"path", path}, {"query", query}});
}

Json Client::Get(const std::string& path) {
    const Json result = Call("get", {{"path", path}});
    // A value that is itself a string is still wrapped in an object here, so it is not mistaken
    // for an error code.
    return result.is_string() ? result : result.at("value");
}

std::string Client::Set(const std::string& path, const Json& value) {
    const Json result = Write(Json::array({{{"path", path}, {"value", value}}}));
    if (result.is_string()) {
        return result;
    }
    return result.at("refused").empty() ? "ok" : result["refused"][0].at("code");
}

Json Client::TakeEvents() {
    // Whatever was sent to us before now arrives before this answer.
    Call("hello");
    return std::exchange(events, Json::array());
}

Client& Client::SignInAsGuest() {
    Call("signInGuest");
    return *this;
}

}  // namespace backend::test
