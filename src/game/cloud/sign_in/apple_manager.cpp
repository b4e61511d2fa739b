/*
 * Signs in to Firebase with an Apple ID. Both public logins run the same exchange, which hashes a
 * fresh nonce, obtains an Apple credential for it and passes that to the auth client; they differ
 * only in the AppleSignIn method they hand over.
 */
#include "game/cloud/sign_in/apple_manager.h"

#include "services/services.h"

namespace game {

REGISTER_COMPONENT(AppleManager);

Task<services::Account> AppleManager::PerformLoginWithAppleIdAndFirebase() {
    return PerformFirebaseAuthentication(&services::AppleSignIn::Login);
}

Task<services::Account> AppleManager::PerformQuickLoginWithFirebase() {
    return PerformFirebaseAuthentication(&services::AppleSignIn::QuickLogin);
}

void AppleManager::OnFrame() {
    if (IsSupported()) {
        appleAuthManager->Update();
    }
}

// The platform signs only the nonce's hash, so a stolen token is useless without the nonce itself.
Task<services::Account> AppleManager::PerformFirebaseAuthentication(Login login) {
    constexpr int NONCE_LENGTH = 32;
    if (!IsSupported()) {
        throw Error("This platform has no sign-in with an Apple ID");
    }
    const std::string rawNonce = services::GenerateRandomString(NONCE_LENGTH);
    const std::string hashedNonce = services::GenerateSHA256NonceFromRawNonce(rawNonce);
    const services::AppleCredential apple = co_await ((*appleAuthManager).*login)(hashedNonce);
    // Apple was given the hash, while Firebase needs the raw nonce to hash it and compare the
    // result with the one in the token.
    co_return co_await services::Auth().SignIn(
        {"apple.com", apple.identityToken, rawNonce, apple.authorizationCode});
}

}  // namespace game
