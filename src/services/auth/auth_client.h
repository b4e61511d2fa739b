#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/lifetime.h"
#include "engine/tasks/task.h"
#include "services/service_error.h"

namespace services {

class Connection;
class DeviceFiles;

struct Account {
    std::string userId;
    std::string email;  // empty for a guest
};

struct ProviderCredential {
    std::string provider;
    std::string identityToken;
    std::string rawNonce;
    std::string authorizationCode;
};

// Signs the player in, and keeps them signed in across runs. A task that fails carries a
// ServiceError whose message can be shown to the player.
class AuthClient : private engine::Lifetime {
public:
    // `backendName` tells backends apart, so that each keeps its own user and sees only its token.
    AuthClient(Connection& connection, DeviceFiles& files, std::string_view backendName);

    // Known from the first frame for a player who was signed in when the last run ended.
    const std::optional<Account>& CurrentUser() const { return user; }

    // Asking again gives the same guest.
    engine::Task<Account> SignInAsGuest();
    engine::Task<Account> SignIn(std::string email, std::string password);
    engine::Task<Account> SignUp(std::string email, std::string password);
    // With what a platform's own sign-in gave. Our backend trusts no such provider, and refuses.
    engine::Task<Account> SignIn(const ProviderCredential& credential);
    // Writes made before this still go out in the old user's name.
    void SignOut();

    engine::Task<> SendPasswordResetMail(std::string email);
    engine::Task<> SendVerificationMail();

    // Proves to a backend function who the player is. Renewed when it is about to expire.
    engine::Task<std::string> IdToken(bool forceRefresh = false);

private:
    engine::Task<Account> RequestGrant(nlohmann::json request);
    void Accept(const nlohmann::json& grant);
    void ForgetUser();

    Connection& connection;
    DeviceFiles& files;
    std::string fileName;
    std::optional<Account> user;
    std::string idToken;
    double idTokenRenewal = 0;  // real seconds
};

}  // namespace services
