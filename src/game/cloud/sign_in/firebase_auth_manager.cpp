/*
 * Runs the login scene, from its buttons to the loading scene. The four ways to sign in each start
 * an account task and pass it to AwaitSignIn, which covers the choices while it runs. Success, or
 * a user who is already signed in, leads to SetIdAndLoadTheNextScene; anything else hides the
 * loading panel so that the player can choose.
 */
#include "game/cloud/sign_in/firebase_auth_manager.h"

#include "engine/scene/scenes.h"
#include "game/cloud/gateway/paths.h"
#include "game/cloud/sign_in/apple_manager.h"
#include "game/cloud/watchers/tos_and_pp_version_checker.h"
#include "game/core/text/language_manager.h"
#include "services/services.h"

namespace game {

REGISTER_COMPONENT(FirebaseAuthManager);

void FirebaseAuthManager::OnSignOut() {
    services::Auth().SignOut();
}

void FirebaseAuthManager::OnCreated() {
    // The terms popup may open before the main scene has chosen the language.
    LanguageManager::Load();

    Find<Button>("guestButton").OnClick(this, [this] { SignInAnonymousOnFirebase(); });
    Find<Button>("signInButton").OnClick(this, [this] { SingInEmailPassword(); });
    Find<Button>("signUpButton").OnClick(this, [this] { SignUpEmailPassword(); });
    Find<Button>("resetPasswordButton").OnClick(this, [this] { SendResetPasswordEmail(); });
    Find<Button>("verificationButton").OnClick(this, [this] { SendVerificationEmail(); });
    Find<Button>("appleButton").OnClick(this, [this] { SignInApple(); });
    email.OnSubmitted(this, [this](const std::string&) { password.Activate(); });
    password.OnSubmitted(this, [this](const std::string&) { SingInEmailPassword(); });

    DependenciesChecked();
    // Replaces the checker of an earlier visit to this scene, which held that visit's loading
    // panel.
    TosAndPpVersionChecker::instance = std::make_unique<TosAndPpVersionChecker>(loadingPanel);
}

void FirebaseAuthManager::DependenciesChecked() {
    // The flag is cleared as it is read, so a failed load holds back the automatic pass just once.
    // The player is then still signed in but sees the choices; the next visit goes straight
    // through again.
    const bool loadFailed = std::exchange(returnedFromLoadFailure, false);
    if (services::Auth().CurrentUser() && !loadFailed) {
        SetIdAndLoadTheNextScene();
    } else {
        loadingPanel.SetActive(false);
    }
}

void FirebaseAuthManager::SetIdAndLoadTheNextScene() {
    // The user must exist here, which both callers check first. The id is set before the scene
    // changes, because database paths such as the player's profile are built from it.
    RealtimeSaveManager::PLAYER_ID = services::Auth().CurrentUser()->userId;
    Scenes::Load("LoadingScreen");
}

void FirebaseAuthManager::SignInAnonymousOnFirebase() {
    AwaitSignIn(services::Auth().SignInAsGuest());
}

void FirebaseAuthManager::SingInEmailPassword() {
    AwaitSignIn(services::Auth().SignIn(email.GetText(), password.GetText()));
}

void FirebaseAuthManager::SignUpEmailPassword() {
    AwaitSignIn(services::Auth().SignUp(email.GetText(), password.GetText()));
}

void FirebaseAuthManager::SignInApple() {
    AwaitSignIn(Self().RequireComponent<AppleManager>()->PerformLoginWithAppleIdAndFirebase());
}

// A failure only uncovers the choices again.
Task<> FirebaseAuthManager::AwaitSignIn(Task<services::Account> attempt) {
    loadingPanel.SetActive(true);
    // Waits for the end of the attempt, good or bad, so that a failure is handled below and the
    // panel does not stay up.
    co_await attempt.Settled();
    if (!attempt.Failed() && services::Auth().CurrentUser()) {
        SetIdAndLoadTheNextScene();
    } else {
        loadingPanel.SetActive(false);
    }
}

void FirebaseAuthManager::SendResetPasswordEmail() {
    if (!email.GetText().empty()) {
        services::Auth().SendPasswordResetMail(email.GetText());
    }
}

void FirebaseAuthManager::SendVerificationEmail() {
    if (services::Auth().CurrentUser()) {
        services::Auth().SendVerificationMail();
    }
}

}  // namespace game
