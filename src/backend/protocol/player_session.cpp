#include "backend/protocol/player_session.h"

#include "backend/accounts/secrets.h"
#include "backend/protocol/batches.h"
#include "backend/rules/rules.h"
#include "backend/tree/database.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr int PROTOCOL_VERSION = 1;
constexpr std::size_t MAX_LISTENERS = 256;
constexpr std::size_t STREAM_ID_LENGTH = 16;

ListenerKind KindNamed(std::string_view name) {
    if (name == "value") {
        return ListenerKind::Value;
    }
    if (name == "childAdded") {
        return ListenerKind::ChildAdded;
    }
    if (name == "childChanged") {
        return ListenerKind::ChildChanged;
    }
    throw Error(ErrorCode::Invalid, "\"kind\" must be value, childAdded or childChanged.");
}

Json Describe(const Error& error) {
    return {{"code", NameOf(error.code)}, {"message", error.what()}};
}

}  // namespace

PlayerSession::PlayerSession(SessionContext context, Backend::Send send, std::string peer)
    : context(context), send(std::move(send)), peer(std::move(peer)) {}

void PlayerSession::Receive(std::string_view message) {
    Json answer = {{"id", nullptr}};
    try {
        if (message.size() > MAX_MESSAGE_BYTES) {
            throw Error(ErrorCode::Invalid, "The message is too large.");
        }
        const Json request = ParseJson(message);
        answer["id"] = IntegerField(request, "id");
        Json result = Handle(request);
        answer["result"] = std::move(result);
    } catch (const Error& error) {
        if (error.code == ErrorCode::Unavailable) {
            spdlog::error("{}", error.what());
        }
        answer["error"] = Describe(error);
    } catch (const std::exception& error) {
        spdlog::error("A request failed: {}", error.what());
        answer["error"] = Describe(Error(ErrorCode::Unavailable, "The request failed."));
    }
    send(CompactText(answer));
}

Json PlayerSession::Handle(const Json& request) {
    static const std::map<std::string_view, Json (PlayerSession::*)(const Json&)> handlers = {
        {"hello", &PlayerSession::Hello},
        {"signInGuest", &PlayerSession::SignInGuest},
        {"signUp", &PlayerSession::SignUp},
        {"signIn", &PlayerSession::SignIn},
        {"refresh", &PlayerSession::Refresh},
        {"signOut", &PlayerSession::SignOut},
        {"sendPasswordReset", &PlayerSession::SendPasswordReset},
        {"sendVerification", &PlayerSession::SendVerification},
        {"http", &PlayerSession::Http},
        {"get", &PlayerSession::Get},
        {"write", &PlayerSession::Write},
        {"listen", &PlayerSession::Listen},
        {"unlisten", &PlayerSession::Unlisten},
    };
    const auto handler = handlers.find(TextField(request, "op"));
    if (handler == handlers.end()) {
        throw Error(ErrorCode::Invalid, "There is no such op.");
    }
    if (!uid.empty() && !IsSignedIn()) {
        BecomeNobody();
    }
    return (this->*handler->second)(request);
}

Json PlayerSession::Hello(const Json&) {
    return {{"protocol", PROTOCOL_VERSION},
            {"time", context.database.Now()},
            {"stream", context.secrets.RandomText(STREAM_ID_LENGTH)}};
}

Json PlayerSession::SignInGuest(const Json&) {
    if (!uid.empty()) {
        if (const Grant current = context.accounts.Refresh(refreshToken); current.email.empty()) {
            return Become(current);
        }
    }
    return Become(context.accounts.CreateGuest(peer));
}

Json PlayerSession::SignUp(const Json& request) {
    return Become(
        context.accounts.SignUp(TextField(request, "email"), TextField(request, "password"), peer));
}

Json PlayerSession::SignIn(const Json& request) {
    return Become(
        context.accounts.SignIn(TextField(request, "email"), TextField(request, "password"), peer));
}

