#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "services/service_error.h"

namespace services {

struct Account {
    std::string userId;
    std::string email;  // empty for a guest

    bool IsGuest() const { return email.empty(); }
};

// Signs the player in, and keeps them signed in across runs. A task that fails carries a
// ServiceError whose message can be shown to the player.
class AuthClient {
public:
    // Known from the first frame for a player who was signed in when the last run ended.
    const std::optional<Account>& CurrentUser() const { return user; }

    // Asking again gives the same guest.
    engine::Task<Account> SignInAsGuest();
    engine::Task<Account> SignIn(std::string email, std::string password);
    engine::Task<Account> SignUp(std::string email, std::string password);
    // Writes made before this still go out in the old user's name.
    void SignOut();

    engine::Task<> SendPasswordResetMail(std::string email);
    engine::Task<> SendVerificationMail();

    // Proves to a backend function who the player is. Renewed when it is about to expire.
    engine::Task<std::string> IdToken(bool forceRefresh = false);

private:
    std::optional<Account> user;
};

}  // namespace services
