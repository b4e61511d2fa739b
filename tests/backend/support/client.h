#pragma once

#include "backend/backend.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace backend::test {

using Json = nlohmann::json;

// Carries one session's messages.
class Wire {
public:
    virtual ~Wire() = default;

    virtual void Send(const std::string& message) = 0;
    // Waits for the next message, and throws if there can be none.
    virtual std::string Receive() = 0;
};

std::unique_ptr<Wire> ConnectInProcess(Backend& backend);

// Speaks the protocol one request at a time, and asks for whatever it is told to.
class Client {
public:
    explicit Client(std::unique_ptr<Wire> wire);

    // These give the result, or the error's code as a text.
    Json Call(const std::string& op, Json fields = Json::object());
    Json CallRaw(const std::string& message);
    // Of whatever was sent before; the events before it are kept.
    Json NextAnswer();
    Json Write(const Json& writes);
    Json Listen(int listener, const std::string& kind, const std::string& path, Json query = {});

    // The value, or the error's code.
    Json Get(const std::string& path);
    // "ok", or the code of the error or refusal.
    std::string Set(const std::string& path, const Json& value);
    // The events that have come since the last call.
    Json TakeEvents();

    Client& SignInAsGuest();
    std::string Uid() const { return grant.at("uid"); }
    // A path in the player's private node.
    std::string Own(const std::string& path) const { return "Users/" + Uid() + "/" + path; }

    std::unique_ptr<Wire> wire;
    Json grant;
    std::string stream;
    int seq = 0;

private:
    int lastId = 0;
    Json events = Json::array();
};

}  // namespace backend::test
