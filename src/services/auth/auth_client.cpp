/*
 * Holds who is signed in and the tokens that prove it, and saves the user and refresh token for
 * the next run. Sign-ins go through RequestGrant and token renewals through IdToken; both end in
 * Accept, which updates the memory, the file and the connection together. ForgetUser undoes the
 * first two but leaves the connection's token to its callers. The connection uses that token to
 * sign in again on a new session.
 */
#include "services/auth/auth_client.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "services/connection/answer.h"
#include "services/device/device_files.h"
#include "services/http/http_client.h"

namespace services {
namespace {

// The share of an ID token's life after which a new one is fetched.
constexpr double RENEWAL_SHARE = 0.9;

// An empty name gives "session.json", and "test" gives "session-test.json".
std::string SessionFileName(std::string_view backendName) {
    return backendName.empty() ? "session.json" : "session-" + PercentEncode(backendName) + ".json";
}

// A missing key or a value that is not text reads as empty, so callers need not tell a damaged
// record from an absent one.
std::string TextAt(const nlohmann::json& record, const char* key) {
    return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : "";
}

}  // namespace

AuthClient::AuthClient(Connection& connection, DeviceFiles& files, std::string_view backendName)
    : connection(connection), files(files), fileName(SessionFileName(backendName)) {
    const nlohmann::json saved = files.Read(fileName);
    // Both are needed: the uid says who the player is, and the token lets the connection resume.
    // The empty object that ForgetUser writes fails this test.
    if (!TextAt(saved, "uid").empty() && !TextAt(saved, "refreshToken").empty()) {
        user = Account{TextAt(saved, "uid"), TextAt(saved, "email")};
        connection.SetRefreshToken(TextAt(saved, "refreshToken"));
    }
    // The connection has already cleared its own token when it raises this, so just the user and
    // the file are left to forget.
    connection.onRefreshTokenRefused.Add(this, [this] {
        engine::Log::Warning("The saved sign-in is no longer good.");
        ForgetUser();
    });
}

engine::Task<Account> AuthClient::SignInAsGuest() {
    return RequestGrant({{"op", "signInGuest"}});
}

engine::Task<Account> AuthClient::SignIn(std::string email, std::string password) {
    return RequestGrant({{"op", "signIn"}, {"email", email}, {"password", password}});
}

engine::Task<Account> AuthClient::SignUp(std::string email, std::string password) {
    return RequestGrant({{"op", "signUp"}, {"email", email}, {"password", password}});
}

engine::Task<Account> AuthClient::SignIn(const ProviderCredential& credential) {
    return RequestGrant({{"op", "signInWithProvider"},
                         {"provider", credential.provider},
                         {"identityToken", credential.identityToken},
                         {"rawNonce", credential.rawNonce},
                         {"authorizationCode", credential.authorizationCode}});
}

void AuthClient::SignOut() {
    // Done before the backend answers, so that CurrentUser is empty at once. The connection keeps
    // its refresh token until then: if the line is lost first, the waiting writes still need a
    // session in the old user's name.
    ForgetUser();
    // Forgotten again, in case a sign-in that was under way has been granted since.
    const auto finish = [this](const auto&) {
        ForgetUser();
        connection.SetRefreshToken({});
    };
    // Without the seal, a write made after signing out could still be added to a request queued
    // before it.
    connection.Seal();
    // Waits for a new connection if need be, and finishes the same way whether the backend agrees
    // or refuses.
    connection.Ask({{{"op", "signOut"}}, WhenCutOff::Wait, finish, finish});
}

engine::Task<> AuthClient::SendPasswordResetMail(std::string email) {
    return AskFor(connection, {{"op", "sendPasswordReset"}, {"email", email}}, WhenCutOff::Fail,
                  [](nlohmann::json&) {});
}

engine::Task<> AuthClient::SendVerificationMail() {
    return AskFor(connection, {{"op", "sendVerification"}}, WhenCutOff::Fail,
                  [](nlohmann::json&) {});
}

engine::Task<std::string> AuthClient::IdToken(bool forceRefresh) {
    const engine::Promise<std::string> known;
    if (!user) {
        known.Reject(
            std::make_exception_ptr(ServiceError("unauthenticated", "Nobody is signed in.")));
        return known.GetTask();
    }
    // The cached token is given out until its renewal time. ForgetUser empties the token, which
    // rules out this path whatever the time says.
    if (!forceRefresh && !idToken.empty() && engine::Time::RealNow() < idTokenRenewal) {
        known.Resolve(idToken);
        return known.GetTask();
    }
    // A refresh also signs the session in, so it is taken like any other grant.
    return AskFor(connection, {{"op", "refresh"}, {"refreshToken", connection.RefreshToken()}},
                  WhenCutOff::Fail, [this](nlohmann::json& grant) {
                      Accept(grant);
                      return idToken;
                  });
}

engine::Task<Account> AuthClient::RequestGrant(nlohmann::json request) {
    // Seals first, so that writes made after this call cannot join a request that goes out ahead
    // of the sign-in, under the earlier user.
    connection.Seal();
    return AskFor(connection, std::move(request), WhenCutOff::Fail, [this](nlohmann::json& grant) {
        Accept(grant);
        // Accept has either set the user or thrown, so there is one to return.
        return *user;
    });
}

// A field missing here throws a JSON exception, which AskFor turns into an "invalid" ServiceError
// for the caller.
void AuthClient::Accept(const nlohmann::json& grant) {
    const std::string refreshToken = grant.at("refreshToken");
    // The life comes in milliseconds: 3600000 gives 3600 seconds, and the token is renewed after
    // 3240 of them.
    const double lifeSeconds = grant.at("expiresIn").get<double>() / 1000;
    idToken = grant.at("idToken");
    idTokenRenewal = engine::Time::RealNow() + lifeSeconds * RENEWAL_SHARE;
    user = Account{grant.at("uid"), TextAt(grant, "email")};
    files.Replace(fileName,
                  {{"uid", user->userId}, {"email", user->email}, {"refreshToken", refreshToken}});
    // Comes last because a changed token raises onSessionChanged when the session is ready, and
    // listeners should then find the new user in place.
    connection.SetRefreshToken(refreshToken);
}

void AuthClient::ForgetUser() {
    user.reset();
    idToken.clear();
    files.Replace(fileName, nlohmann::json::object());
}

}  // namespace services
