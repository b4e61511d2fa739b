#pragma once

#include "game/prelude.h"
#include "services/auth/auth_client.h"

namespace game {

// The login scene: signs the player in and moves on to the loading scene. Someone who is still
// signed in passes straight through.
class FirebaseAuthManager : public Component {
public:
    // Set by a load that failed, so that the choices are offered instead of the same load again.
    static inline bool returnedFromLoadFailure = false;
    static inline const FreshStart freshStart{[] { returnedFromLoadFailure = false; }};

    using Component::Component;

    static void OnSignOut();

private:
    void OnCreated() override;
    void DependenciesChecked();
    void SetIdAndLoadTheNextScene();

    void SignInAnonymousOnFirebase();
    void SingInEmailPassword();
    void SignUpEmailPassword();
    void SignInApple();
    Task<> AwaitSignIn(Task<services::Account> attempt);

    void SendResetPasswordEmail();
    void SendVerificationEmail();

    Object loadingPanel = Find("LoadingPanel");
    InputField email = Find<InputField>("email");
    InputField password = Find<InputField>("password");
};

}  // namespace game
