#pragma once

#include <memory>

#include "game/prelude.h"
#include "services/auth/apple_sign_in.h"
#include "services/auth/auth_client.h"

namespace game {

// Signs in with an Apple ID, on a platform that has one.
class AppleManager : public Component {
public:
    using Component::Component;

    bool IsSupported() const { return appleAuthManager != nullptr; }

    Task<services::Account> PerformLoginWithAppleIdAndFirebase();
    Task<services::Account> PerformQuickLoginWithFirebase();

private:
    using Login = decltype(&services::AppleSignIn::Login);

    void OnFrame() override;
    Task<services::Account> PerformFirebaseAuthentication(Login login);

    std::unique_ptr<services::AppleSignIn> appleAuthManager = services::AppleSignIn::Create();
};

}  // namespace game