Json PlayerSession::Refresh(const Json& request) {
    return Become(context.accounts.Refresh(TextField(request, "refreshToken")));
}

Json PlayerSession::SignOut(const Json&) {
    if (!uid.empty()) {
        context.accounts.Revoke(refreshToken);
        BecomeNobody();
    }
    return Json::object();
}

Json PlayerSession::SendPasswordReset(const Json& request) {
    context.accounts.SendPasswordReset(TextField(request, "email"), peer);
    return Json::object();
}

Json PlayerSession::SendVerification(const Json&) {
    context.accounts.SendVerification(RequirePlayer());
    return Json::object();
}

Json PlayerSession::Http(const Json& request) {
    const HttpResponse response = context.backend.HandleHttp({
        .method = TextField(request, "method"),
        .target = TextField(request, "target"),
        .authorization = TextOf(ChildOf(request, "authorization")),
        .body = TextOf(ChildOf(request, "body")),
        .peer = peer,
    });
    return {{"status", response.status}, {"body", response.body}};
}

Json PlayerSession::Get(const Json& request) {
    const Read read = Read::FromRequest(request);
    if (!MayRead(context.database, uid, read.path, read.query)) {
        RefuseRead(read.path);
    }
    return Answer(context.database, read);
}

Json PlayerSession::Write(const Json& request) {
    Json refused = ApplyBatch(context.database, RequirePlayer(), request);
    return {{"refused", std::move(refused)}};
}

Json PlayerSession::Listen(const Json& request) {
    const std::int64_t id = IntegerField(request, "listener");
    const ListenerKind kind = KindNamed(TextField(request, "kind"));
    const Read read = Read::FromRequest(request);
    const auto mayRead = [this, read] {
        return MayRead(context.database, IsSignedIn() ? uid : "", read.path, read.query);
    };
    if (!mayRead() && (uid.empty() || !IsForClubMembers(read.path))) {
        RefuseRead(read.path);
    }
    if (listeners.size() >= MAX_LISTENERS && !listeners.contains(id)) {
        throw Error(ErrorCode::Invalid, "This session has too many listeners.");
    }

    const auto sendEvent = [this](const Json& event) { send(CompactText(event)); };
    listeners.erase(id);
    listeners.try_emplace(id, context.listeners,
                          Listener::Settings{id, kind, read, mayRead, sendEvent});
    try {
        listeners.at(id).Refresh();
    } catch (...) {
        listeners.erase(id);
        throw;
    }
    return Json::object();
}

Json PlayerSession::Unlisten(const Json& request) {
    listeners.erase(IntegerField(request, "listener"));
    return Json::object();
}

Json PlayerSession::Become(const Grant& grant) {
    if (!uid.empty() && uid != grant.uid) {
        BecomeNobody();
    }
    uid = grant.uid;
    refreshToken = grant.refreshToken;
    return {{"uid", grant.uid},
            {"email", grant.email},
            {"isGuest", grant.email.empty()},
            {"emailVerified", grant.emailVerified},
            {"idToken", grant.idToken},
            {"expiresIn", Accounts::ID_TOKEN_LIFE_MS},
            {"refreshToken", grant.refreshToken}};
}

void PlayerSession::BecomeNobody() {
    listeners.clear();
    uid.clear();
    refreshToken.clear();
}

// Asked anew each time, as another session or process may have reset the password.
bool PlayerSession::IsSignedIn() const {
    return !uid.empty() && context.accounts.IsValid(refreshToken);
}

const std::string& PlayerSession::RequirePlayer() const {
    if (uid.empty()) {
        throw Error(ErrorCode::Unauthenticated, "Sign in first.");
    }
    return uid;
}

void PlayerSession::RefuseRead(const Path& path) const {
    RequirePlayer();
    throw Error(ErrorCode::Denied, fmt::format("You may not read {}.", path.Text()));
}

}  // namespace backend
